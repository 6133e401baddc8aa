// Calendar dates and their tick counts.
#include "core/CivilTime.h"

#include <algorithm>

namespace {

// Days from 1970-01-01 to the date (after H. Hinnant's days_from_civil).
int64_t daysFromCivil(int64_t year, int64_t month, int64_t day)
{
    // Years are counted from March here, so January and February belong to the year before and a
    // leap day is the last day of its year.
    year -= month <= 2 ? 1 : 0;
    // Division truncates toward zero, so negative years are shifted first to round down: year -1
    // falls in era -1, not 0.
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yearOfEra = year - era * 400;
    // With March as month 0, the fraction gives the days before the month: 0 for March, (153 + 2)
    // / 5 = 31 for April, 61 for May.
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

// The inverse of daysFromCivil, with the same eras of 146097 days (400 years) and years that start
// in March.
void civilFromDays(int64_t days, int32_t& year, int32_t& month, int32_t& day)
{
    days += 719468;
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t dayOfEra = days - era * 146097;
    // The corrections take out the leap days, so the last day of an era stays in its last year:
    // day 146096 gives 145999 / 365 = 399.
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t monthPart = (5 * dayOfYear + 2) / 153;
    day = static_cast<int32_t>(dayOfYear - (153 * monthPart + 2) / 5 + 1);
    // Part 0 is March and part 10 is January; the last two parts belong to the next calendar year,
    // which the line below adds.
    month = static_cast<int32_t>(monthPart < 10 ? monthPart + 3 : monthPart - 9);
    year = static_cast<int32_t>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
}

// Days from 0001-01-01 to 1970-01-01.
constexpr int64_t kDaysToUnixEpoch = 719162;

// The caller makes sure that offset + count lies within the text. After a false return, value
// holds only the digits read so far.
bool readDigits(std::string_view text, size_t offset, size_t count, int32_t& value)
{
    value = 0;
    for (size_t index = offset; index < offset + count; ++index) {
        const char c = text[index];
        if (c < '0' || c > '9') {
            return false;
        }
        value = value * 10 + (c - '0');
    }
    return true;
}

void appendPadded(std::string& out, int32_t value, size_t width)
{
    std::string digits = std::to_string(value);
    if (digits.size() < width) {
        out.append(width - digits.size(), '0');
    }
    out += digits;
}

} // namespace

bool CivilTime::isLeapYear(int32_t year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int32_t CivilTime::daysInMonth(int32_t year, int32_t month)
{
    static constexpr int32_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // This check also keeps the table index within its twelve entries.
    if (month < 1 || month > 12) {
        return 0;
    }
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

// The fields are used as they stand, without a validity check. 0001-01-01 00:00:00 gives -719162 +
// 719162 = 0 days and so tick 0.
int64_t CivilTime::ticks() const
{
    const int64_t days = daysFromCivil(year, month, day) + kDaysToUnixEpoch;
    const int64_t seconds = static_cast<int64_t>(hour) * 3600 + static_cast<int64_t>(minute) * 60 + second;
    return days * kTicksPerDay + seconds * kTicksPerSecond;
}

CivilTime CivilTime::fromTicks(int64_t ticks)
{
    ticks = std::clamp<int64_t>(ticks, 0, kMaxTicks);
    const int64_t days = ticks / kTicksPerDay;
    // Fractions of a second are dropped, so ticks() of the result can be lower than the ticks
    // passed in.
    const int64_t seconds = (ticks % kTicksPerDay) / kTicksPerSecond;
    CivilTime time;
    civilFromDays(days - kDaysToUnixEpoch, time.year, time.month, time.day);
    time.hour = static_cast<int32_t>(seconds / 3600);
    time.minute = static_cast<int32_t>((seconds % 3600) / 60);
    time.second = static_cast<int32_t>(seconds % 60);
    return time;
}

int32_t CivilTime::dayOfWeek() const
{
    // 1970-01-01 was a Thursday.
    const int64_t days = daysFromCivil(year, month, day);
    // Adding 7 lifts the negative remainder of days before 1970, and 4 is Thursday: 1969-12-31 is
    // day -1 and gives 10 % 7 = 3, a Wednesday.
    return static_cast<int32_t>(((days % 7) + 7 + 4) % 7);
}

std::optional<CivilTime> CivilTime::parseServerTime(std::string_view text)
{
    // The length is tested first, which makes the fixed positions here and in the digit reads
    // below valid.
    if (text.size() != 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':'
        || text[16] != ':' || text[19] != 'Z') {
        return std::nullopt;
    }
    CivilTime time;
    if (!readDigits(text, 0, 4, time.year) || !readDigits(text, 5, 2, time.month) || !readDigits(text, 8, 2, time.day)
        || !readDigits(text, 11, 2, time.hour) || !readDigits(text, 14, 2, time.minute)
        || !readDigits(text, 17, 2, time.second)) {
        return std::nullopt;
    }
    // The days of the month depend on the year, so 2023-02-29 is refused and 2024-02-29 accepted.
    // A leap second (:60) is refused.
    if (time.year < 1 || time.month < 1 || time.month > 12 || time.day < 1
        || time.day > daysInMonth(time.year, time.month) || time.hour > 23 || time.minute > 59 || time.second > 59) {
        return std::nullopt;
    }
    return time;
}

std::string CivilTime::toServerTime() const
{
    std::string out;
    appendPadded(out, year, 4);
    out += '-';
    appendPadded(out, month, 2);
    out += '-';
    appendPadded(out, day, 2);
    out += 'T';
    appendPadded(out, hour, 2);
    out += ':';
    appendPadded(out, minute, 2);
    out += ':';
    appendPadded(out, second, 2);
    out += 'Z';
    return out;
}

std::optional<CivilTime::Stamp> CivilTime::parseIso8601(std::string_view text)
{
    if (text.size() < 19 || (text[10] != 'T' && text[10] != ' ')) {
        return std::nullopt;
    }
    // The first 19 characters are brought into the server form, so parseServerTime does all the
    // checks of date and time.
    std::string body(text.substr(0, 19));
    body[10] = 'T';
    std::optional<CivilTime> time = parseServerTime(body + "Z");
    if (!time) {
        return std::nullopt;
    }
    Stamp stamp{*time, std::nullopt};
    size_t at = 19;
    if (at < text.size() && text[at] == '.') {
        ++at;
        const size_t digitsFrom = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            ++at;
        }
        // A point needs at least one digit after it.
        if (at == digitsFrom) {
            return std::nullopt;
        }
    }
    const std::string_view zone = text.substr(at);
    if (zone.empty()) {
        return stamp;
    }
    if (zone == "Z" || zone == "z") {
        stamp.offsetMinutes = 0;
        return stamp;
    }
    if (zone[0] != '+' && zone[0] != '-') {
        return std::nullopt;
    }
    int32_t hours = 0;
    int32_t minutes = 0;
    // The lengths include the sign: "+09" has 3 characters, "+0930" has 5 and "+09:30" has 6.
    if (zone.size() == 3) {
        if (!readDigits(zone, 1, 2, hours)) {
            return std::nullopt;
        }
    } else if (zone.size() == 5) {
        if (!readDigits(zone, 1, 2, hours) || !readDigits(zone, 3, 2, minutes)) {
            return std::nullopt;
        }
    } else if (zone.size() == 6 && zone[3] == ':') {
        if (!readDigits(zone, 1, 2, hours) || !readDigits(zone, 4, 2, minutes)) {
            return std::nullopt;
        }
    } else {
        return std::nullopt;
    }
    if (hours > 23 || minutes > 59) {
        return std::nullopt;
    }
    const int32_t offset = hours * 60 + minutes;
    // The sign applies to hours and minutes together: "-03:30" gives -210.
    stamp.offsetMinutes = zone[0] == '-' ? -offset : offset;
    return stamp;
}

