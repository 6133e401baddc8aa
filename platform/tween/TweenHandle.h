// A small shared handle to a tween: configure it, pause or play it, kill it, ask whether it runs.
#pragma once

#include "platform/tween/TweenCore.h"

#include <functional>
#include <memory>

namespace engine {

class Node;

// Every method is a no-op on an empty handle. Configure a tween in the frame that creates it: the
// manager steps it from the next frame on.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<TweenCore> core);

    bool isValid() const { return m_core != nullptr; }

    TweenHandle& setEase(Ease ease);
    TweenHandle& setDelay(double seconds);
    TweenHandle& setLoops(int count, LoopType type = LoopType::Restart);
    // Runs once, in the step that reaches the end (or in kill with KillMode::Complete).
    TweenHandle& onComplete(std::function<void()> callback);
    // Runs after every step that moved the tween, the last one included.
    TweenHandle& onUpdate(std::function<void()> callback);
    TweenHandle& setLink(Node* node);

    // Quiet leaves the values and runs no completion; Complete jumps to the end and completes.
    void kill(KillMode mode = KillMode::Quiet);
    void pause();
    void play();

    // Running (its delay included) and not paused.
    bool isPlaying() const;
    // Not yet finished or killed; a paused tween is active.
    bool isActive() const;
    // One loop, in seconds (a sequence: its timeline).
    double duration() const;

    const std::shared_ptr<TweenCore>& core() const { return m_core; }

private:
    std::shared_ptr<TweenCore> m_core;
};

} // namespace engine
