// Reading ISO 8601 dates and times with their offsets.
#include "core/CivilTime.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Runs the ISO 8601 reader over two tables: accepted texts, each with its offset and UTC instant,
// and malformed ones that must yield an empty optional. A text without an offset leaves
// offsetMinutes empty. The 120 given to utcTicks then stands in for it, so a local 12:00 comes out
// as 10:00Z.
struct StampCase {
    std::string text;
    bool reads;
    std::optional<int32_t> offsetMinutes;
    // The UTC time it stands for, taking a text without offset as UTC+02:00.
    std::string utc;
};

TEST(CivilTimeTest, Iso8601TextsReadWithTheirOffsets)
{
    const std::vector<StampCase> cases = {
        {"2026-01-02T12:00:00+00:00", true, 0, "2026-01-02T12:00:00Z"},
        {"2026-01-02T12:00:00Z", true, 0, "2026-01-02T12:00:00Z"},
        {"2026-01-02T12:00:00.123+05:30", true, 330, "2026-01-02T06:30:00Z"},
        {"2026-01-02T01:00:00-0300", true, -180, "2026-01-02T04:00:00Z"},
        {"2026-01-02 23:30:00+01", true, 60, "2026-01-02T22:30:00Z"},
        // Without offset: a local time.
        {"2026-01-02T12:00:00", true, std::nullopt, "2026-01-02T10:00:00Z"},
    };
    for (const StampCase& entry : cases) {
        SCOPED_TRACE(entry.text);
        const std::optional<CivilTime::Stamp> stamp = CivilTime::parseIso8601(entry.text);
        // The cases listed all have reads set to true, so getting past this check means the
        // optional holds a value that may be dereferenced below.
        ASSERT_EQ(stamp.has_value(), entry.reads);
        EXPECT_EQ(stamp->offsetMinutes, entry.offsetMinutes);
        // A stated offset wins over the 120: 12:00 at +05:30 less 330 minutes is 06:30Z.
        EXPECT_EQ(CivilTime::fromTicks(stamp->utcTicks(120)).toServerTime(), entry.utc);
    }
}

TEST(CivilTimeTest, MalformedIso8601TextsDoNotRead)
{
    for (const char* text : {"", "2026-01-02", "2026-13-02T12:00:00Z", "2026-02-30T12:00:00Z", "2026-01-02T24:00:00Z",
             "2026-01-02T12:00:00.Z", "2026-01-02T12:00:00+25:00", "2026-01-02T12:00:00+05:61", "2026-01-02T12:00:00 UTC",
             "2026-01-02T12:00:00+5", "2026-01-02X12:00:00Z", "20x6-01-02T12:00:00Z"}) {
        EXPECT_FALSE(CivilTime::parseIso8601(text).has_value()) << text;
    }
}

} // namespace
