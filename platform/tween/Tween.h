// Starting tweens: move, scale, rotate and fade a node, tween any value, build sequences.
#pragma once

#include "platform/scene/Vec2.h"
#include "platform/time/Time.h"
#include "platform/tween/PropertyTween.h"
#include "platform/tween/SequenceHandle.h"
#include "platform/tween/TweenHandle.h"

#include <functional>
#include <memory>
#include <type_traits>

namespace engine {

class Engine;
class Node;

// Node tweens read their start value when they begin (after their delay) and stop touching the
// node, finishing quietly without callbacks, once it or an ancestor is destroyed; inside a sequence
// such a tween only goes still, and the sequence plays on. Tweens that name no node belong to the
// current engine.
class Tween {
public:
    static TweenHandle moveTo(Node* node, Vec2 localPosition, double seconds);
    static TweenHandle moveBy(Node* node, Vec2 offset, double seconds);
    static TweenHandle scaleTo(Node* node, Vec2 scale, double seconds);
    static TweenHandle scaleTo(Node* node, float scale, double seconds);
    // Degrees, counter-clockwise, the same way as the transform.
    static TweenHandle rotateTo(Node* node, float degrees, double seconds);
    // Drives the first component on the node that implements IAlpha; without one it only waits
    // out its duration (and says so in the log), so whatever follows it still runs.
    static TweenHandle fadeTo(Node* node, float alpha, double seconds);

    // Any property: the getter gives the start when the tween begins, the setter takes each value.
    // Both run only while `target` (when given) is alive.
    template <class T>
    static TweenHandle property(Node* target, std::function<T()> getter,
        std::type_identity_t<std::function<void(T)>> setter, T end, double seconds);

    // A value from `from` to `to` handed to the setter (float, double, int, int64_t or Vec2).
    template <class T>
    static TweenHandle value(T from, T to, double seconds, std::type_identity_t<std::function<void(T)>> setter);

    static SequenceHandle sequence();

    static int killTweensOf(Node* node, KillMode mode = KillMode::Quiet);

private:
    // Registers the tween with the manager of the node's engine (or the current one).
    static TweenHandle start(Node* node, std::shared_ptr<TweenCore> core);
};

template <class T>
TweenHandle Tween::property(Node* target, std::function<T()> getter,
    std::type_identity_t<std::function<void(T)>> setter, T end, double seconds)
{
    auto core = std::make_shared<PropertyTween<T>>(std::move(getter), std::move(setter), end,
        PropertyTween<T>::End::Absolute, Time::toMicros(seconds));
    if (target != nullptr) {
        core->setTarget(target);
    }
    return start(target, std::move(core));
}

template <class T>
TweenHandle Tween::value(T from, T to, double seconds, std::type_identity_t<std::function<void(T)>> setter)
{
    return start(nullptr, std::make_shared<PropertyTween<T>>(from, to, std::move(setter), Time::toMicros(seconds)));
}

} // namespace engine
