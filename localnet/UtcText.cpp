// The local network's way of writing an instant.
#include "localnet/UtcText.h"

#include <cstdio>

namespace localnet {

// Splits the milliseconds into whole days and the seconds within the day, then turns the day count
// into a calendar date by arithmetic alone, without the C library's time functions or the local
// time zone.
std::string utcText(int64_t millis)
{
    // Rounds down rather than towards zero, here and for the days: -1 becomes second -1, day -1
    // and second 86399 of that day, written 1969-12-31T23:59:59Z.
    const int64_t seconds = millis >= 0 ? millis / 1000 : (millis - 999) / 1000;
    int64_t days = seconds >= 0 ? seconds / 86400 : (seconds - 86399) / 86400;
    const int64_t inDay = seconds - days * 86400;
    // The civil date of a day count (proleptic Gregorian).
    days += 719468;
    // An era is 400 years, or 146097 days, counted from 1 March of year 0.
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t dayOfEra = days - era * 146097;
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Years run from March here, so a leap day comes last; January and February are months 10 and
    // 11 and belong to the next calendar year. Day 0 of 1970 gives day of year 306, month index 10
    // and so 1 January.
    const int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    const int64_t day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
    const int64_t month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
    const int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    char text[96];
    std::snprintf(text, sizeof text, "%04lld-%02lld-%02lldT%02lld:%02lld:%02lldZ", static_cast<long long>(year),
        static_cast<long long>(month), static_cast<long long>(day), static_cast<long long>(inDay / 3600),
        static_cast<long long>(inDay / 60 % 60), static_cast<long long>(inDay % 60));
    return text;
}

} // namespace localnet
