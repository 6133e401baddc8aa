// Two ways to drive the frame loop: in real time, or on a controlled clock for tests.
#pragma once

#include <cstdint>
#include <functional>

namespace engine {

class Engine;
class WakePlan;

// The engine time, in microseconds, at which the frame after the one that ended at `nowMicros`
// runs, from what the engine planned: at once for work that can go on now, one frame length on
// while anything animates, a due timer or routine at its time, and with nothing to do
// `idleMicros` on (a sleep that watched descriptors or the end of the run cut short).
int64_t nextWakeMicros(const WakePlan& plan, int64_t nowMicros, int64_t frameMicros, int64_t idleMicros);

// Runs frames against the steady clock, never faster than the target rate. Between frames the
// thread sleeps until the engine's plan says the next one is needed (or a watched descriptor is
// ready), so an idle client wakes only a few times a second.
class RealTimeRunner {
public:
    // The longest sleep of an idle client: how often the stop condition is asked.
    static constexpr int64_t kIdleMicros = 250000;
    // Frames in a row that may follow at once when the plan says work can go on now.
    static constexpr int kImmediateFrames = 4;

    explicit RealTimeRunner(Engine& engine, int framesPerSecond = 60);
    // Runs for `seconds` of real time (0 or less: until `shouldStop` says so). `afterFrame` runs
    // after each frame, before the sleep (the window draws there).
    void run(double seconds, const std::function<bool()>& shouldStop = {}, const std::function<void()>& afterFrame = {});

    // Frames run by the last run().
    uint64_t framesRun() const { return m_framesRun; }

private:
    Engine& m_engine;
    int m_framesPerSecond;
    uint64_t m_framesRun = 0;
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
    // Advances by `seconds` as the real-time runner would, from one planned wake-up to the next
    // (descriptors aside: nothing outside the process happens on this clock), with frames of at
    // least this runner's frame length. Returns how many frames ran.
    int advanceAsPlanned(double seconds, int64_t idleMicros = RealTimeRunner::kIdleMicros);

    int64_t frameMicros() const { return m_frameMicros; }

private:
    Engine& m_engine;
    int64_t m_frameMicros;
};

} // namespace engine
