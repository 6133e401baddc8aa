// The window or the headless run, and screenshots.
#include "app/ScreenOutput.h"

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/SceneRenderer.h"
#include "platform/window/DesktopWindow.h"

#include <utility>

// Gives the device its screen size, opens a window if one is wanted and possible, and after each
// frame either shows that frame or writes the single screenshot. A null window pointer stands for
// headless throughout, whether by choice or because none could open; drawing then happens only for
// the screenshot, on an off-screen target. The caller has to run the after-frame step once per
// frame and ask for the close request and the screenshot state to know when to end.
ScreenOutput::ScreenOutput(engine::Engine& engine, ScreenOptions options)
    : m_engine(engine)
    , m_options(std::move(options))
{
    const engine::ScreenSize size = m_options.size;
    m_engine.services().device().setScreenSize(size);
    m_engine.services().device().setSafeArea({0, 0, static_cast<float>(size.width), static_cast<float>(size.height)});
    if (!m_options.screenshotFile.empty()) {
        // Asks for a frame at the screenshot's time, so an idle engine does not sleep past it.
        // Once the screenshot is taken, it asks for nothing more.
        m_wakeId = m_engine.addWakeSource([this](engine::WakePlan& plan) {
            if (!m_screenshotTaken) {
                plan.at(engine::Time::toMicros(m_options.screenshotAt));
            }
        });
    }
    if (m_options.headless) {
        engine::log::info("screen: headless");
        return;
    }
    engine::window::WindowSettings settings;
    settings.title = "Poker client";
    settings.width = size.width;
    settings.height = size.height;
    // The scene is drawn by the software renderer, so no OpenGL stack is loaded for the window.
    settings.softwareRendering = true;
    m_window = engine::window::DesktopWindow::open(engine, settings);
    // Not an error: the run goes on without a window, and main then applies the headless run
    // length if neither a length nor a screenshot was given.
    if (m_window == nullptr) {
        engine::log::info("screen: no window can open; running headless");
    }
}

ScreenOutput::~ScreenOutput()
{
    // The wake source captured this object, so it must not outlive it.
    m_engine.removeWakeSource(m_wakeId);
}

bool ScreenOutput::isCloseRequested() const
{
    return m_window != nullptr && m_window->isCloseRequested();
}

void ScreenOutput::afterFrame()
{
    // Frames seldom fall exactly on the time asked for, hence the comparison: with 2.0 s and
    // frames at 1.99 s and 2.01 s, the second is taken.
    const bool screenshotDue = !m_options.screenshotFile.empty() && !m_screenshotTaken
        && m_engine.time().time() >= m_options.screenshotAt;
    if (screenshotDue) {
        takeScreenshot();
        // Taking the screenshot has already drawn and presented this frame in the window.
        return;
    }
    if (m_window != nullptr) {
        m_window->drawFrame();
    }
}

void ScreenOutput::takeScreenshot()
{
    // Set before anything is drawn or saved, so a failed save is not tried again each frame and a
    // run that waits for the screenshot still ends.
    m_screenshotTaken = true;
    engine::render::PixelBuffer pixels;
    if (m_window != nullptr) {
        m_window->scene().draw(true);
        pixels = m_window->readPixels();
        m_window->present();
    } else {
        // The device's screen size, which the client laid itself out for.
        const engine::ScreenSize size = m_engine.services().device().screenSize();
        engine::render::OffscreenTarget target(size.width, size.height);
        if (target.isValid()) {
            engine::render::SceneRenderer renderer(m_engine, target);
            renderer.draw(true);
            pixels = target.readPixels();
        }
    }
    if (pixels.savePng(m_options.screenshotFile)) {
        engine::log::info("screenshot: " + m_options.screenshotFile + " at " + std::to_string(m_engine.time().time()) + " s");
    }
}
