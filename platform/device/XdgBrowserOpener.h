// The desktop browser opener: starts xdg-open with an argument list, never through a shell.
#pragma once

#include "platform/device/BrowserOpener.h"

#include <sys/types.h>
#include <vector>

namespace engine {

class XdgBrowserOpener final : public BrowserOpener {
public:
    static constexpr const char* kProgram = "xdg-open";

    ~XdgBrowserOpener() override;

    // The program and its arguments for one address. The address stays one argument whatever it
    // holds, and a checked URI starts with its scheme, so it is never taken for an option.
    static std::vector<std::string> arguments(const std::string& url);

    // Collects the exit status of openers that have finished, so none is left a zombie.
    void reapFinished();

protected:
    bool launch(const std::string& url) override;

private:
    std::vector<pid_t> m_children;
};

} // namespace engine
