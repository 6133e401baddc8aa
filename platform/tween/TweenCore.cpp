// The playhead, loops, callbacks and liveness shared by every tween.
#include "platform/tween/TweenCore.h"

#include "platform/log/Log.h"
#include "platform/scene/Node.h"

#include <algorithm>

namespace engine {

// Moves a playhead through a delay and a number of loops and turns each position into render calls
// on the derived class. For a top-level tween, advance clamps the step to the full length and
// passes it to goTo, which begins the body, renders it and runs the callbacks. While a step runs,
// m_busy makes kill park its request in m_pendingKill, and advance applies it once goTo has
// returned. A nested tween takes its finished and stop state from the root of its parent chain.
bool TweenCore::NodeGuard::isAlive() const
{
    // A guard that was never set counts as alive, so a tween without a link is not ended by it.
    if (node == nullptr) {
        return true;
    }
    // The token dies with the node's components, before the node is freed, so the node is only
    // dereferenced while it still exists.
    if (!token) {
        return false;
    }
    for (const Node* up = node; up != nullptr; up = up->parent()) {
        if (up->isDestroyPending()) {
            return false;
        }
    }
    return true;
}

void TweenCore::setDelay(int64_t micros)
{
    if (m_nested) {
        log::warn("tween: delay refused on a tween inside a sequence");
        return;
    }
    m_delayMicros = std::max<int64_t>(0, micros);
}

void TweenCore::setLoops(int count, LoopType type)
{
    if (m_nested) {
        log::warn("tween: loops refused on a tween inside a sequence");
        return;
    }
    m_loops = count == kInfiniteLoops ? kInfiniteLoops : std::max(1, count);
    m_loopType = type;
}

void TweenCore::setLink(Node* node)
{
    // A node already being destroyed gets an empty token beside a non-null pointer, so the guard
    // reads as dead at once.
    m_link = NodeGuard{node, TweenTarget::on(node)};
}

void TweenCore::setTarget(Node* node)
{
    m_target = NodeGuard{node, TweenTarget::on(node)};
}

// With a delay of 200000, a loop of 1000000 and 3 loops this gives 3200000.
int64_t TweenCore::fullMicros() const
{
    int64_t loop = loopMicros();
    if (m_loops == kInfiniteLoops) {
        // An endless tween of no length would never move on; it counts as a single loop.
        return loop > 0 ? -1 : m_delayMicros;
    }
    return m_delayMicros + loop * m_loops;
}

bool TweenCore::isLinkAlive() const
{
    return m_target.isAlive() && m_link.isAlive();
}

bool TweenCore::targets(const Node* node) const
{
    return node != nullptr && (m_target.node == node || m_link.node == node);
}

int64_t TweenCore::advance(int64_t deltaMicros)
{
    if (isFinished()) {
        return deltaMicros;
    }
    // Keeps this tween alive through callbacks that drop the last handle to it.
    auto self = shared_from_this();
    int64_t full = fullMicros();
    int64_t target = m_position + std::max<int64_t>(0, deltaMicros);
    int64_t unused = 0;
    // With a full length of 1000000, a position of 900000 and a delta of 250000, the playhead
    // stops at 1000000 and 150000 is returned. An endless tween has -1 here and is not clamped.
    if (full >= 0 && target >= full) {
        unused = target - full;
        target = full;
    }
    m_busy = true;
    goTo(target, false);
    m_busy = false;
    if (m_pendingKill) {
        KillMode mode = *m_pendingKill;
        m_pendingKill.reset();
        // If the step already reached the end, completeNow returns early, so the completion does
        // not run twice.
        if (mode == KillMode::Complete) {
            completeNow();
        }
        finish();
    } else if (m_completed) {
        finish();
    }
    return unused;
}

void TweenCore::goTo(int64_t position, bool force)
{
    // Read once for the whole call. With a dead target the playhead and flags still move, but
    // nothing is rendered and no callback runs.
    const bool alive = isLinkAlive();
    const int64_t previous = m_position;
    m_position = position;
    if (position < m_delayMicros) {
        // Only a parent moves a tween back before its delay; it shows its start again.
        if (m_begun && alive && (force || previous >= m_delayMicros)) {
            m_pass = 0;
            renderPass(0, 0);
        }
        m_completed = false;
        return;
    }
    if (!m_begun) {
        m_begun = true;
        m_pass = 0;
        if (alive) {
            begin();
        }
    }
    const int64_t loop = loopMicros();
    const int64_t full = fullMicros();
    const bool complete = full >= 0 && position >= full;
    int64_t pass = 0;
    int64_t inPass = 0;
    // The end is pinned to the last pass at full length, because the remainder would be 0 there
    // and show a start. With no delay and 3 loops of 1000, position 3000 gives pass 2 at 1000, and
    // 2500 gives pass 2 at 500.
    if (complete) {
        pass = m_loops == kInfiniteLoops ? 0 : m_loops - 1;
        inPass = loop;
    } else {
        int64_t local = position - m_delayMicros;
        // The divisor is not zero: a loop of no length makes the full length equal the delay,
        // which takes the branch above.
        pass = local / loop;
        inPass = local % loop;
    }
    // A step from pass 0 into pass 2 renders pass 0 to its end, enters pass 1, renders that to its
    // end and enters pass 2; the render below then shows the final position.
    if (pass > m_pass && visitsEveryPass()) {
        while (m_pass < pass) {
            if (alive) {
                renderPass(m_pass, loop);
            }
            ++m_pass;
            if (alive) {
                beginPass(m_loopType, isBackwards(m_pass));
            }
            if (isStopRequested()) {
                return;
            }
        }
    }
    m_pass = pass;
    if (!alive) {
        m_completed = complete;
        return;
    }
    renderPass(m_pass, inPass);
    // A callback inside the body may have killed the tween quietly: nothing more may run.
    if (isStopRequested()) {
        return;
    }
    if (m_onUpdate) {
        // The copy keeps the running function alive if it replaces the stored callback.
        auto callback = m_onUpdate;
        callback();
    }
    if (!complete) {
        // Moving back from the end clears the flag, so a parent that replays this tween gets the
        // completion again.
        m_completed = false;
    } else if (!m_completed) {
        m_completed = true;
        if (m_onComplete) {
            auto callback = m_onComplete;
            callback();
        }
    }
}

void TweenCore::renderPass(int64_t pass, int64_t passMicros)
{
    // In a backwards pass of 1000, 300 into the pass renders the body at 700.
    render(isBackwards(pass) ? loopMicros() - passMicros : passMicros);
}

void TweenCore::kill(KillMode mode)
{
    if (m_nested) {
        log::warn("tween: a tween inside a sequence is killed with its sequence");
        return;
    }
    if (m_finished) {
        return;
    }
    if (m_busy) {
        // The first request from inside a callback wins; the step applies it when it returns.
        if (!m_pendingKill) {
            m_pendingKill = mode;
        }
        return;
    }
    if (mode == KillMode::Complete) {
        auto self = shared_from_this();
        completeNow();
    }
    finish();
}

void TweenCore::completeNow()
{
    if (m_completed || !isLinkAlive()) {
        return;
    }
    // An endless tween has no end to jump to, so it is cut after the current loop: in pass 3 the
    // count becomes 4.
    if (m_loops == kInfiniteLoops) {
        m_loops = m_begun ? m_pass + 1 : 1;
    }
    m_busy = true;
    goTo(fullMicros(), false);
    m_busy = false;
    m_pendingKill.reset();
}

void TweenCore::finishQuietly()
{
    if (!m_nested) {
        finish();
    }
}

void TweenCore::finish()
{
    m_finished = true;
    // Clearing the callbacks also breaks the ownership cycle of a callback that captured a handle
    // to its own tween.
    m_onComplete = nullptr;
    m_onUpdate = nullptr;
    release();
}

bool TweenCore::isFinished() const
{
    const TweenCore* top = root();
    return top == nullptr || top->m_finished;
}

void TweenCore::setParent(const std::shared_ptr<TweenCore>& parent)
{
    m_parent = parent;
    m_nested = true;
    // An endless child would have no finite length on its parent's timeline.
    m_loops = m_loops == kInfiniteLoops ? 1 : m_loops;
}

const TweenCore* TweenCore::root() const
{
    const TweenCore* current = this;
    while (current->m_nested) {
        auto parent = current->m_parent.lock();
        if (!parent) {
            return nullptr; // the sequence it belonged to is gone
        }
        current = parent.get();
    }
    return current;
}

double TweenCore::easedFraction(int64_t bodyMicros) const
{
    int64_t loop = loopMicros();
    // A loop of no length shows its end value, which also avoids dividing by zero.
    if (loop <= 0) {
        return 1;
    }
    return applyEase(m_ease, static_cast<double>(bodyMicros) / static_cast<double>(loop));
}

bool TweenCore::isStopRequested() const
{
    const TweenCore* top = root();
    // A pending Complete does not stop the step; advance jumps to the end afterwards.
    return top == nullptr || top->m_finished || (top->m_pendingKill && *top->m_pendingKill == KillMode::Quiet);
}

} // namespace engine
