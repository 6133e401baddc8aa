// Server times, millisecond spans, ISO 8601 durations and their display texts.
#pragma once

#include "core/CivilTime.h"
#include "platform/json/Json.h"

#include <cstdint>
#include <string>
#include <string_view>

// Stateless. Server times are "yyyy-MM-ddTHH:mm:ssZ" texts in UTC, turned into the device's local
// time; a text of another form reads as 0001-01-01 00:00:00. Every "now" compared with a server
// time is the server's now: the device clock plus `diffServerTime` of the global state. Labels
// come from the language tables and read as empty texts while those are not loaded.
class DateFormat {
public:
    static std::string addZero(int32_t number);
    // "Tue 05 Mar, 14:07" in local time.
    static std::string getCommonDateStringForMcAll(std::string_view serverTime);
    // Whole seconds from the first time to the second, truncated toward zero.
    static int32_t getDiffSec(std::string_view from, std::string_view to);
    // The local time's tick count (100 ns since year 1), to order times.
    static int64_t getSecForLong(std::string_view serverTime);
    // Milliseconds from the time to the server's now; positive for a past time. Spans beyond the
    // 32-bit range are clamped to it.
    static int32_t getDiffSecToNow(std::string_view serverTime);
    // Milliseconds from the server's now to the time in whole seconds; 0 for a text of another form.
    static int64_t getLongDiffSecFromNow(std::string_view serverTime);
    // The same span without the form check.
    static int64_t getDiffSecFromNow(std::string_view serverTime);

    // Span texts and records; the sign of the span is dropped.
    static std::string getDiffTime(int64_t span, bool startsIn);
    static engine::Json getDiffEachTime(int64_t span);
    static engine::Json getDiffEachTimeAndSec(int64_t span);
    static engine::Json getDiffEachMinAndSec(int64_t span);

    // Milliseconds since 1970-01-01 00:00 UTC by the device clock.
    static double newDateGetTime();
    static engine::Json convertSSToMMSS(int32_t seconds);
    static std::string timeToStringWithoutSec(const engine::Json& record);
    static std::string timeToStringWithoutSecForRailTable(const engine::Json& record);
    // {"D", "H", "M"} (and "T" for seconds) of an ISO 8601 duration; {} for a text of another form.
    static engine::Json getPTValue(std::string_view duration);
    static std::string getCountDownByPTValue(const engine::Json& record);
    // The device's UTC now as "yyyy-MM-ddTHH:mm:ssZ".
    static std::string getUTCDateISO8601String();
    // The device's local date and time now (its time zone applied, no server offset).
    static CivilTime localNow();
    // The device's local now as "yyyyMMddHHmmss".
    static std::string getLocalTimestamp();

    static constexpr const char* kMonthNames[12] = {
        "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    static constexpr const char* kDayNames[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
};
