// An X server of the test's own (Xvfb) for tests that open real windows.
#pragma once

#include <string>
#include <sys/types.h>

namespace testsupport {

// Starts Xvfb on a display number it picks itself and points DISPLAY at it; stops it (and
// restores DISPLAY) when destroyed. Where Xvfb is missing or does not start, isRunning() is false
// and reason() says why, so the test can skip with that message.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    bool isRunning() const { return m_server > 0 && !m_name.empty(); }
    const std::string& name() const { return m_name; }
    const std::string& reason() const { return m_reason; }

private:
    pid_t m_server = -1;
    std::string m_name;
    std::string m_reason;
    std::string m_previousDisplay;
    bool m_hadDisplay = false;
};

} // namespace testsupport
