// Mouse input.
#include "platform/window/PointerInput.h"

#include "platform/engine/Engine.h"
#include "platform/render/SceneRenderer.h"
#include "platform/scene/Node.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine::window {

namespace {

// Turns mouse presses, moves and releases into touches for the event system and into slider,
// scroll and tap actions. A press hit-tests the last frame and remembers, as weak references, what
// lay under it; moves and the release act on those, so controls destroyed meanwhile are skipped. A
// live slider takes precedence over a scroll view, and a drag of either suppresses the tap.
// Targets are found by climbing from the hit node through its parents; nearestUp returns the first
// component of type T that passes the given test, or null.
template <class T>
T* nearestUp(Node* node, bool (*accepts)(T*))
{
    for (Node* current = node; current != nullptr; current = current->parent()) {
        for (const auto& component : current->components()) {
            auto* typed = dynamic_cast<T*>(component.get());
            if (typed != nullptr && accepts(typed)) {
                return typed;
            }
        }
    }
    return nullptr;
}

// The node a tap on `node` goes to, as the event system chooses it.
Node* tapTargetOf(Node* node)
{
    for (Node* current = node; current != nullptr; current = current->parent()) {
        for (const auto& component : current->components()) {
            // A disabled handler does not end the climb, so an enabled one on a parent can still
            // take the tap.
            if (dynamic_cast<IPointerClickHandler*>(component.get()) != nullptr && component->isActiveAndEnabled()) {
                return current;
            }
        }
    }
    return nullptr;
}

bool isLiveScroll(ScrollRect* scroll)
{
    return scroll->isActiveAndEnabled();
}

bool isLiveSlider(Slider* slider)
{
    return slider->isInteractable();
}

} // namespace

PointerInput::PointerInput(Engine& engine, const render::SceneRenderer& renderer)
    : m_engine(engine)
    , m_renderer(renderer)
{
}

EventSystem& PointerInput::events() const
{
    return m_engine.services().events();
}

// With a target 960 pixels high, pixel y 100 becomes screen y 860.
Vec2 PointerInput::toScreen(SDL_FPoint pixel) const
{
    return {pixel.x, static_cast<float>(m_renderer.target().size().y) - pixel.y};
}

void PointerInput::press(SDL_FPoint pixel)
{
    m_pressed = true;
    m_dragging = false;
    m_pressPixel = pixel;
    // Cleared before the hit test, so a press on empty space cannot act on the controls of the
    // previous one.
    m_pressHit = {};
    m_scroll = {};
    m_slider = {};
    const auto hit = m_renderer.hitTest(pixel);
    const bool onControl = hit && (tapTargetOf(hit->node) != nullptr || nearestUp<Slider>(hit->node, isLiveSlider) != nullptr);
    events().touchBegan(toScreen(pixel), hit && hit->isInterface, onControl);
    if (!hit) {
        if (InputField* field = events().focusedInputField()) {
            field->deselect();
        }
        return;
    }
    if (!hit->node->components().empty()) {
        // The node is remembered through its first component: once that is gone the weak reference
        // reads null and release taps nothing. A node without components leaves the reference
        // empty, with the same result.
        Component* anchor = hit->node->components().front().get();
        m_pressHit = anchor->weakRef(anchor);
    }
    if (ScrollRect* scroll = nearestUp<ScrollRect>(hit->node, isLiveScroll)) {
        m_scroll = scroll->weakRef(scroll);
    }
    if (Slider* slider = nearestUp<Slider>(hit->node, isLiveSlider)) {
        m_slider = slider->weakRef(slider);
        slider->onPointerDown.emit();
        slide(pixel);
    }
}

// Maps the pixel back into the slider's node space and sets the value to its share of the length.
// On a 700 wide slider with a centred pivot, left is -350, so local x 175 gives 525 / 700 = 0.75;
// points past the ends clamp to 0 or 1. A transform that cannot be inverted leaves the value
// alone.
void PointerInput::slide(SDL_FPoint pixel)
{
    Slider* slider = m_slider.get();
    const auto toTarget = slider != nullptr ? m_renderer.nodeToTarget(slider->node()) : std::nullopt;
    const auto toNode = toTarget ? toTarget->inverse() : std::nullopt;
    if (!toNode) {
        return;
    }
    const RectTransform& rect = slider->node()->transform();
    const Vec2 local = toNode->apply({pixel.x, pixel.y});
    if (slider->direction() == Slider::Direction::BottomToTop) {
        const float bottom = -rect.pivot.y * rect.size.y;
        if (rect.size.y > 0) {
            slider->setNormalizedValue(std::clamp((local.y - bottom) / rect.size.y, 0.0F, 1.0F));
        }
        return;
    }
    const float left = -rect.pivot.x * rect.size.x;
    if (rect.size.x > 0) {
        slider->setNormalizedValue(std::clamp((local.x - left) / rect.size.x, 0.0F, 1.0F));
    }
}

void PointerInput::move(SDL_FPoint pixel)
{
    if (!m_pressed) {
        return;
    }
    events().touchMoved(toScreen(pixel));
    if (m_slider) {
        // Counts even the smallest slider move as a drag, so the release taps nothing.
        m_dragging = true;
        slide(pixel);
        return;
    }
    ScrollRect* scroll = m_scroll.get();
    if (scroll == nullptr) {
        return;
    }
    // From (100, 100), a move to (105, 106) covers 7.8 pixels and stays a press; (106, 106) covers
    // 8.5 and starts the drag.
    if (!m_dragging && std::hypot(pixel.x - m_pressPixel.x, pixel.y - m_pressPixel.y) > kDragThreshold) {
        if (const auto start = m_renderer.targetToRoot(scroll->node(), m_pressPixel)) {
            m_dragging = true;
            // The drag begins at the press point, not the current one, so the distance covered
            // before the threshold is made up by the drag call below.
            scroll->beginDrag(*start);
        }
    }
    if (m_dragging) {
        if (const auto position = m_renderer.targetToRoot(scroll->node(), pixel)) {
            scroll->drag(*position);
        }
    }
}

void PointerInput::release(SDL_FPoint pixel)
{
    if (!m_pressed) {
        return;
    }
    m_pressed = false;
    events().touchEnded(toScreen(pixel));
    if (Slider* slider = m_slider.get()) {
        slider->onPointerUp.emit();
    }
    if (m_dragging) {
        m_dragging = false;
        if (ScrollRect* scroll = m_scroll.get()) {
            if (const auto position = m_renderer.targetToRoot(scroll->node(), pixel)) {
                scroll->endDrag(*position);
            }
        }
        return;
    }
    Component* pressedAnchor = m_pressHit.get();
    const auto hit = m_renderer.hitTest(pixel);
    if (pressedAnchor == nullptr || !hit) {
        return;
    }
    // Tap targets are compared, not the hit nodes, so pressing a button's label and letting go on
    // its background still taps it.
    if (tapTargetOf(pressedAnchor->node()) == tapTargetOf(hit->node)) {
        events().queuePress(hit->node, hit->rootPosition);
    }
}

void PointerInput::wheel(SDL_FPoint pixel, float steps)
{
    const auto hit = m_renderer.hitTest(pixel);
    if (Slider* slider = hit ? nearestUp<Slider>(hit->node, isLiveSlider) : nullptr) {
        slider->onWheel.emit(steps);
        return;
    }
    ScrollRect* scroll = hit ? nearestUp<ScrollRect>(hit->node, isLiveScroll) : nullptr;
    if (scroll == nullptr) {
        return;
    }
    Vec2 offset = scroll->contentOffset();
    // A view that scrolls both ways follows the wheel vertically only. Two steps lower the offset
    // by 120 units.
    if (scroll->vertical()) {
        offset.y -= steps * kWheelStep;
    } else if (scroll->horizontal()) {
        offset.x -= steps * kWheelStep;
    }
    scroll->setContentOffset(offset);
}

} // namespace engine::window
