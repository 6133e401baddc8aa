// Frame-driven resumption of routines.
#include "platform/routines/RoutineScheduler.h"

#include "platform/engine/WakePlan.h"
#include "platform/time/Time.h"

#include <algorithm>

namespace engine {

// Owns the frames of started routines and drives them: start runs a routine to its first wait, and
// step later resumes those whose wait is over. Every resumption goes through resume, and every
// ending through finish, which destroys the frame and drops the state. Loops that may start or
// stop routines walk a copy of the list.
RoutineScheduler::RoutineScheduler(const Time& time)
    : m_time(time)
{
}

RoutineScheduler::~RoutineScheduler()
{
    stopEverything();
}

RoutineHandle RoutineScheduler::start(Routine routine, uint64_t ownerId)
{
    auto state = std::make_shared<detail::RoutineState>();
    state->scheduler = this;
    state->ownerId = ownerId;
    state->top = routine.release();
    // An empty routine yields a handle that is already finished and never enters the list.
    if (!state->top) {
        state->finished = true;
        return RoutineHandle(state);
    }
    state->top.promise().state = state.get();
    state->current = state->top;
    // Listed before its first run, so code inside the routine can already stop it through its
    // owner.
    m_states.push_back(state);
    resume(state);
    return RoutineHandle(state);
}

void RoutineScheduler::resume(const std::shared_ptr<detail::RoutineState>& state)
{
    // The old wait is cleared before resuming because the routine records its next one during the
    // call; clearing afterwards would lose it.
    state->wait = detail::RoutineState::Wait::None;
    state->condition = nullptr;
    state->resuming = true;
    state->current.resume();
    state->resuming = false;
    if (state->finished || state->stopRequested) {
        finish(*state);
    }
}

void RoutineScheduler::stop(const std::shared_ptr<detail::RoutineState>& state)
{
    if (state->finished || state->scheduler == nullptr) {
        return;
    }
    state->stopRequested = true;
    // A routine that stops itself is torn down once control is back in the scheduler.
    if (!state->resuming) {
        finish(*state);
    }
}

void RoutineScheduler::finish(detail::RoutineState& state)
{
    if (state.top) {
        // The handle is emptied before the frame is destroyed, so a destructor in that frame that
        // stops this routine again cannot destroy it twice.
        auto top = std::exchange(state.top, {});
        top.destroy();
    }
    state.finished = true;
    state.condition = nullptr;
    state.scheduler = nullptr;
    auto it = std::find_if(m_states.begin(), m_states.end(), [&](const auto& entry) { return entry.get() == &state; });
    if (it != m_states.end()) {
        m_states.erase(it);
    }
}

void RoutineScheduler::stopAll(uint64_t ownerId)
{
    auto snapshot = m_states;
    for (auto& state : snapshot) {
        if (state->ownerId == ownerId) {
            stop(state);
        }
    }
}

void RoutineScheduler::stopEverything()
{
    auto snapshot = m_states;
    for (auto& state : snapshot) {
        stop(state);
    }
}

void RoutineScheduler::planWake(WakePlan& plan) const
{
    for (const auto& state : m_states) {
        if (state->finished || state->stopRequested || state->scheduler == nullptr) {
            continue;
        }
        switch (state->wait) {
        case detail::RoutineState::Wait::None:
            plan.now();
            break;
        case detail::RoutineState::Wait::Seconds:
            plan.at(state->wakeMicros);
            break;
        case detail::RoutineState::Wait::Frame:
            plan.nextFrame();
            break;
        case detail::RoutineState::Wait::Condition:
            // The condition is evaluated here as well as in step, so it can run more than once per
            // frame and should have no side effects.
            if (!state->condition || state->condition()) {
                plan.now();
            }
            break;
        }
    }
}

void RoutineScheduler::step()
{
    // Routines started during this pass are not in the copy and wait for the next step; those
    // stopped during it are skipped by the check below.
    auto snapshot = m_states;
    for (auto& state : snapshot) {
        if (state->finished || state->stopRequested || state->scheduler == nullptr) {
            continue;
        }
        bool due = false;
        switch (state->wait) {
        case detail::RoutineState::Wait::None:
            due = true;
            break;
        case detail::RoutineState::Wait::Seconds:
            due = m_time.timeMicros() >= state->wakeMicros;
            break;
        case detail::RoutineState::Wait::Frame:
            // Strictly greater, so a wait begun in frame 7 ends in frame 8 and never within the
            // same frame.
            due = m_time.frameCount() > state->wakeAfterFrame;
            break;
        case detail::RoutineState::Wait::Condition:
            due = !state->condition || state->condition();
            break;
        }
        if (due) {
            resume(state);
        }
    }
}

std::size_t RoutineScheduler::runningCount() const
{
    return m_states.size();
}

} // namespace engine
