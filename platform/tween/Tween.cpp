// The tween factories.
#include "platform/tween/Tween.h"

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "platform/tween/Alpha.h"
#include "platform/tween/TweenManager.h"

namespace engine {

namespace {

// A tween of one transform property; the lambdas see the node only while it is alive.
template <class T>
std::shared_ptr<TweenCore> nodeTween(Node* node, T end, typename PropertyTween<T>::End kind, double seconds,
    T (*read)(const Node&), void (*write)(Node&, T))
{
    // The lambdas hold a raw node pointer and check nothing themselves, so the target set below is
    // what keeps them from running after the node is gone.
    auto core = std::make_shared<PropertyTween<T>>(
        [node, read] { return read(*node); }, [node, write](T value) { write(*node, value); }, end, kind,
        Time::toMicros(seconds));
    core->setTarget(node);
    return core;
}

Vec2 readPosition(const Node& node)
{
    return node.transform().localPosition;
}

// Writes both axes at once, so two moves running on one node overwrite each other even if each
// means to change a single axis.
void writePosition(Node& node, Vec2 value)
{
    node.transform().localPosition = value;
}

Vec2 readScale(const Node& node)
{
    return node.transform().scale;
}

void writeScale(Node& node, Vec2 value)
{
    node.transform().scale = value;
}

float readRotation(const Node& node)
{
    return node.transform().rotation;
}

void writeRotation(Node& node, float value)
{
    node.transform().rotation = value;
}

// Stands in for a tween that has nothing to drive: it keeps the timing and touches nothing.
std::shared_ptr<TweenCore> idleTween(double seconds)
{
    // With a null setter, render returns at once, while `loopMicros` still reports the full
    // duration.
    return std::make_shared<PropertyTween<float>>(0.0F, 1.0F, nullptr, Time::toMicros(seconds));
}

} // namespace

// A node's own engine takes precedence over the current one. Without an engine the result is an
// empty handle and the tween is dropped.
TweenHandle Tween::start(Node* node, std::shared_ptr<TweenCore> core)
{
    Engine* engine = node != nullptr ? &node->engine() : Engine::current();
    if (engine == nullptr) {
        log::error("tween: no engine to run the tween");
        return {};
    }
    // The manager gets its share before `core` is moved into the handle; the other order would
    // register null.
    engine->services().tweens().add(core);
    return TweenHandle(std::move(core));
}

TweenHandle Tween::moveTo(Node* node, Vec2 localPosition, double seconds)
{
    if (node == nullptr) {
        log::warn("tween: moveTo without a node");
        // Still returns a timed tween, so a sequence built around it keeps its length.
        return start(nullptr, idleTween(seconds));
    }
    return start(node, nodeTween<Vec2>(node, localPosition, PropertyTween<Vec2>::End::Absolute, seconds, readPosition, writePosition));
}

TweenHandle Tween::moveBy(Node* node, Vec2 offset, double seconds)
{
    if (node == nullptr) {
        log::warn("tween: moveBy without a node");
        return start(nullptr, idleTween(seconds));
    }
    // The end is worked out when the tween begins, so moves add up in a sequence: from x = 10, two
    // offsets of 5 reach 15 and then 20.
    return start(node, nodeTween<Vec2>(node, offset, PropertyTween<Vec2>::End::Relative, seconds, readPosition, writePosition));
}

TweenHandle Tween::scaleTo(Node* node, Vec2 scale, double seconds)
{
    if (node == nullptr) {
        log::warn("tween: scaleTo without a node");
        return start(nullptr, idleTween(seconds));
    }
    return start(node, nodeTween<Vec2>(node, scale, PropertyTween<Vec2>::End::Absolute, seconds, readScale, writeScale));
}

TweenHandle Tween::scaleTo(Node* node, float scale, double seconds)
{
    return scaleTo(node, Vec2{scale, scale}, seconds);
}

TweenHandle Tween::rotateTo(Node* node, float degrees, double seconds)
{
    if (node == nullptr) {
        log::warn("tween: rotateTo without a node");
        return start(nullptr, idleTween(seconds));
    }
    // Degrees are interpolated as plain numbers, with no shortest way round: from 350 to 10 the
    // node turns back through 180.
    return start(node, nodeTween<float>(node, degrees, PropertyTween<float>::End::Absolute, seconds, readRotation, writeRotation));
}

TweenHandle Tween::fadeTo(Node* node, float alpha, double seconds)
{
    if (node == nullptr) {
        log::warn("tween: fadeTo without a node");
        return start(nullptr, idleTween(seconds));
    }
    for (const auto& component : node->components()) {
        auto* target = dynamic_cast<IAlpha*>(component.get());
        // Components without an alpha and those already destroyed are passed over; the first one
        // left is driven, and the loop ends there.
        if (target == nullptr || component->isDestroyed()) {
            continue;
        }
        // The component may go before its node, so it is reached through its own weak reference.
        WeakRef<Component> owner = component->weakRef(component.get());
        auto core = std::make_shared<PropertyTween<float>>(
            [owner, target, alpha] { return owner ? target->alpha() : alpha; },
            [owner, target](float value) {
                if (owner) {
                    target->setAlpha(value);
                }
            },
            alpha, PropertyTween<float>::End::Absolute, Time::toMicros(seconds));
        core->setTarget(node);
        return start(node, std::move(core));
    }
    log::warn("tween: fadeTo found nothing with an alpha on \"" + node->path() + "\"");
    auto core = idleTween(seconds);
    // Bound to the node like a real fade, so it does not outlive the node as a plain wait would.
    core->setTarget(node);
    return start(node, std::move(core));
}

SequenceHandle Tween::sequence()
{
    auto core = std::make_shared<Sequence>();
    TweenHandle handle = start(nullptr, core);
    // Without an engine this gives an empty handle, on which the building calls do nothing.
    return handle.isValid() ? SequenceHandle(std::move(core)) : SequenceHandle();
}

int Tween::killTweensOf(Node* node, KillMode mode)
{
    if (node == nullptr) {
        return 0;
    }
    // Asks the node's own engine, the same one `start` registers its tweens with, whichever engine
    // is current.
    return node->engine().services().tweens().killTweensOf(node, mode);
}

} // namespace engine
