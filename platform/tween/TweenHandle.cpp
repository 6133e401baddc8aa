// Tween handles.
#include "platform/tween/TweenHandle.h"

#include "platform/log/Log.h"
#include "platform/time/Time.h"

namespace engine {

// Forwards configuration and control to a shared TweenCore, so copies of a handle act on the same
// tween. The setters return the handle for chaining and skip an empty core, and the queries answer
// false or zero for one.
TweenHandle::TweenHandle(std::shared_ptr<TweenCore> core)
    : m_core(std::move(core))
{
}

TweenHandle& TweenHandle::setEase(Ease ease)
{
    if (m_core) {
        m_core->setEase(ease);
    }
    return *this;
}

TweenHandle& TweenHandle::setDelay(double seconds)
{
    if (m_core) {
        m_core->setDelay(Time::toMicros(seconds));
    }
    return *this;
}

TweenHandle& TweenHandle::setLoops(int count, LoopType type)
{
    if (m_core) {
        m_core->setLoops(count, type);
    }
    return *this;
}

TweenHandle& TweenHandle::onComplete(std::function<void()> callback)
{
    if (m_core) {
        m_core->setOnComplete(std::move(callback));
    }
    return *this;
}

TweenHandle& TweenHandle::onUpdate(std::function<void()> callback)
{
    if (m_core) {
        m_core->setOnUpdate(std::move(callback));
    }
    return *this;
}

TweenHandle& TweenHandle::setLink(Node* node)
{
    if (m_core) {
        m_core->setLink(node);
    }
    return *this;
}

void TweenHandle::kill(KillMode mode)
{
    if (m_core) {
        m_core->kill(mode);
    }
}

void TweenHandle::pause()
{
    // The manager reads the pause flag on top-level tweens only, so a nested tween is left to its
    // sequence.
    if (m_core && !m_core->isNested()) {
        m_core->setPaused(true);
    }
}

void TweenHandle::play()
{
    if (m_core && !m_core->isNested()) {
        m_core->setPaused(false);
    }
}

bool TweenHandle::isPlaying() const
{
    // The isActive check comes first because it also proves that the core is not null.
    return isActive() && !m_core->isPaused();
}

bool TweenHandle::isActive() const
{
    return m_core && !m_core->isFinished();
}

double TweenHandle::duration() const
{
    // Delay and loop count are left out: three loops of half a second report 0.5.
    return m_core ? static_cast<double>(m_core->loopMicros()) / Time::kMicrosPerSecond : 0.0;
}

} // namespace engine
