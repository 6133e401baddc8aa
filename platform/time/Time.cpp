// Engine time bookkeeping.
#include "platform/time/Time.h"

#include <cmath>

namespace engine {

// Turns seconds into whole microseconds and moves engine time on by one delta per frame.
int64_t Time::toMicros(double seconds)
{
    // The negated test also sends NaN to 0.
    if (!(seconds > 0)) {
        return 0;
    }
    return static_cast<int64_t>(std::llround(seconds * kMicrosPerSecond));
}

void Time::beginFrame(int64_t deltaMicros)
{
    // A negative delta counts as 0, so engine time never runs backwards.
    m_deltaMicros = deltaMicros < 0 ? 0 : deltaMicros;
    m_nowMicros += m_deltaMicros;
    ++m_frameCount;
}

} // namespace engine
