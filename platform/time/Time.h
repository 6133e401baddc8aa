// Engine time: seconds since start, the last frame's delta and the frame count.
#pragma once

#include <cstdint>

namespace engine {

class Time {
public:
    // Engine time is kept in whole microseconds so deadlines compare exactly.
    static constexpr int64_t kMicrosPerSecond = 1000000;

    static int64_t toMicros(double seconds);

    double time() const { return static_cast<double>(m_nowMicros) / kMicrosPerSecond; }
    int64_t timeMicros() const { return m_nowMicros; }
    double deltaTime() const { return static_cast<double>(m_deltaMicros) / kMicrosPerSecond; }
    int64_t deltaMicros() const { return m_deltaMicros; }
    uint64_t frameCount() const { return m_frameCount; }

    void beginFrame(int64_t deltaMicros);

private:
    int64_t m_nowMicros = 0;
    int64_t m_deltaMicros = 0;
    uint64_t m_frameCount = 0;
};

} // namespace engine
