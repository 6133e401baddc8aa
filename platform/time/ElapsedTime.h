// Time summed frame by frame in whole microseconds.
#pragma once

#include "platform/time/Time.h"

#include <cstdint>

namespace engine {

// Frame deltas add up exactly, as engine time does: a step due after some seconds is reached in
// the frame whose deltas make up that time, where a float sum would drift and reach it a frame
// late (47 frames of 0.01 s fall short of 0.47 s in floats).
class ElapsedTime {
public:
    void reset() { m_micros = 0; }
    void add(double deltaSeconds) { m_micros += Time::toMicros(deltaSeconds); }
    // The time summed has reached `seconds`, taken to the microsecond.
    bool reached(double seconds) const { return m_micros >= Time::toMicros(seconds); }
    double seconds() const { return static_cast<double>(m_micros) / Time::kMicrosPerSecond; }

private:
    int64_t m_micros = 0;
};

} // namespace engine
