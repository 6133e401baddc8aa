// Sequences: placing children on the timeline and moving them with the playhead.
#include "platform/tween/Sequence.h"

#include "platform/log/Log.h"

#include <algorithm>

namespace engine {

// Places children and callbacks on one timeline, then turns each playhead position into local
// positions for the children. Building comes first: once the sequence has begun, finished or been
// nested, additions are refused. Starts never decrease from one entry to the next, and render and
// beginPass rely on that order. The cursor remembers the last playhead position, which decides the
// direction and which callbacks were crossed.
bool Sequence::isOpen() const
{
    if (isBegun() || isFinished() || isNested()) {
        log::warn("tween: a sequence cannot change once it has started or sits inside another");
        return false;
    }
    return true;
}

bool Sequence::accepts(const std::shared_ptr<TweenCore>& child) const
{
    if (!child || child.get() == this) {
        log::warn("tween: a sequence cannot hold itself or nothing");
        return false;
    }
    if (child->isNested() || child->isBegun() || child->isFinished()) {
        log::warn("tween: only a fresh tween can join a sequence");
        return false;
    }
    // Only a warning: the endless child is still accepted.
    if (child->loops() == kInfiniteLoops) {
        log::warn("tween: an endless tween inside a sequence plays one loop");
    }
    return true;
}

// Needs the sequence to be owned by a shared_ptr already, because of `shared_from_this`. The
// child's length is read here, and the timeline grows only if the child ends later: a 300 ms
// append with a 500 ms join makes 500 ms, where the next append starts.
void Sequence::place(const std::shared_ptr<TweenCore>& child, int64_t start)
{
    child->setParent(shared_from_this());
    m_entries.push_back({start, child, nullptr});
    m_durationMicros = std::max(m_durationMicros, start + child->fullMicros());
}

bool Sequence::append(const std::shared_ptr<TweenCore>& child)
{
    if (!isOpen() || !accepts(child)) {
        return false;
    }
    m_lastStart = m_durationMicros;
    place(child, m_lastStart);
    return true;
}

bool Sequence::join(const std::shared_ptr<TweenCore>& child)
{
    if (!isOpen() || !accepts(child)) {
        return false;
    }
    place(child, m_lastStart);
    return true;
}

bool Sequence::appendInterval(int64_t micros)
{
    if (!isOpen()) {
        return false;
    }
    // A join after an interval starts with the interval, not after it.
    m_lastStart = m_durationMicros;
    m_durationMicros += std::max<int64_t>(0, micros);
    return true;
}

bool Sequence::appendCallback(Callback callback)
{
    if (!isOpen()) {
        return false;
    }
    m_lastStart = m_durationMicros;
    m_entries.push_back({m_durationMicros, nullptr, std::move(callback)});
    return true;
}

void Sequence::fire(const Entry& entry)
{
    if (entry.callback) {
        // Runs a copy, so the function object survives even if the callback leads to the entries
        // being cleared.
        auto callback = entry.callback;
        callback();
    }
}

void Sequence::render(int64_t bodyMicros)
{
    const int64_t previous = m_cursor;
    const bool backwards = bodyMicros < previous;
    m_cursor = bodyMicros;
    // Entries are kept in timeline order. Whatever the direction, the children the playhead is
    // past are written last, in order, so the latest one wins where two drive the same property.
    bool rewound = false;
    if (backwards) {
        for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it) {
            if (it->tween == nullptr) {
                // The landing point counts and the point left does not: going from 500 back to 200
                // fires callbacks at 400 and 200, not at 500. Forwards, the test below mirrors
                // this.
                if (it->start >= bodyMicros && it->start < previous) {
                    fire(*it);
                }
            } else if (it->start > bodyMicros && it->tween->isBegun()) {
                // Going back to 0 writes the child's start value, perhaps over a property that an
                // earlier child also drives. `rewound` therefore makes the loop below write the
                // remaining children again, even those whose position has not changed.
                it->tween->goTo(0, true);
                rewound = true;
            }
            if (isStopRequested()) {
                return;
            }
        }
    }
    for (const auto& entry : m_entries) {
        if (entry.start > bodyMicros) {
            continue;
        }
        if (entry.tween == nullptr) {
            if (!backwards && entry.start > previous) {
                fire(entry);
            }
        } else {
            int64_t local = bodyMicros - entry.start;
            int64_t full = entry.tween->fullMicros();
            // A child past its end is held there: started at 200 with length 300, it gets 300, not
            // 700, at playhead 900. Its position then stays the same, so later frames skip it.
            local = full >= 0 ? std::min(local, full) : local;
            if (rewound || !entry.tween->isBegun() || local != entry.tween->position()) {
                entry.tween->goTo(local, rewound);
            }
        }
        if (isStopRequested()) {
            return;
        }
    }
}

void Sequence::beginPass(LoopType type, bool backwards)
{
    if (type == LoopType::Restart) {
        // Latest first, so the earliest child's start value is the one left standing.
        for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it) {
            if (it->tween != nullptr && it->tween->isBegun()) {
                it->tween->goTo(0, true);
            }
        }
    }
    // A fresh cursor outside the timeline makes the callbacks at the pass's first end fire again.
    m_cursor = backwards ? kAfterEnd : kBeforeStart;
}

void Sequence::release()
{
    m_entries.clear();
}

} // namespace engine
