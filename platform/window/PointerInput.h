// Mouse input turned into the event system's touches, taps and swipes, scroll drags and the wheel.
#pragma once

#include "platform/scene/Component.h"

#include <SDL2/SDL.h>

namespace engine {
class Engine;
class EventSystem;
class ScrollRect;
class Slider;
} // namespace engine

namespace engine::render {
class SceneRenderer;
}

namespace engine::window {

// Points are target pixels (y down), hit-tested against the frame drawn last.
// - A press begins a touch; moving with the button down moves it; the release ends it, so the
//   event system sees swipes.
// - A release on the same tap target as the press (the nearest node with a tap handler over what
//   was hit) taps it at the next frame's input stage, as the engine's own queued taps do. A
//   release elsewhere taps nothing; a press that hit nothing takes the focus from an input field.
// - Moving further than the drag threshold from the press inside a scroll view drags it instead;
//   a drag never taps. A press on a slider sets it to the point and a drag moves it.
// - The wheel scrolls the scroll view under the pointer.
class PointerInput {
public:
    static constexpr float kDragThreshold = 8;
    // Content units one wheel step scrolls.
    static constexpr float kWheelStep = 60;

    PointerInput(Engine& engine, const render::SceneRenderer& renderer);

    void press(SDL_FPoint pixel);
    void move(SDL_FPoint pixel);
    void release(SDL_FPoint pixel);
    // Positive steps turn the wheel away from the user, which shows what lies above.
    void wheel(SDL_FPoint pixel, float steps);

private:
    EventSystem& events() const;
    // Event-system screen positions have y growing upwards.
    Vec2 toScreen(SDL_FPoint pixel) const;
    void slide(SDL_FPoint pixel);

    Engine& m_engine;
    const render::SceneRenderer& m_renderer;
    bool m_pressed = false;
    SDL_FPoint m_pressPixel{};
    WeakRef<Component> m_pressHit;
    WeakRef<ScrollRect> m_scroll;
    WeakRef<Slider> m_slider;
    bool m_dragging = false;
};

} // namespace engine::window
