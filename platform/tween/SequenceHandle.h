// A handle to a sequence: append, join, intervals and callbacks on top of the tween handle.
#pragma once

#include "platform/tween/Sequence.h"
#include "platform/tween/TweenHandle.h"

#include <functional>
#include <memory>

namespace engine {

// Build the whole timeline in the frame that creates the sequence; children go in fresh.
class SequenceHandle : public TweenHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::shared_ptr<Sequence> sequence);

    SequenceHandle& append(const TweenHandle& tween);
    // Runs with the last appended element, from its start.
    SequenceHandle& join(const TweenHandle& tween);
    SequenceHandle& appendInterval(double seconds);
    SequenceHandle& appendCallback(std::function<void()> callback);

private:
    Sequence* sequence() const;
};

} // namespace engine
