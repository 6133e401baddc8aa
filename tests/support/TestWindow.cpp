// Opening a test's window.
#include "tests/support/TestWindow.h"

namespace testsupport {

// Opens a software-rendered window only once the display member is running, otherwise leaving it
// null; the destructor resets the window while the display still exists.
TestWindow::TestWindow(engine::Engine& engine, int width, int height)
{
    if (!m_display.isRunning()) {
        return;
    }
    engine::window::WindowSettings settings;
    settings.width = width;
    settings.height = height;
    settings.softwareRendering = true;
    m_window = engine::window::DesktopWindow::open(engine, settings);
}

TestWindow::~TestWindow()
{
    m_window.reset();
}

} // namespace testsupport
