// How the client is shown: a desktop window when a display is there, otherwise nothing, with an
// off-screen surface for screenshots.
#pragma once

#include "platform/device/DeviceInfo.h"

#include <memory>
#include <string>

namespace engine {
class Engine;
namespace window {
class DesktopWindow;
}
} // namespace engine

struct ScreenOptions {
    bool headless = false;
    // A phone-like portrait screen.
    engine::ScreenSize size{540, 960};
    // Empty: no screenshot.
    std::string screenshotFile;
    double screenshotAt = 0;
};

class ScreenOutput {
public:
    // Sets the device's screen size and opens the window unless headless (or no display answers).
    ScreenOutput(engine::Engine& engine, ScreenOptions options);
    ~ScreenOutput();
    ScreenOutput(const ScreenOutput&) = delete;
    ScreenOutput& operator=(const ScreenOutput&) = delete;

    bool hasWindow() const { return m_window != nullptr; }
    bool isCloseRequested() const;
    bool isScreenshotTaken() const { return m_screenshotTaken; }

    // After each frame: the window shows it, and the screenshot is written in the first frame at
    // or after its engine time.
    void afterFrame();

private:
    void takeScreenshot();

    engine::Engine& m_engine;
    ScreenOptions m_options;
    std::unique_ptr<engine::window::DesktopWindow> m_window;
    bool m_screenshotTaken = false;
};
