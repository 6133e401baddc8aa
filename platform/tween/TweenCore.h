// One element of a tween tree: delay, loops, ease, callbacks, target liveness and the playhead.
#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenTarget.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace engine {

class Node;

// Restart jumps back to the start value for each loop; Yoyo plays every other loop backwards.
enum class LoopType { Restart, Yoyo };

// Quiet leaves the values where they are and runs no completion; Complete jumps to the end values
// (the end of the current loop for an endless tween) and runs the completion once.
enum class KillMode { Quiet, Complete };

// The playhead is a position in whole microseconds from the tween's own start, delay included, so
// a tween lands on its end at an exact engine time. A top-level tween only moves forward; a tween
// inside a sequence is moved by its parent, backwards too when the sequence plays as a yoyo.
class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    using Callback = std::function<void()>;
    static constexpr int kInfiniteLoops = -1;

    TweenCore() = default;
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Delay and loops shape a parent's timeline, so they are refused once the tween is nested.
    void setDelay(int64_t micros);
    // A count of kInfiniteLoops loops for ever (top level only); other counts below 1 mean 1.
    void setLoops(int count, LoopType type);
    void setEase(Ease ease) { m_ease = ease; }
    void setOnComplete(Callback callback) { m_onComplete = std::move(callback); }
    void setOnUpdate(Callback callback) { m_onUpdate = std::move(callback); }
    // Ties the tween to a node besides its target: it finishes quietly when that node goes away.
    void setLink(Node* node);
    // The node whose properties the tween writes; set once by the factory.
    void setTarget(Node* node);

    Ease ease() const { return m_ease; }
    int64_t delayMicros() const { return m_delayMicros; }
    int64_t loops() const { return m_loops; }
    // Length of one loop (a sequence: its timeline).
    virtual int64_t loopMicros() const = 0;
    // Delay plus every loop; -1 for a tween that loops for ever.
    int64_t fullMicros() const;
    int64_t position() const { return m_position; }

    // Whether the target and the link (when set) are alive and not being destroyed.
    bool isLinkAlive() const;
    bool targets(const Node* node) const;

    // Advances a top-level tween and returns the part of `deltaMicros` it did not use, which is
    // more than zero only in the step that completes it.
    int64_t advance(int64_t deltaMicros);
    // Moves the playhead to `position` (clamped by the caller to 0..fullMicros()). `force` renders
    // even when the position before its body has not changed (a parent rewinding its children).
    void goTo(int64_t position, bool force);

    // Killing from inside one of the tween's own callbacks takes effect when its step returns.
    void kill(KillMode mode);
    // Ends the tween without touching its target or running callbacks.
    void finishQuietly();

    bool isBegun() const { return m_begun; }
    bool isCompleted() const { return m_completed; }
    bool isFinished() const;
    bool isPaused() const { return m_paused; }
    void setPaused(bool paused) { m_paused = paused; }

    bool isNested() const { return m_nested; }
    void setParent(const std::shared_ptr<TweenCore>& parent);

    uint64_t createdFrame() const { return m_createdFrame; }
    void setCreatedFrame(uint64_t frame) { m_createdFrame = frame; }

protected:
    // Reads the start values; runs once, when the playhead first passes the delay.
    virtual void begin() {}
    // Shows the body at a time within one loop (0..loopMicros()), direction already resolved.
    virtual void render(int64_t bodyMicros) = 0;
    // Called as the playhead enters each loop after the first; a restarted loop puts the body back
    // to its start, and a backwards one plays it from its end.
    virtual void beginPass(LoopType /*type*/, bool /*backwards*/) {}
    // Sequences fire callbacks in every loop, so a step that spans loops must visit each of them.
    virtual bool visitsEveryPass() const { return false; }
    // Drops what the callbacks and children hold once the tween has finished.
    virtual void release() {}

    double easedFraction(int64_t bodyMicros) const;
    // True when the top-level tween asked to stop quietly from inside a callback of this step.
    bool isStopRequested() const;

private:
    struct NodeGuard {
        Node* node = nullptr;
        WeakRef<TweenTarget> token;
        bool isSet() const { return node != nullptr; }
        bool isAlive() const;
    };

    bool isBackwards(int64_t pass) const { return m_loopType == LoopType::Yoyo && pass % 2 == 1; }
    void renderPass(int64_t pass, int64_t passMicros);
    void completeNow();
    void finish();
    const TweenCore* root() const;

    int64_t m_delayMicros = 0;
    int64_t m_loops = 1;
    LoopType m_loopType = LoopType::Restart;
    Ease m_ease = Ease::Linear;
    Callback m_onComplete;
    Callback m_onUpdate;
    NodeGuard m_target;
    NodeGuard m_link;

    int64_t m_position = 0;
    int64_t m_pass = 0;
    bool m_begun = false;
    bool m_completed = false;
    bool m_finished = false;
    bool m_paused = false;
    bool m_busy = false;
    std::optional<KillMode> m_pendingKill;
    bool m_nested = false;
    std::weak_ptr<TweenCore> m_parent;
    uint64_t m_createdFrame = 0;
};

} // namespace engine
