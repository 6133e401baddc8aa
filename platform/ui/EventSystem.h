// Input for the headless UI: taps on nodes, touches, swipes, typing and the back key.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Vec2.h"
#include "platform/signal/Signal.h"

#include <string>

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

class InputField;

enum class SwipeDirection { Left, Right, Up, Down };

struct Swipe {
    SwipeDirection direction;
    Vec2 start;
    Vec2 end;
    double duration = 0;
};

// One per engine (`engine.services().events()`), on a root node that survives scene loads. Screen positions are pixels with y
// growing upwards.
//
// Immediate: press(), typeText(). They act at once, for tests and for a renderer that hit-tests
// inside its own input handling.
// Queued: queuePress(), touchBegan/Moved/Ended() and pressBack(). They are delivered in order in
// the Input stage of the next frame, so code reacting to them runs at the frame's input time and
// the per-frame flags (backPressedThisFrame, ...) hold for exactly that frame.
// The keys of a desktop keyboard that act on the screen rather than in a text field.
enum class ShortcutKey { F1, F2, F3, F4, Up, Down, PageUp, PageDown, Return, Backspace };

class EventSystem : public Component {
public:
    // A tap on the node. It goes to the click handlers (Button, Toggle, InputField, Dropdown,
    // any IPointerClickHandler) of the node or, when it has none, of its nearest ancestor that
    // has one. Nothing happens when the node is inactive or a canvas group on it or an ancestor
    // lets taps through; widgets also refuse when they or a group over them are not interactable.
    // A tap anywhere else takes focus from the focused input field. True when a handler took it.
    // Without a position the tap lands on the node's own position.
    bool press(Node* node);
    bool press(Node* node, Vec2 position);
    // The same tap at the next Input stage. The node is held through one of its components (or
    // those of its nearest ancestor with components), so a node destroyed meanwhile taps nothing.
    void queuePress(Node* node, std::optional<Vec2> position = std::nullopt);

    // `overInterface`: the touch begins on an interface element (a screen canvas's picture, label
    // or control), not on the world behind them; a renderer's hit test tells.
    // `onControl`: it begins on a control that takes taps or drags (a button, a slider), in the
    // world or on the screen.
    void touchBegan(Vec2 position, bool overInterface = false, bool onControl = false);
    void touchMoved(Vec2 position);
    // Ends the touch and reports a swipe when it qualifies.
    void touchEnded(Vec2 position);
    void pressBack();

    // Types into the focused input field; false when none is focused or it took nothing.
    bool typeText(std::string_view text);
    // Immediate: a shortcut key, and text typed while no input field has the focus, for whatever
    // listens (the shown table's action pad).
    void pressShortcut(ShortcutKey key) { onShortcut.emit(key); }
    void typeWithoutFocus(std::string_view text) { onTypedWithoutFocus.emit(std::string(text)); }
    InputField* focusedInputField() const;

    bool isTouching() const { return m_touching; }
    Vec2 touchPosition() const { return m_touchPosition; }
    // Where the latest touch began, and whether it began on an interface element.
    Vec2 touchStartPosition() const { return m_touchStart; }
    bool isTouchOverInterface() const { return m_touchOverInterface; }
    bool isTouchOnControl() const { return m_touchOnControl; }
    bool touchBeganThisFrame() const { return m_touchBeganThisFrame; }
    bool touchEndedThisFrame() const { return m_touchEndedThisFrame; }
    bool backPressedThisFrame() const { return m_backPressedThisFrame; }
    // The swipe reported last, readable from an onSwipe handler for its start and end.
    const std::optional<Swipe>& lastSwipe() const { return m_lastSwipe; }

    // A swipe moves strictly more than the threshold along its main axis, strictly more along it
    // than across it, and ends within the time limit of engine time (0 or less: no limit).
    float swipeThreshold() const { return m_swipeThreshold; }
    void setSwipeThreshold(float pixels) { m_swipeThreshold = pixels; }
    double swipeMaxDuration() const { return m_swipeMaxDuration; }
    void setSwipeMaxDuration(double seconds) { m_swipeMaxDuration = seconds; }

    static constexpr float kDefaultSwipeThreshold = 40;
    static constexpr double kDefaultSwipeMaxDuration = 1.0;

    Signal<Vec2> onTouchBegan;
    Signal<Vec2> onTouchMoved;
    Signal<Vec2> onTouchEnded;
    Signal<SwipeDirection> onSwipe;
    Signal<> onBack;
    Signal<ShortcutKey> onShortcut;
    Signal<std::string> onTypedWithoutFocus;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    friend class InputField;

    enum class EventKind { Press, TouchBegan, TouchMoved, TouchEnded, Back };
    struct QueuedEvent {
        EventKind kind = EventKind::Press;
        Vec2 position;
        bool hasPosition = false;
        WeakRef<Component> anchor;
        bool overInterface = false;
        bool onControl = false;
    };

    void fieldFocused(InputField* field);
    void fieldUnfocused(InputField* field);
    void deliverQueued();
    void deliver(const QueuedEvent& event);
    void beginTouch(Vec2 position, bool overInterface, bool onControl);
    void moveTouch(Vec2 position);
    void endTouch(Vec2 position);
    std::optional<SwipeDirection> classifySwipe(Vec2 delta, int64_t durationMicros) const;

    std::vector<QueuedEvent> m_queue;
    uint64_t m_hookId = 0;
    WeakRef<InputField> m_focusedField;
    bool m_touching = false;
    Vec2 m_touchPosition;
    Vec2 m_touchStart;
    bool m_touchOverInterface = false;
    bool m_touchOnControl = false;
    int64_t m_touchStartMicros = 0;
    bool m_touchBeganThisFrame = false;
    bool m_touchEndedThisFrame = false;
    bool m_backPressedThisFrame = false;
    std::optional<Swipe> m_lastSwipe;
    float m_swipeThreshold = kDefaultSwipeThreshold;
    double m_swipeMaxDuration = kDefaultSwipeMaxDuration;
};

} // namespace engine
