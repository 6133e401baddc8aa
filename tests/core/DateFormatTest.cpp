// Tests of server times, spans, durations and their texts on a controlled wall clock.
#include "core/DateFormat.h"

#include "CoreFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Json;

// The fixture's clock starts at 2026-01-01T00:00:00Z, a Thursday, in UTC.
class DateFormatTest : public testcore::CoreFixture {};

TEST_F(DateFormatTest, AddZero)
{
    EXPECT_EQ(DateFormat::addZero(7), "07");
    EXPECT_EQ(DateFormat::addZero(0), "00");
    EXPECT_EQ(DateFormat::addZero(10), "10");
}

// The offset is applied before the weekday and date are taken, so 14:07Z at +600 minutes is 00:07
// on the next day and Tue 05 turns into Wed 06.
TEST_F(DateFormatTest, CommonDateStringIsInLocalTime)
{
    struct Case {
        int offsetMinutes;
        std::string text;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {0, "2024-03-05T14:07:09Z", "Tue 05 Mar, 14:07"},
        {540, "2024-03-05T14:07:09Z", "Tue 05 Mar, 23:07"},
        {600, "2024-03-05T14:07:09Z", "Wed 06 Mar, 00:07"},
        {-300, "2024-03-05T02:07:09Z", "Mon 04 Mar, 21:07"},
        {0, "2024-02-29T08:00:00Z", "Thu 29 Feb, 08:00"},
        // Texts of another form read as the earliest time, unshifted.
        {540, "2024-03-05 14:07:09", "Mon 01 Jan, 00:00"},
        {540, "", "Mon 01 Jan, 00:00"},
        {0, "2023-02-29T00:00:00Z", "Mon 01 Jan, 00:00"},
        {0, "2024-03-05T24:00:00Z", "Mon 01 Jan, 00:00"},
    };
    for (const Case& row : cases) {
        // The clock keeps its offset from one row to the next, so each row sets its own.
        wallClock->setTimeZoneOffsetMinutes(row.offsetMinutes);
        EXPECT_EQ(DateFormat::getCommonDateStringForMcAll(row.text), row.expected) << row.text << " at " << row.offsetMinutes;
    }
}

TEST_F(DateFormatTest, DifferencesBetweenServerTimes)
{
    // The result is the second time minus the first, in seconds, and is negative when the second
    // is earlier.
    EXPECT_EQ(DateFormat::getDiffSec("2024-03-05T14:07:09Z", "2024-03-05T14:08:10Z"), 61);
    EXPECT_EQ(DateFormat::getDiffSec("2024-03-05T14:08:10Z", "2024-03-05T14:07:09Z"), -61);
    EXPECT_EQ(DateFormat::getSecForLong("0001-01-01T00:00:00Z"), 0);
    // getSecForLong counts units of 100 nanoseconds from the start of year 1, so 61 seconds are
    // 610,000,000 units.
    EXPECT_EQ(DateFormat::getSecForLong("2024-03-05T14:08:10Z") - DateFormat::getSecForLong("2024-03-05T14:07:09Z"),
        610000000);
    // A text of another form against a real time is far beyond 32 bits; it is clamped.
    EXPECT_EQ(DateFormat::getDiffSec("bad", "2024-03-05T14:07:09Z"), 2147483647);
}

TEST_F(DateFormatTest, SpansToTheServersNow)
{
    // Both results are in milliseconds. This one is now minus the given time;
    // getLongDiffSecFromNow is the given time minus now, so a future time is positive there.
    EXPECT_EQ(DateFormat::getDiffSecToNow("2025-12-31T23:59:00Z"), 60000);
    EXPECT_EQ(DateFormat::getLongDiffSecFromNow("2026-01-01T00:01:30Z"), 90000);
    // The server's clock runs 1.5 s ahead of the device.
    state->diffServerTime = 1500;
    // diffServerTime is in milliseconds and is added to the device's clock, which makes 60000 +
    // 1500 here.
    EXPECT_EQ(DateFormat::getDiffSecToNow("2025-12-31T23:59:00Z"), 61500);
    // 90000 - 1500 leaves 88500, and this method cuts it to whole seconds, unlike the one above.
    EXPECT_EQ(DateFormat::getLongDiffSecFromNow("2026-01-01T00:01:30Z"), 88000);
    state->diffServerTime = 0;
    // Whole seconds only, truncated toward zero.
    wallClock->advanceMillis(500);
    // 89.5 seconds remain and are cut to 89.
    EXPECT_EQ(DateFormat::getLongDiffSecFromNow("2026-01-01T00:01:30Z"), 89000);
    // Half a second in the past is cut to 0, where rounding down would give -1000.
    EXPECT_EQ(DateFormat::getLongDiffSecFromNow("2026-01-01T00:00:00Z"), 0);
    // The time zone shifts both sides alike.
    wallClock->setTimeZoneOffsetMinutes(-480);
    EXPECT_EQ(DateFormat::getLongDiffSecFromNow("2026-01-01T00:01:30Z"), 89000);
    EXPECT_EQ(DateFormat::getLongDiffSecFromNow(""), 0);
    EXPECT_EQ(DateFormat::getLongDiffSecFromNow("soon"), 0);
    // getLongDiffSecFromNow answers 0 for an unreadable text, but this method counts it as year 1,
    // which lies about 63.9 trillion milliseconds back and so beyond the bound.
    EXPECT_LT(DateFormat::getDiffSecFromNow(""), -int64_t{60000000000000});
}

TEST_F(DateFormatTest, NowFollowsTheControlledClock)
{
    // The value is in milliseconds since 1970 in UTC.
    EXPECT_DOUBLE_EQ(DateFormat::newDateGetTime(), 1767225600000.0);
    EXPECT_EQ(DateFormat::getUTCDateISO8601String(), "2026-01-01T00:00:00Z");
    wallClock->setTimeZoneOffsetMinutes(540);
    runner.advance(61.5);
    // The UTC text ignores the zone set above and drops the half second of the 61.5.
    EXPECT_EQ(DateFormat::getUTCDateISO8601String(), "2026-01-01T00:01:01Z");
    // The local timestamp is the device's own time of day, here nine hours east of UTC.
    EXPECT_EQ(DateFormat::getLocalTimestamp(), "20260101090101");
}

TEST_F(DateFormatTest, DiffTimeTexts)
{
    struct Case {
        int64_t span;
        bool startsIn;
        std::string expected;
    };
    // The sign of a span is ignored, and anything under 60000 ms gives the fixed text. From one
    // day on the minutes are left out: 2 days, 3 hours and 5 minutes read "2 days 3 hours ". The
    // space after a day or hour label stays when nothing follows it. startsIn selects the short
    // labels, such as hrs and mins, and each label is singular for a count of 1.
    const std::vector<Case> cases = {
        {59999, false, "Less than a minute"},
        {0, true, "Less than a minute"},
        {60000, false, "1 minute"},
        {60000, true, "1 min"},
        {90061000, false, "1 day 1 hour "},
        {-90061000, false, "1 day 1 hour "},
        {86400000, false, "1 day "},
        {(2 * 86400 + 3 * 3600 + 5 * 60) * int64_t{1000}, false, "2 days 3 hours "},
        {(3 * 3600 + 5 * 60) * int64_t{1000}, false, "3 hours 5 minutes"},
        {(3 * 3600 + 5 * 60) * int64_t{1000}, true, "3 hrs 5 mins"},
        {(3600 + 60) * int64_t{1000}, true, "1 hr 1 min"},
        {7200000, false, "2 hours "},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(DateFormat::getDiffTime(row.span, row.startsIn), row.expected) << row.span;
    }
}

TEST_F(DateFormatTest, SpanRecords)
{
    // A span just short of a minute counts as one minute in this record, while
    // getDiffEachTimeAndSec below reports 0 minutes and 59 seconds for it.
    const Json short_ = DateFormat::getDiffEachTime(59999);
    EXPECT_EQ(short_["days"].asInt(), 0);
    EXPECT_EQ(short_["hours"].asInt(), 0);
    EXPECT_EQ(short_["minutes"].asInt(), 1);
    const Json each = DateFormat::getDiffEachTime(-90061000);
    // 90061000 ms is one day, hour, minute and second. The spare second does not raise the minutes
    // to 2, and the minus sign is dropped.
    EXPECT_EQ(each.dump(), R"({"days":1,"hours":1,"minutes":1})");
    EXPECT_EQ(DateFormat::getDiffEachTimeAndSec(90061000).dump(), R"({"days":1,"hours":1,"minutes":1,"sec":1})");
    EXPECT_EQ(DateFormat::getDiffEachTimeAndSec(59999).dump(), R"({"days":0,"hours":0,"minutes":0,"sec":59})");
    // Minutes are not carried into hours here: 3723 seconds are 62 minutes and 3 seconds.
    // convertSSToMMSS does split off the hour.
    EXPECT_EQ(DateFormat::getDiffEachMinAndSec(3723000).dump(), R"({"minutes":62,"sec":3})");
    EXPECT_EQ(DateFormat::convertSSToMMSS(3725).dump(), R"({"hour":1,"min":2,"sec":5})");
}

TEST_F(DateFormatTest, ClockTextsWithoutSeconds)
{
    struct Case {
        int hour;
        int minutes;
        int sec;
        std::string withoutSec;
        std::string railTable;
    };
    // Any seconds push the minutes up by one, so 0:05:01 reads 6 min. The rail table's text then
    // counts a begun hour as a whole one: 2:05 gives 3 hours and 2:00 stays at 2. The carry comes
    // first, which is why 1:59:30 gives 2 hours and not 3. Under an hour both texts show minutes.
    const std::vector<Case> cases = {
        // A rounded-up 60th minute is carried into the hour.
        {1, 59, 30, "2hour 0min", "2 hours"},
        {0, 59, 30, "1hour 0min", "1 hours"},
        {0, 59, 1, "1hour 0min", "1 hours"},
        {2, 5, 0, "2hour 5min", "3 hours"},
        {2, 0, 0, "2hour 0min", "2 hours"},
        {0, 5, 1, "6min", "6 min"},
        {0, 30, 0, "30min", "30 min"},
        {0, 0, 0, "0min", "0 min"},
    };
    for (const Case& row : cases) {
        Json record = Json::object();
        record.set("hour", row.hour);
        record.set("min", row.minutes);
        record.set("sec", row.sec);
        EXPECT_EQ(DateFormat::timeToStringWithoutSec(record), row.withoutSec) << record.dump();
        EXPECT_EQ(DateFormat::timeToStringWithoutSecForRailTable(record), row.railTable) << record.dump();
    }
}

TEST_F(DateFormatTest, DurationRecords)
{
    struct Case {
        std::string text;
        std::string expected;
    };
    // Seconds are kept, under T, only when the text has no minutes: PT2H15S keeps its 15 and
    // PT2H30M15S loses them. PT45S has T alone, without the other keys. Hours past 24 move into
    // days, so PT30H is 1 day and 6 hours. Weeks, units out of order and a text without any unit
    // give an empty record.
    const std::vector<Case> cases = {
        {"PT0S", R"({"D":0,"H":0,"M":0})"},
        {"PT0D", R"({"D":0,"H":0,"M":0})"},
        {"P1DT2H3M4S", R"({"D":1,"H":2,"M":3})"},
        {"P1DT2H", R"({"D":1,"H":2,"M":0})"},
        {"P1DT30M", R"({"D":1,"H":0,"M":30})"},
        {"PT2H30M15S", R"({"D":0,"H":2,"M":30})"},
        {"PT2H15S", R"({"D":0,"H":2,"M":0,"T":15})"},
        {"PT45M10S", R"({"D":0,"H":0,"M":45})"},
        {"P7D", R"({"D":7,"H":0,"M":0})"},
        {"PT30H", R"({"D":1,"H":6,"M":0})"},
        {"PT45S", R"({"T":45})"},
        // Counts beyond 64 bits are held at the largest one.
        {"P99999999999999999999D", R"({"D":9223372036854775807,"H":0,"M":0})"},
        {"Inf", "{}"},
        {"", "{}"},
        {"PT", "{}"},
        {"P1W", "{}"},
        {"PT5M3H", "{}"},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(DateFormat::getPTValue(row.text).dump(), row.expected) << row.text;
    }
}

TEST_F(DateFormatTest, CountDownTexts)
{
    // Without days the text is hours and minutes, each padded to two digits. With days only the
    // day count is written.
    EXPECT_EQ(DateFormat::getCountDownByPTValue(Json::parse(R"({"D":0,"H":5,"M":3})")), "05:03 hrs");
    EXPECT_EQ(DateFormat::getCountDownByPTValue(Json::parse(R"({"D":0,"H":12,"M":45})")), "12:45 hrs");
    EXPECT_EQ(DateFormat::getCountDownByPTValue(DateFormat::getPTValue("P7D")), "7 Days");
    // This record holds only T, so there is nothing to count down and the text is empty.
    EXPECT_EQ(DateFormat::getCountDownByPTValue(DateFormat::getPTValue("PT45S")), "");
    EXPECT_EQ(DateFormat::getCountDownByPTValue(Json::parse(R"({"D":-1,"H":5,"M":3})")), "");
}

TEST(DateFormatWithoutStateTest, LabelsReadEmptyBeforeTheLanguageIsLoaded)
{
    // No state object exists here, so the label is empty and the number is followed by the two
    // spaces that would surround it.
    EXPECT_EQ(DateFormat::getDiffTime(7200000, false), "2  ");
    // 90 seconds split into 1 minute and 30 seconds, and the seconds raise the minute to 2.
    EXPECT_EQ(DateFormat::timeToStringWithoutSec(DateFormat::convertSSToMMSS(90)), "2");
}

} // namespace
