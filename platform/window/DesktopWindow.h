// A desktop window on SDL2 that shows the scene, takes the mouse and keyboard, and follows resizes.
#pragma once

#include "platform/render/RenderTarget.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/SdlHandles.h"
#include "platform/window/KeyInput.h"
#include "platform/window/PointerInput.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Engine;
}

namespace engine::window {

struct WindowSettings {
    std::string title = "Poker";
    int width = 540;
    int height = 960;
    // SDL's software renderer instead of whatever the system offers: the same pixels everywhere.
    bool softwareRendering = false;
};

// The window's events are read in the engine's input stage, before queued input is delivered:
// the mouse, the keys and the text input go to the event system (PointerInput, KeyInput), a
// resize sets the device's screen size and safe area, and closing the window asks the run to
// end. The device's screen size is set to the window's when it opens. An input method composes
// in its own window, placed at the focused field, and hands the chosen text to the text input.
class DesktopWindow : public render::RenderTarget {
public:
    // Null, with the reason logged, when no display can be opened, also where SDL would open the
    // window on a driver that shows nothing.
    static std::unique_ptr<DesktopWindow> open(Engine& engine, const WindowSettings& settings);
    // The video drivers whose windows nobody sees ("offscreen", "dummy").
    static bool isInvisibleVideoDriver(std::string_view driver);
    ~DesktopWindow() override;
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    SDL_Renderer* renderer() const override { return m_renderer.get(); }
    SDL_Window* sdlWindow() const { return m_window.get(); }
    SDL_Point size() const override;
    void present() override;

    // Draws the frame and shows it when it differs from the one on screen (or `force` is set).
    void drawFrame(bool force = false);
    // Reads and hands on the pending events; also run by the input stage of every frame.
    void pumpEvents();
    bool isCloseRequested() const { return m_closeRequested; }

    render::SceneRenderer& scene() { return *m_scene; }

private:
    DesktopWindow(Engine& engine, render::WindowPtr window, render::RendererPtr renderer);
    void handle(const SDL_Event& event);
    void screenResized();
    // Tells the input method where the focused field stands, for its composition window.
    void placeTextInput();

    Engine& m_engine;
    render::WindowPtr m_window;
    render::RendererPtr m_renderer;
    std::unique_ptr<render::SceneRenderer> m_scene;
    std::unique_ptr<PointerInput> m_pointer;
    KeyInput m_keys;
    uint64_t m_inputHook = 0;
    uint64_t m_wakeId = 0;
    int m_displayDescriptor = -1;
    bool m_closeRequested = false;
    bool m_needsRedraw = true;
    std::optional<SDL_Rect> m_textInputArea;
};

} // namespace engine::window
