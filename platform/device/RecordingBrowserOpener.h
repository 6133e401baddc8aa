// A browser opener for tests: it records the addresses it was asked to open.
#pragma once

#include "platform/device/BrowserOpener.h"

#include <vector>

namespace engine {

class RecordingBrowserOpener final : public BrowserOpener {
public:
    // Only addresses that passed the allow-list reach this list.
    const std::vector<std::string>& openedUrls() const { return m_opened; }
    void clear() { m_opened.clear(); }
    // Plays a system that fails to start a browser.
    void setLaunchSucceeds(bool succeeds) { m_launchSucceeds = succeeds; }

protected:
    bool launch(const std::string& url) override;

private:
    std::vector<std::string> m_opened;
    bool m_launchSucceeds = true;
};

} // namespace engine
