// Server times, spans, durations and their display texts.
#include "core/DateFormat.h"

#include "core/CivilTime.h"
#include "core/Global.h"
#include "core/LanguageText.h"
#include "platform/engine/Engine.h"
#include "platform/time/WallClock.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>

namespace {

// The running engine's clock comes first, and the system clock serves when no engine runs. The
// engine is looked up on each call, so the result follows a start or stop; callers should not keep
// the reference.
const engine::WallClock& wallClock()
{
    static const engine::SystemWallClock kSystemClock;
    const engine::Engine* current = engine::Engine::current();
    if (current != nullptr) {
        return current->wallClock();
    }
    return kSystemClock;
}

int64_t offsetTicks()
{
    return static_cast<int64_t>(wallClock().timeZoneOffsetMinutes()) * 60 * CivilTime::kTicksPerSecond;
}

int64_t utcNowTicks()
{
    // The clock counts milliseconds from 1970, so they are scaled to ticks and moved to the scale
    // that starts in year 1.
    return CivilTime::kUnixEpochTicks + wallClock().nowUtcMillis() * CivilTime::kTicksPerMillisecond;
}

// The server's now in local ticks: the device's local now plus the server-time offset.
int64_t serverNowTicks()
{
    // The offset is held in milliseconds; without global state the device's clock counts as the
    // server's.
    const int64_t difference = Global::global != nullptr ? Global::global->diffServerTime : 0;
    return utcNowTicks() + offsetTicks() + difference * CivilTime::kTicksPerMillisecond;
}

// A server time in local ticks; a text of another form is the earliest time, not shifted.
int64_t localTicks(std::string_view serverTime)
{
    const std::optional<CivilTime> parsed = CivilTime::parseServerTime(serverTime);
    if (!parsed) {
        return 0;
    }
    // The shift to local time can leave the calendar at its ends: 0001-01-01T00:00:00Z west of UTC
    // would be negative, and is held at 0.
    return std::clamp<int64_t>(parsed->ticks() + offsetTicks(), 0, CivilTime::kMaxTicks);
}

// Holds the value at the 32-bit bounds, where a plain cast would change its size or sign.
int32_t clampToInt32(int64_t value)
{
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
        std::numeric_limits<int32_t>::max()));
}

struct SpanParts {
    int64_t days = 0;
    int64_t hours = 0;
    int64_t minutes = 0;
    int64_t seconds = 0;
};

// Takes milliseconds and drops the sign, so a past and a future span of equal length split alike.
// 93784000 gives 93784 seconds: 1 day, 2 hours, 3 minutes and 4 seconds.
SpanParts splitSpan(int64_t span)
{
    const int64_t total = std::llabs(span / 1000);
    SpanParts parts;
    parts.days = total / 86400;
    parts.hours = ((total - parts.days * 86400) / 3600) % 24;
    const int64_t rest = total - parts.days * 86400 - parts.hours * 3600;
    parts.minutes = (rest / 60) % 60;
    parts.seconds = rest - parts.minutes * 60;
    return parts;
}

std::string lowerAscii(std::string text)
{
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

std::string commonLabel(std::string_view key)
{
    return LanguageText::websiteView2("global-common", key);
}

int64_t recordValue(const engine::Json& record, std::string_view key)
{
    return record[key].asInt();
}

std::string padTwo(int64_t value)
{
    std::string text = std::to_string(value);
    return text.size() < 2 ? std::string(2 - text.size(), '0') + text : text;
}

// The parts of "P[nD][T[nH][nM][nS]]" with decimal integers; nullopt for any other form.
struct DurationParts {
    std::optional<int64_t> days;
    std::optional<int64_t> hours;
    std::optional<int64_t> minutes;
    std::optional<int64_t> seconds;
};

std::optional<DurationParts> parseDuration(std::string_view text)
{
    if (text.size() < 2 || text[0] != 'P') {
        return std::nullopt;
    }
    DurationParts parts;
    size_t index = 1;
    // Reads digits and leaves index on the character after them. It fails without a digit or when
    // the text ends there, so after success text[index] can be read as the unit.
    auto readNumber = [&](int64_t& value) {
        const size_t start = index;
        value = 0;
        // A count too large for 64 bits is held at the largest one: a period that long is still
        // a valid, very long period.
        while (index < text.size() && text[index] >= '0' && text[index] <= '9') {
            // Once held at the largest value, each further digit overflows again and the value
            // stays there.
            if (__builtin_mul_overflow(value, 10, &value) || __builtin_add_overflow(value, text[index] - '0', &value)) {
                value = std::numeric_limits<int64_t>::max();
            }
            ++index;
        }
        return index > start && index < text.size();
    };
    // Anything but a "T" after the "P" has to be a day count, as in "P3D".
    if (index < text.size() && text[index] != 'T') {
        int64_t value = 0;
        if (!readNumber(value) || text[index] != 'D') {
            return std::nullopt;
        }
        parts.days = value;
        ++index;
    }
    if (index < text.size()) {
        // A "T" with nothing after it is refused, as in "P1DT".
        if (text[index] != 'T' || index + 1 == text.size()) {
            return std::nullopt;
        }
        ++index;
        const char order[] = {'H', 'M', 'S'};
        std::optional<int64_t>* slots[] = {&parts.hours, &parts.minutes, &parts.seconds};
        size_t next = 0;
        while (index < text.size()) {
            int64_t value = 0;
            if (!readNumber(value)) {
                return std::nullopt;
            }
            // The position in the order only moves forward: "PT5M" skips the hours, while "PT5M3H"
            // finds no "H" after the minutes and is refused.
            while (next < 3 && order[next] != text[index]) {
                ++next;
            }
            if (next == 3) {
                return std::nullopt;
            }
            *slots[next] = value;
            // Stepping past the unit just used refuses a repeated one, as in "PT1H2H".
            ++next;
            ++index;
        }
    }
    if (!parts.days && !parts.hours && !parts.minutes && !parts.seconds) {
        return std::nullopt;
    }
    return parts;
}

engine::Json durationRecord(int64_t days, int64_t hours, int64_t minutes)
{
    engine::Json record = engine::Json::object();
    record.set("D", days);
    record.set("H", hours);
    record.set("M", minutes);
    return record;
}

} // namespace

std::string DateFormat::addZero(int32_t number)
{
    return number <= 9 ? "0" + std::to_string(number) : std::to_string(number);
}

std::string DateFormat::getCommonDateStringForMcAll(std::string_view serverTime)
{
    const CivilTime local = CivilTime::fromTicks(localTicks(serverTime));
    // The weekday already counts from 0, while the month counts from 1 and needs one taken off as
    // an index. A malformed time shows as the first day of year 1.
    return std::string(kDayNames[local.dayOfWeek()]) + " " + padTwo(local.day) + " " + kMonthNames[local.month - 1]
        + ", " + padTwo(local.hour) + ":" + padTwo(local.minute);
}

// Positive when the second time is later. A malformed text counts as tick 0, so its distance to a
// present-day time exceeds 32 bits and is held at the bound.
int32_t DateFormat::getDiffSec(std::string_view from, std::string_view to)
{
    return clampToInt32((localTicks(to) - localTicks(from)) / CivilTime::kTicksPerSecond);
}

// The result is in ticks of 100 nanoseconds, not seconds. It serves to order times, and a
// malformed text sorts first with 0.
int64_t DateFormat::getSecForLong(std::string_view serverTime)
{
    return localTicks(serverTime);
}

int32_t DateFormat::getDiffSecToNow(std::string_view serverTime)
{
    // The result is in milliseconds and positive for a time in the past. The 32-bit bound is
    // reached after about 24.8 days.
    return clampToInt32((serverNowTicks() - localTicks(serverTime)) / CivilTime::kTicksPerMillisecond);
}

int64_t DateFormat::getLongDiffSecFromNow(std::string_view serverTime)
{
    // Without this check a malformed text would count as year 1 and give a huge negative span.
    if (!CivilTime::parseServerTime(serverTime)) {
        return 0;
    }
    return getDiffSecFromNow(serverTime);
}

int64_t DateFormat::getDiffSecFromNow(std::string_view serverTime)
{
    return (localTicks(serverTime) - serverNowTicks()) / CivilTime::kTicksPerSecond * 1000;
}

// Shows days and hours, or hours and minutes, leaving out parts that are zero. startsIn chooses
// the short labels for hours and minutes; the day label is the same for both.
std::string DateFormat::getDiffTime(int64_t span, bool startsIn)
{
    const SpanParts parts = splitSpan(span);
    std::string text;
    if (parts.days >= 1) {
        text += std::to_string(parts.days) + " " + lowerAscii(commonLabel(parts.days > 1 ? "Days" : "Day")) + " ";
    }
    if (parts.hours >= 1) {
        const bool plural = parts.hours > 1;
        const std::string label = startsIn ? commonLabel(plural ? "hrs" : "hr")
                                           : lowerAscii(commonLabel(plural ? "Hours" : "Hour"));
        text += std::to_string(parts.hours) + " " + label + " ";
    }
    // From one day on the minutes are left out, and the text keeps its trailing blank.
    if (parts.days >= 1) {
        return text;
    }
    if (parts.minutes >= 2) {
        text += std::to_string(parts.minutes) + " " + lowerAscii(commonLabel(startsIn ? "Mins" : "Minutes"));
    } else if (parts.minutes == 1) {
        text += "1 " + lowerAscii(commonLabel(startsIn ? "Min" : "Minute"));
    }
    // No days are left at this point, so zero hours and minutes mean a span under 60 seconds, for
    // which nothing has been written yet.
    if (parts.hours == 0 && parts.minutes == 0) {
        return LanguageText::websiteView2("tournament", "less-than-a-minute");
    }
    return text;
}

// A span of 30 seconds gives 1 minute, while exactly one hour keeps its 0 minutes.
engine::Json DateFormat::getDiffEachTime(int64_t span)
{
    const SpanParts parts = splitSpan(span);
    engine::Json record = engine::Json::object();
    record.set("days", parts.days);
    record.set("hours", parts.hours);
    // A running countdown never shows zero minutes.
    record.set("minutes", parts.days == 0 && parts.hours == 0 && parts.minutes == 0 ? 1 : parts.minutes);
    return record;
}

engine::Json DateFormat::getDiffEachTimeAndSec(int64_t span)
{
    const SpanParts parts = splitSpan(span);
    engine::Json record = engine::Json::object();
    record.set("days", parts.days);
    record.set("hours", parts.hours);
    record.set("minutes", parts.minutes);
    record.set("sec", parts.seconds);
    return record;
}

// Minutes are not carried into hours: 5400000 gives 90 minutes and 0 seconds. Unlike the functions
// that use splitSpan, it keeps the sign, so -90000 gives -1 and -30.
engine::Json DateFormat::getDiffEachMinAndSec(int64_t span)
{
    const int64_t seconds = span / 1000;
    engine::Json record = engine::Json::object();
    record.set("minutes", seconds / 60);
    record.set("sec", seconds % 60);
    return record;
}

double DateFormat::newDateGetTime()
{
    return static_cast<double>(wallClock().nowUtcMillis());
}

// Hours are not carried into days: 90061 seconds give 25 hours, 1 minute and 1 second.
engine::Json DateFormat::convertSSToMMSS(int32_t seconds)
{
    engine::Json record = engine::Json::object();
    record.set("hour", seconds / 3600);
    record.set("min", (seconds % 3600) / 60);
    record.set("sec", seconds % 60);
    return record;
}

// Reads the keys that convertSSToMMSS writes. Seconds left over count as a full minute, so 1
// second shows as 1 minute.
std::string DateFormat::timeToStringWithoutSec(const engine::Json& record)
{
    int64_t hours = recordValue(record, "hour");
    int64_t minutes = recordValue(record, "min") + (recordValue(record, "sec") != 0 ? 1 : 0);
    // The rounded-up minute may complete an hour: 1 h 59 m 30 s reads 2 hours 0 minutes.
    if (minutes >= 60) {
        hours += minutes / 60;
        minutes %= 60;
    }
    std::string text;
    if (hours > 0) {
        text = std::to_string(hours) + LanguageText::gameViewCommon("hour") + " ";
    }
    return text + std::to_string(minutes) + LanguageText::gameViewCommon("min");
}

std::string DateFormat::timeToStringWithoutSecForRailTable(const engine::Json& record)
{
    const int64_t hours = recordValue(record, "hour");
    const int64_t minutes = recordValue(record, "min");
    const int64_t seconds = recordValue(record, "sec");
    // 59 minutes and some seconds would round up to 60 minutes, so they show as 1 hour. From one
    // hour on, a started hour counts in full: 1 hour and 1 second shows 2.
    if (hours > 0 || (minutes == 59 && seconds != 0)) {
        const int64_t shown = hours + (minutes != 0 || seconds != 0 ? 1 : 0);
        return std::to_string(shown) + " " + LanguageText::gameViewCommon("hours");
    }
    return std::to_string(minutes + (seconds != 0 ? 1 : 0)) + " " + LanguageText::gameViewCommon("min");
}

engine::Json DateFormat::getPTValue(std::string_view duration)
{
    // Zero durations are matched as text because parsing would not give this record for each:
    // "PT0S" would hold only "T", and "PT0D" is refused, as days cannot follow the "T".
    if (duration == "PT0S" || duration == "PT0M" || duration == "PT0H" || duration == "PT0D") {
        return durationRecord(0, 0, 0);
    }
    const std::optional<DurationParts> parts = parseDuration(duration);
    if (!parts) {
        // The empty record has no "D", which getCountDownByPTValue turns into an empty text.
        return engine::Json::object();
    }
    if (parts->days) {
        // Seconds after days are not shown.
        return durationRecord(*parts->days, parts->hours.value_or(0), parts->minutes.value_or(0));
    }
    // The pairs come before the single parts, or "PT1H30M" would lose one of its two. Hours are
    // not carried into days here: "PT30H5M" keeps 30 hours.
    if (parts->hours && parts->minutes) {
        return durationRecord(0, *parts->hours, *parts->minutes);
    }
    if (parts->hours && parts->seconds) {
        engine::Json record = durationRecord(0, *parts->hours, 0);
        record.set("T", *parts->seconds);
        return record;
    }
    // No hours are present from here on when minutes are. The minutes stay whole, so "PT90M" gives
    // 90, and seconds beside them are dropped.
    if (parts->minutes) {
        return durationRecord(0, 0, *parts->minutes);
    }
    if (parts->hours) {
        // Hours alone are split into days: "PT30H" gives 1 day and 6 hours.
        return durationRecord(*parts->hours / 24, *parts->hours % 24, 0);
    }
    engine::Json record = engine::Json::object();
    // Only seconds can be left, because parseDuration does not return a result without parts; the
    // value is therefore present.
    record.set("T", *parts->seconds);
    return record;
}

std::string DateFormat::getCountDownByPTValue(const engine::Json& record)
{
    // A record of seconds alone has no "D" either, so it shows no countdown.
    if (!record.has("D")) {
        return "";
    }
    const int64_t days = recordValue(record, "D");
    // From one day on only the days show. Below that, 1 hour and 30 minutes read 01:30 before the
    // label.
    if (days > 0) {
        return std::to_string(days) + " " + commonLabel("Days");
    }
    if (days == 0) {
        return padTwo(recordValue(record, "H")) + ":" + padTwo(recordValue(record, "M")) + " " + commonLabel("hrs");
    }
    return "";
}

std::string DateFormat::getUTCDateISO8601String()
{
    // Takes the device's clock in UTC, without the server-time offset.
    return CivilTime::fromTicks(utcNowTicks()).toServerTime();
}

// The device's local time, also without the server-time offset that serverNowTicks adds.
CivilTime DateFormat::localNow()
{
    return CivilTime::fromTicks(utcNowTicks() + offsetTicks());
}

std::string DateFormat::getLocalTimestamp()
{
    const CivilTime local = localNow();
    std::string text = std::to_string(local.year);
    // Each part takes two digits, so 5 March 2024, 09:08:07 gives 20240305090807, and such texts
    // sort in the order of time.
    for (int32_t part : {local.month, local.day, local.hour, local.minute, local.second}) {
        text += addZero(part);
    }
    return text;
}
