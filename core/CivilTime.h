// A calendar date and time of day in the proleptic Gregorian calendar, and its tick count.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Ticks are 100-nanosecond units since 0001-01-01 00:00:00, the scale the server-time texts are
// ordered on. No time zone is attached: callers say whether a value is UTC or local.
struct CivilTime {
    int32_t year = 1;
    int32_t month = 1;
    int32_t day = 1;
    int32_t hour = 0;
    int32_t minute = 0;
    int32_t second = 0;

    static constexpr int64_t kTicksPerMillisecond = 10000;
    static constexpr int64_t kTicksPerSecond = 10000000;
    static constexpr int64_t kTicksPerDay = 86400 * kTicksPerSecond;
    // The last tick of 9999-12-31.
    static constexpr int64_t kMaxTicks = 3155378975999999999;
    // Ticks of 1970-01-01 00:00:00.
    static constexpr int64_t kUnixEpochTicks = 621355968000000000;

    int64_t ticks() const;
    // Ticks outside 0..kMaxTicks are clamped.
    static CivilTime fromTicks(int64_t ticks);
    // 0 for Sunday to 6 for Saturday.
    int32_t dayOfWeek() const;

    // Exactly "yyyy-MM-ddTHH:mm:ssZ" with a valid date and time; nullopt for anything else.
    static std::optional<CivilTime> parseServerTime(std::string_view text);
    // "yyyy-MM-ddTHH:mm:ssZ".
    std::string toServerTime() const;

    // A date and time as ISO 8601 writes it, and the offset east of UTC it names, if any.
    struct Stamp;
    // "yyyy-MM-ddTHH:mm:ss" (or a blank for the "T"), optional fractional seconds (dropped), then
    // nothing, "Z", or an offset "+HH:mm", "+HHmm" or "+HH" (or "-"); nullopt for anything else.
    static std::optional<Stamp> parseIso8601(std::string_view text);

    static bool isLeapYear(int32_t year);
    static int32_t daysInMonth(int32_t year, int32_t month);
};

struct CivilTime::Stamp {
    CivilTime time;
    // Minutes east of UTC; none when the text names no offset (a local time).
    std::optional<int32_t> offsetMinutes;

    // The UTC tick count, taking a text without offset as a time of the given local offset.
    int64_t utcTicks(int32_t localOffsetMinutes) const
    {
        return time.ticks() - static_cast<int64_t>(offsetMinutes.value_or(localOffsetMinutes)) * 60 * kTicksPerSecond;
    }
};

