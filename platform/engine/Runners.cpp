// Real-time and controlled-clock runners of the frame loop.
#include "platform/engine/Runners.h"

#include "platform/engine/Engine.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace engine {

RealTimeRunner::RealTimeRunner(Engine& engine, int framesPerSecond)
    : m_engine(engine)
    , m_framesPerSecond(std::max(1, framesPerSecond))
{
}

void RealTimeRunner::run(double seconds, const std::function<bool()>& shouldStop, const std::function<void()>& afterFrame)
{
    using Clock = std::chrono::steady_clock;
    const auto frameLength = std::chrono::microseconds(Time::kMicrosPerSecond / m_framesPerSecond);
    const auto begin = Clock::now();
    auto last = begin;
    auto nextFrame = begin;
    while (true) {
        auto now = Clock::now();
        if (seconds > 0 && now - begin >= std::chrono::duration<double>(seconds)) {
            break;
        }
        if (shouldStop && shouldStop()) {
            break;
        }
        auto delta = std::chrono::duration_cast<std::chrono::microseconds>(now - last).count();
        last = now;
        m_engine.frame(delta);
        if (afterFrame) {
            afterFrame();
        }
        nextFrame += frameLength;
        if (nextFrame < Clock::now()) {
            nextFrame = Clock::now();
        }
        std::this_thread::sleep_until(nextFrame);
    }
}

TestRunner::TestRunner(Engine& engine, double frameSeconds)
    : m_engine(engine)
    , m_frameMicros(std::max<int64_t>(1, Time::toMicros(frameSeconds)))
{
}

void TestRunner::advance(double seconds)
{
    int64_t remaining = Time::toMicros(seconds);
    while (remaining > 0) {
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
    while (!condition()) {
        if (elapsed >= limit) {
            return false;
        }
        frame();
        elapsed += m_frameMicros;
    }
    return true;
}

} // namespace engine
