// Sequence handles.
#include "platform/tween/SequenceHandle.h"

#include "platform/time/Time.h"

namespace engine {

// Forwards timeline building to the sequence it holds and returns itself, so calls can be chained.
// On an empty handle each call does nothing. A refusal by the sequence does not break the chain;
// it shows only in the log.
SequenceHandle::SequenceHandle(std::shared_ptr<Sequence> sequence)
    : TweenHandle(std::move(sequence))
{
}

Sequence* SequenceHandle::sequence() const
{
    // The unchecked cast relies on the constructors, which take a Sequence or nothing.
    return static_cast<Sequence*>(core().get());
}

SequenceHandle& SequenceHandle::append(const TweenHandle& tween)
{
    if (Sequence* owner = sequence()) {
        owner->append(tween.core());
    }
    return *this;
}

SequenceHandle& SequenceHandle::join(const TweenHandle& tween)
{
    if (Sequence* owner = sequence()) {
        owner->join(tween.core());
    }
    return *this;
}

SequenceHandle& SequenceHandle::appendInterval(double seconds)
{
    if (Sequence* owner = sequence()) {
        owner->appendInterval(Time::toMicros(seconds));
    }
    return *this;
}

SequenceHandle& SequenceHandle::appendCallback(std::function<void()> callback)
{
    if (Sequence* owner = sequence()) {
        owner->appendCallback(std::move(callback));
    }
    return *this;
}

} // namespace engine
