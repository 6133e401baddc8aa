// System and manual wall clocks.
#include "platform/time/WallClock.h"

#include <chrono>
#include <ctime>

namespace engine {

// Reads the system's clock and zone, or keeps a hand-set time that engine frames can push forward.
int64_t SystemWallClock::nowUtcMillis() const
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int SystemWallClock::timeZoneOffsetMinutes() const
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // `tm_gmtoff` is in seconds and includes daylight saving: 7200 gives 120 minutes.
    return static_cast<int>(local.tm_gmtoff / 60);
}

ManualWallClock::ManualWallClock(int64_t startUtcMillis, int offsetMinutes)
    : m_micros(startUtcMillis * 1000)
    , m_offsetMinutes(offsetMinutes)
{
}

void ManualWallClock::engineAdvanced(int64_t micros)
{
    // Summing in microseconds keeps the part below a millisecond: three frames of 16667 read as 50
    // ms, not 48.
    if (m_followsEngine) {
        m_micros += micros;
    }
}

} // namespace engine
