// Delivery of taps, touches, swipes, typing and the back key.
#include "platform/ui/EventSystem.h"

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/InputField.h"

#include <cmath>
#include <utility>

namespace engine {

namespace {

// Queues input and delivers it, in order of arrival, from a hook in the frame's Input stage, so
// handlers run at one known point. A tap goes to the nearest node with an enabled click handler,
// while touches and the back key update state and emit signals. press can also be called directly
// and then acts at once. One weakly held input field has the focus: it receives typed text and is
// deselected by a tap elsewhere.
struct ClickHandler {
    Component* component;
    IPointerClickHandler* handler;
};

// Returns a separate list, so a handler that adds or removes components doesn't disturb the loop
// in press.
std::vector<ClickHandler> clickHandlersOn(const Node* node)
{
    std::vector<ClickHandler> handlers;
    for (const auto& component : node->components()) {
        auto* handler = dynamic_cast<IPointerClickHandler*>(component.get());
        if (handler != nullptr && component->isActiveAndEnabled()) {
            handlers.push_back({component.get(), handler});
        }
    }
    return handlers;
}

// The node that takes a tap on `node`: itself or its nearest ancestor with a click handler.
Node* clickTargetFor(Node* node)
{
    if (node == nullptr || !node->activeInHierarchy() || node->isDestroyPending()
        || !CanvasGroup::receivesRaycasts(node)) {
        return nullptr;
    }
    for (Node* current = node; current != nullptr; current = current->parent()) {
        // Only enabled handlers count here, not whether they accept the tap. A button that isn't
        // interactable therefore still stops the climb, and its parent doesn't get the tap.
        if (!clickHandlersOn(current).empty()) {
            return current;
        }
    }
    return nullptr;
}

} // namespace

void EventSystem::awake()
{
    auto& slot = engine().services().get<ComponentSlot<EventSystem>>();
    if (slot.component != nullptr && slot.component != this) {
        log::warn("event system: a second one on \"" + node()->path() + "\" is ignored");
        return;
    }
    slot.component = this;
}

void EventSystem::onDestroy()
{
    auto* slot = engine().services().find<ComponentSlot<EventSystem>>();
    // Clears the slot only if it is this one's, so destroying an ignored second system leaves the
    // first registered.
    if (slot != nullptr && slot->component == this) {
        slot->component = nullptr;
    }
}

void EventSystem::onEnable()
{
    m_hookId = engine().addStageHook(FrameStage::Input, [this](double) { deliverQueued(); });
}

void EventSystem::onDisable()
{
    // The hook holds a plain pointer to this object, so it must not stay registered. Input queued
    // while disabled stays in m_queue until a hook runs again.
    engine().removeStageHook(m_hookId);
    m_hookId = 0;
}

bool EventSystem::press(Node* node)
{
    Vec2 position = node != nullptr ? node->worldPosition() : Vec2{};
    return press(node, position);
}

bool EventSystem::press(Node* node, Vec2 position)
{
    Node* target = clickTargetFor(node);
    std::vector<ClickHandler> handlers = target != nullptr ? clickHandlersOn(target) : std::vector<ClickHandler>{};
    // Focus is settled before the clicks, so a button's handler runs after the field was
    // deselected. This also happens for a null node: a tap on nothing ends the editing.
    if (InputField* focused = m_focusedField.get()) {
        bool tappedItself = false;
        for (const auto& entry : handlers) {
            tappedItself = tappedItself || entry.component == focused;
        }
        if (!tappedItself) {
            focused->deselect();
        }
    }
    bool handled = false;
    for (const auto& entry : handlers) {
        // An earlier handler (or the end-edit of the field losing focus) may have switched this
        // one off; destroys are deferred, so the pointer itself is still valid.
        if (entry.component->isActiveAndEnabled() && entry.handler->acceptsPointerClick()) {
            entry.handler->onPointerClick(position);
            handled = true;
        }
    }
    if (!handled && node != nullptr) {
        log::debug("event system: tap on \"" + node->path() + "\" not handled");
    }
    return handled;
}

void EventSystem::queuePress(Node* node, std::optional<Vec2> position)
{
    QueuedEvent event;
    event.kind = EventKind::Press;
    event.hasPosition = position.has_value();
    event.position = position.value_or(Vec2{});
    for (Node* current = node; current != nullptr; current = current->parent()) {
        // The queue refers to a node through a component, as that can be held weakly. Nodes passed
        // over have no components and so no click handler, and the tap would have climbed past
        // them anyway. If no component is found, the anchor stays empty and the event is delivered
        // as a tap on nothing.
        if (!current->components().empty()) {
            Component* anchor = current->components().front().get();
            event.anchor = anchor->weakRef(anchor);
            break;
        }
    }
    m_queue.push_back(std::move(event));
}

void EventSystem::touchBegan(Vec2 position, bool overInterface, bool onControl)
{
    m_queue.push_back({EventKind::TouchBegan, position, true, {}, overInterface, onControl});
}

void EventSystem::touchMoved(Vec2 position)
{
    m_queue.push_back({EventKind::TouchMoved, position, true, {}});
}

void EventSystem::touchEnded(Vec2 position)
{
    m_queue.push_back({EventKind::TouchEnded, position, true, {}});
}

void EventSystem::pressBack()
{
    m_queue.push_back({EventKind::Back, {}, false, {}});
}

bool EventSystem::typeText(std::string_view text)
{
    InputField* field = m_focusedField.get();
    // False when no field has the focus, otherwise the field's own answer.
    return field != nullptr && field->typeText(text);
}

InputField* EventSystem::focusedInputField() const
{
    InputField* field = m_focusedField.get();
    return field != nullptr && field->isFocused() ? field : nullptr;
}

void EventSystem::fieldFocused(InputField* field)
{
    InputField* previous = m_focusedField.get();
    if (previous != nullptr && previous != field) {
        // The old field is deselected while m_focusedField still refers to it; the new one is
        // stored last, so it is what remains.
        previous->deselect();
    }
    m_focusedField = field->weakRef(field);
}

void EventSystem::fieldUnfocused(InputField* field)
{
    // A late call from a field that has already been replaced must not drop the new field's focus.
    if (m_focusedField.get() == field) {
        m_focusedField = {};
    }
}

void EventSystem::deliverQueued()
{
    // The flags are cleared here and not at the frame's end, so they hold from one delivery to the
    // next. A touch that begins and ends between two deliveries sets both touch flags.
    m_touchBeganThisFrame = false;
    m_touchEndedThisFrame = false;
    m_backPressedThisFrame = false;
    // Handlers may queue more input; that waits for the next frame.
    auto queue = std::exchange(m_queue, {});
    for (const auto& event : queue) {
        deliver(event);
    }
}

void EventSystem::deliver(const QueuedEvent& event)
{
    switch (event.kind) {
    case EventKind::Press: {
        Component* anchor = event.anchor.get();
        Node* node = anchor != nullptr ? anchor->node() : nullptr;
        if (node == nullptr) {
            log::debug("event system: queued tap on a node that is gone");
        }
        // Without a given position, the node's world position is read now, at delivery, so a node
        // that moved since queuing is pressed where it is.
        if (event.hasPosition) {
            press(node, event.position);
        } else {
            press(node);
        }
        break;
    }
    case EventKind::TouchBegan:
        beginTouch(event.position, event.overInterface, event.onControl);
        break;
    case EventKind::TouchMoved:
        moveTouch(event.position);
        break;
    case EventKind::TouchEnded:
        endTouch(event.position);
        break;
    case EventKind::Back:
        // Set before the signal, so listeners that check the flag already see it.
        m_backPressedThisFrame = true;
        onBack.emit();
        break;
    }
}

void EventSystem::beginTouch(Vec2 position, bool overInterface, bool onControl)
{
    m_touching = true;
    m_touchOverInterface = overInterface;
    m_touchOnControl = onControl;
    m_touchBeganThisFrame = true;
    m_touchPosition = position;
    m_touchStart = position;
    // Taken at delivery, as is the end time in endTouch, so a swipe's duration is measured between
    // deliveries and not between the queuing calls.
    m_touchStartMicros = engine().time().timeMicros();
    onTouchBegan.emit(position);
}

void EventSystem::moveTouch(Vec2 position)
{
    if (!m_touching) {
        return;
    }
    m_touchPosition = position;
    onTouchMoved.emit(position);
}

void EventSystem::endTouch(Vec2 position)
{
    // Cleared before onTouchEnded is emitted, so its listeners see the touch as over. The signal
    // and the flag also come for a release without a press; only the swipe check is skipped.
    bool wasTouching = std::exchange(m_touching, false);
    m_touchEndedThisFrame = true;
    m_touchPosition = position;
    onTouchEnded.emit(position);
    if (!wasTouching) {
        // A release without its press (it began before this event system existed) is no swipe.
        return;
    }
    int64_t durationMicros = engine().time().timeMicros() - m_touchStartMicros;
    if (auto direction = classifySwipe(position - m_touchStart, durationMicros)) {
        double duration = static_cast<double>(durationMicros) / Time::kMicrosPerSecond;
        // Stored before onSwipe, which carries just the direction, so listeners can read the
        // positions and duration.
        m_lastSwipe = Swipe{*direction, m_touchStart, position, duration};
        onSwipe.emit(*direction);
    }
}

std::optional<SwipeDirection> EventSystem::classifySwipe(Vec2 delta, int64_t durationMicros) const
{
    // Compared in whole microseconds, so a swipe of exactly the time limit counts.
    if (m_swipeMaxDuration > 0 && durationMicros > Time::toMicros(m_swipeMaxDuration)) {
        // Reached only with a limit above 0; with 0 or less, a swipe may take any time.
        return std::nullopt;
    }
    float horizontal = std::abs(delta.x);
    float vertical = std::abs(delta.y);
    // The larger axis decides and must exceed the threshold. With a threshold of 50, a delta of
    // (120, -30) is Right and (40, -90) is Down, while (50, 0) and the exact diagonal (80, 80) are
    // no swipe.
    if (horizontal > vertical && horizontal > m_swipeThreshold) {
        return delta.x > 0 ? SwipeDirection::Right : SwipeDirection::Left;
    }
    if (vertical > horizontal && vertical > m_swipeThreshold) {
        return delta.y > 0 ? SwipeDirection::Up : SwipeDirection::Down;
    }
    return std::nullopt;
}

} // namespace engine
