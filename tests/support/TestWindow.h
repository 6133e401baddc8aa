// A desktop window for tests, on an X server of the test's own.
#pragma once

#include "platform/window/DesktopWindow.h"
#include "tests/support/VirtualDisplay.h"

#include <memory>
#include <string>

namespace engine {
class Engine;
}

namespace testsupport {

// Starts Xvfb and opens a window of the size there, drawn by SDL's software renderer so its pixels
// are the same everywhere. Without Xvfb there is no display (reason() says why, for a skip) and
// no window; with one the window is null only when it cannot open. The window closes before its
// X server stops.
class TestWindow {
public:
    TestWindow(engine::Engine& engine, int width, int height);
    ~TestWindow();
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;

    bool hasDisplay() const { return m_display.isRunning(); }
    std::string reason() const { return "no X server for the window test: " + m_display.reason(); }
    engine::window::DesktopWindow* window() const { return m_window.get(); }

private:
    VirtualDisplay m_display;
    std::unique_ptr<engine::window::DesktopWindow> m_window;
};

} // namespace testsupport
