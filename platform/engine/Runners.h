// Two ways to drive the frame loop: in real time, or on a controlled clock for tests.
#pragma once

#include <cstdint>
#include <functional>

namespace engine {

class Engine;

// Runs frames at a target rate against the steady clock. Between frames the thread sleeps until
// the next frame is due, so an idle client costs little; a frame that overran is followed at once.
class RealTimeRunner {
public:
    explicit RealTimeRunner(Engine& engine, int framesPerSecond = 60);
    // Runs for `seconds` of real time (0 or less: until `shouldStop` says so). `afterFrame` runs
    // after each frame, before the sleep (the window draws there).
    void run(double seconds, const std::function<bool()>& shouldStop = {}, const std::function<void()>& afterFrame = {});

private:
    Engine& m_engine;
    int m_framesPerSecond;
};

// Advances a controlled clock in fixed frames, so deadlines fire at exact engine times.
class TestRunner {
public:
    explicit TestRunner(Engine& engine, double frameSeconds = 1.0 / 60.0);

    // Advances by exactly `seconds`: whole frames, the last one shortened to land on the total.
    void advance(double seconds);
    void frames(int count);
    // Runs one frame of the fixed length.
    void frame();
    // Advances frame by frame until the condition holds or `maxSeconds` pass; true when it held.
    bool advanceUntil(const std::function<bool()>& condition, double maxSeconds);

    int64_t frameMicros() const { return m_frameMicros; }

private:
    Engine& m_engine;
    int64_t m_frameMicros;
};

} // namespace engine
