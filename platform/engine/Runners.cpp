// Real-time and controlled-clock runners of the frame loop.
#include "platform/engine/Runners.h"

#include "platform/engine/Engine.h"
#include "platform/engine/WakePlan.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <thread>
#include <vector>

namespace engine {

// Decides when each frame runs and with what delta, on the steady clock or on a controlled one.
// Both planned paths ask the engine for a WakePlan and turn it into a time here, taking the
// earliest of the idle limit, the next frame and the due time. At 1000000 with a frame of 16666,
// an idle limit of 250000 and a timer due at 1010000, a plan that also wants the next frame gives
// 1010000. An overdue time counts as now, so the result never lies in the past.
int64_t nextWakeMicros(const WakePlan& plan, int64_t nowMicros, int64_t frameMicros, int64_t idleMicros)
{
    if (plan.isNow()) {
        return nowMicros;
    }
    int64_t wake = nowMicros + idleMicros;
    if (plan.wantsNextFrame()) {
        wake = std::min(wake, nowMicros + frameMicros);
    }
    if (plan.hasDue()) {
        wake = std::min(wake, std::max(nowMicros, plan.dueMicros()));
    }
    return wake;
}

namespace {

using Clock = std::chrono::steady_clock;

// Sleeps until `deadline`, or less when one of the watched descriptors becomes ready, though not
// past `deadline` and not before `earliest`: a descriptor that stays ready cannot make frames
// follow faster than the frame rate.
void sleepUntil(Clock::time_point deadline, Clock::time_point earliest, const std::vector<WakePlan::Watch>& watched)
{
    if (watched.empty()) {
        std::this_thread::sleep_until(deadline);
        return;
    }
    std::vector<pollfd> descriptors;
    descriptors.reserve(watched.size());
    for (const WakePlan::Watch& watch : watched) {
        // Readability is watched in every case, writability only on request.
        descriptors.push_back(pollfd{watch.fd, static_cast<short>(POLLIN | (watch.forWriting ? POLLOUT : 0)), 0});
    }
    while (true) {
        // The time left is worked out again on each pass, so a wait interrupted by a signal
        // resumes with the remainder.
        const auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            return;
        }
        // Splits nanoseconds into seconds and the rest: 1500000000 becomes 1 and 500000000.
        timespec timeout{static_cast<time_t>(left / 1000000000), static_cast<long>(left % 1000000000)};
        const int ready = ::ppoll(descriptors.data(), descriptors.size(), &timeout, nullptr);
        if (ready > 0 && Clock::now() < earliest) {
            std::this_thread::sleep_until(std::min(earliest, deadline));
        }
        // Only an interrupted wait loops again. A ready descriptor, a timeout or another error
        // ends the sleep.
        if (ready >= 0 || errno != EINTR) {
            return;
        }
    }
}

} // namespace

RealTimeRunner::RealTimeRunner(Engine& engine, int framesPerSecond)
    : m_engine(engine)
    , m_framesPerSecond(std::max(1, framesPerSecond))
{
}

void RealTimeRunner::run(double seconds, const std::function<bool()>& shouldStop, const std::function<void()>& afterFrame)
{
    // Integer division rounds down: 60 frames per second give 16666 microseconds. The
    // constructor's minimum of 1 rules out a division by zero.
    const int64_t frameMicros = Time::kMicrosPerSecond / m_framesPerSecond;
    const auto begin = Clock::now();
    const auto end = begin + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    auto last = begin;
    m_framesRun = 0;
    int immediateFrames = 0;
    while (true) {
        auto now = Clock::now();
        if (seconds > 0 && now >= end) {
            break;
        }
        if (shouldStop && shouldStop()) {
            break;
        }
        // Measured from one frame's start to the next, so it covers the work and the sleep
        // between. The first frame gets a delta of about 0, as last starts at begin.
        auto delta = std::chrono::duration_cast<std::chrono::microseconds>(now - last).count();
        last = now;
        m_engine.frame(delta);
        ++m_framesRun;
        if (afterFrame) {
            afterFrame();
        }
        WakePlan plan;
        m_engine.planWake(plan);
        const int64_t engineNow = m_engine.time().timeMicros();
        int64_t wake = nextWakeMicros(plan, engineNow, frameMicros, kIdleMicros);
        // Work that can go on at once (a scene's components to start) gets a few frames without
        // a sleep; work that asks for that in every frame (a timer repeating without interval)
        // is held to the frame rate.
        if (plan.isNow()) {
            // After four immediate frames in a row, further ones wait a frame length, until a plan
            // without immediate work resets the count.
            if (immediateFrames < kImmediateFrames) {
                ++immediateFrames;
            } else {
                wake = engineNow + frameMicros;
            }
        } else {
            immediateFrames = 0;
        }
        // Engine time stands where this frame began.
        auto deadline = now + std::chrono::microseconds(wake - engineNow);
        if (seconds > 0) {
            deadline = std::min(deadline, end);
        }
        if (deadline > Clock::now()) {
            sleepUntil(deadline, now + std::chrono::microseconds(frameMicros), plan.watched());
        }
    }
}

// The minimum of 1 microsecond keeps advance() and the other loops moving even for a frame length
// of zero.
TestRunner::TestRunner(Engine& engine, double frameSeconds)
    : m_engine(engine)
    , m_frameMicros(std::max<int64_t>(1, Time::toMicros(frameSeconds)))
{
}

void TestRunner::advance(double seconds)
{
    int64_t remaining = Time::toMicros(seconds);
    while (remaining > 0) {
        // With 16000 microsecond frames, 40000 is run as 16000, 16000 and 8000.
        int64_t step = std::min(remaining, m_frameMicros);
        m_engine.frame(step);
        remaining -= step;
    }
}

void TestRunner::frames(int count)
{
    for (int index = 0; index < count; ++index) {
        frame();
    }
}

void TestRunner::frame()
{
    m_engine.frame(m_frameMicros);
}

bool TestRunner::advanceUntil(const std::function<bool()>& condition, double maxSeconds)
{
    int64_t limit = Time::toMicros(maxSeconds);
    int64_t elapsed = 0;
    // The condition is asked before any frame, so one that already holds costs none, and again
    // after the last frame. Frames are not shortened: a limit of 50000 with frames of 20000 runs
    // up to 60000.
    while (!condition()) {
        if (elapsed >= limit) {
            return false;
        }
        frame();
        elapsed += m_frameMicros;
    }
    return true;
}

int TestRunner::advanceAsPlanned(double seconds, int64_t idleMicros)
{
    const int64_t end = m_engine.time().timeMicros() + Time::toMicros(seconds);
    int frames = 0;
    while (m_engine.time().timeMicros() < end) {
        WakePlan plan;
        m_engine.planWake(plan);
        const int64_t now = m_engine.time().timeMicros();
        // The wake-up is at least one frame ahead, so immediate work cannot stall the clock, but
        // never beyond the end. From 0 with frames of 16000, a timer due at 5000 gives 16000, or
        // 10000 if the run ends there.
        const int64_t wake = std::min(end, std::max(now + m_frameMicros, nextWakeMicros(plan, now, m_frameMicros, idleMicros)));
        m_engine.frame(wake - now);
        ++frames;
    }
    return frames;
}

} // namespace engine
