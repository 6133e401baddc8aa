// The wall clock (UTC milliseconds and the device's time-zone offset), injectable for tests.
#pragma once

#include <cstdint>

namespace engine {

class WallClock {
public:
    virtual ~WallClock() = default;
    virtual int64_t nowUtcMillis() const = 0;
    // Minutes east of UTC of the device's local time zone at the current instant.
    virtual int timeZoneOffsetMinutes() const = 0;
    // Called by the engine after each frame; a manual clock may follow engine time.
    virtual void engineAdvanced(int64_t /*micros*/) {}
};

class SystemWallClock : public WallClock {
public:
    int64_t nowUtcMillis() const override;
    int timeZoneOffsetMinutes() const override;
};

// A clock for tests: starts where it is set and moves only with engine time or by hand.
class ManualWallClock : public WallClock {
public:
    explicit ManualWallClock(int64_t startUtcMillis = 1767225600000, int offsetMinutes = 0);

    int64_t nowUtcMillis() const override { return m_micros / 1000; }
    int timeZoneOffsetMinutes() const override { return m_offsetMinutes; }
    void engineAdvanced(int64_t micros) override;

    void setNowUtcMillis(int64_t millis) { m_micros = millis * 1000; }
    void advanceMillis(int64_t millis) { m_micros += millis * 1000; }
    void setTimeZoneOffsetMinutes(int minutes) { m_offsetMinutes = minutes; }
    void setFollowsEngine(bool follows) { m_followsEngine = follows; }

private:
    int64_t m_micros;
    int m_offsetMinutes;
    bool m_followsEngine = true;
};

} // namespace engine
