// Resumes waiting routines from the frame loop and stops them with their owners.
#pragma once

#include "platform/routines/Routine.h"

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Time;
class WakePlan;

namespace detail {

struct RoutineState {
    enum class Wait { None, Seconds, Frame, Condition };

    RoutineScheduler* scheduler = nullptr;
    std::coroutine_handle<Routine::promise_type> top;
    std::coroutine_handle<> current;
    uint64_t ownerId = 0;
    Wait wait = Wait::None;
    int64_t wakeMicros = 0;
    uint64_t wakeAfterFrame = 0;
    std::function<bool()> condition;
    bool resuming = false;
    bool stopRequested = false;
    bool finished = false;
};

} // namespace detail

class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine at once up to its first wait. ownerId 0 means no owner.
    RoutineHandle start(Routine routine, uint64_t ownerId = 0);
    void stopAll(uint64_t ownerId);
    void stopEverything();
    // Resumes every routine whose wait is over; called once per frame.
    void step();
    // When a waiting routine can go on: a wait in seconds at its time, a frame wait with the next
    // frame, a condition (an awaited promise) at once when it holds already; a condition that
    // does not hold yet waits for whatever makes it hold, which runs a frame of its own.
    void planWake(WakePlan& plan) const;
    std::size_t runningCount() const;

    const Time& time() const { return m_time; }

    // Used by the routine's own bookkeeping.
    void stop(const std::shared_ptr<detail::RoutineState>& state);
    void resume(const std::shared_ptr<detail::RoutineState>& state);

private:
    void finish(detail::RoutineState& state);

    const Time& m_time;
    std::vector<std::shared_ptr<detail::RoutineState>> m_states;
};

} // namespace engine
