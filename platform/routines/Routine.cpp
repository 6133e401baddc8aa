// Routine coroutine machinery: nesting, waits and handles.
#include "platform/routines/Routine.h"

#include "platform/log/Log.h"
#include "platform/routines/RoutineScheduler.h"
#include "platform/time/Time.h"

#include <exception>

namespace engine {

// Passes control between nested routines and records what a suspended one waits for in the state
// shared by its whole chain. When a routine ends, its parent becomes current and continues at
// once; without a parent the state is marked finished and control returns to whoever resumed it.
// The waits only store their terms, which the scheduler checks later.
std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> handle) noexcept
{
    auto& promise = handle.promise();
    if (promise.parent) {
        promise.state->current = promise.parent;
        return promise.parent;
    }
    if (promise.state != nullptr) {
        promise.state->finished = true;
    }
    return std::noop_coroutine();
}

// The exception stops here: the routine then ends as usual, so an awaiting parent carries on as if
// it had returned.
void Routine::promise_type::unhandled_exception()
{
    try {
        throw;
    } catch (const std::exception& exception) {
        log::error(std::string("routine ended by an exception: ") + exception.what());
    } catch (...) {
        log::error("routine ended by an unknown exception");
    }
}

// The child shares the awaiting routine's state and becomes current, so a wait inside it suspends
// the whole chain and the scheduler later resumes the innermost routine.
std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<promise_type> awaiting) noexcept
{
    auto& child = m_handle.promise();
    child.state = awaiting.promise().state;
    child.parent = awaiting;
    child.state->current = m_handle;
    return m_handle;
}

void WaitSeconds::await_suspend(std::coroutine_handle<Routine::promise_type> handle) const
{
    auto* state = handle.promise().state;
    state->wait = detail::RoutineState::Wait::Seconds;
    state->wakeMicros = state->scheduler->time().timeMicros() + Time::toMicros(seconds);
    state->current = handle;
}

void NextFrame::await_suspend(std::coroutine_handle<Routine::promise_type> handle) const
{
    auto* state = handle.promise().state;
    state->wait = detail::RoutineState::Wait::Frame;
    state->wakeAfterFrame = state->scheduler->time().frameCount();
    state->current = handle;
}

void WaitUntil::await_suspend(std::coroutine_handle<Routine::promise_type> handle)
{
    auto* state = handle.promise().state;
    state->wait = detail::RoutineState::Wait::Condition;
    state->condition = std::move(condition);
    state->current = handle;
}

// Does nothing once the routine has finished, because finishing clears the scheduler pointer.
void RoutineHandle::stop()
{
    if (m_state && m_state->scheduler != nullptr) {
        m_state->scheduler->stop(m_state);
    }
}

bool RoutineHandle::isRunning() const
{
    return m_state && !m_state->finished && !m_state->stopRequested && m_state->scheduler != nullptr;
}

} // namespace engine
