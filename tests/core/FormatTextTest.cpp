// Tests of Format's JSON accessors, server-text conversions, colours and clock records.
#include "core/Format.h"

#include "CoreFixture.h"
#include "core/LanguageText.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

using engine::Json;

TEST(FormatJsonTest, ToStringPrintsWithoutQuotes)
{
    EXPECT_EQ(Format::ToString(Json("abc")), "abc");
    EXPECT_EQ(Format::ToString(Json(12)), "12");
    EXPECT_EQ(Format::ToString(Json(true)), "true");
    EXPECT_EQ(Format::ToString(Json::parse(R"({"a":"b"})")), "{a:b}");
    EXPECT_EQ(Format::ToString(Json::parse(R"(["x",1])")), "[x,1]");
    EXPECT_EQ(Format::ToString(Json()), "null");
    // A text gives its own characters: escapes decoded, double quotes removed.
    EXPECT_EQ(Format::ToString(Json::parse(R"(["a\nb"])")[0]), "a\nb");
    EXPECT_EQ(Format::ToString(Json::parse(R"(["say \"hi\", back\\slash, caf\u00e9"])")[0]),
        "say hi, back\\slash, caf\xC3\xA9");
    // Inside an object or array the printed form keeps its escapes.
    EXPECT_EQ(Format::ToString(Json::parse(R"({"a":"x\ny"})")), "{a:x\\ny}");
}

TEST(FormatJsonTest, LanguageTextsWithLineBreaksAndQuotesReadAsTheirCharacters)
{
    const Json table = Json::parse(R"({"common": {"notice": "Line one\nline \"two\""}})");
    EXPECT_EQ(LanguageText::text(table, "common", "notice"), "Line one\nline two");
}

TEST(FormatJsonTest, ToJsonObjectReadsADocumentEscapedInsideAText)
{
    const Json outer = Json::parse(R"({"data":"{\"seat\":3,\"name\":\"ann\"}"})");
    const Json inner = Format::ToJSONObject(outer["data"].dump());
    EXPECT_EQ(inner["seat"].asInt(), 3);
    EXPECT_EQ(inner["name"].asString(), "ann");
    EXPECT_EQ(Format::ToJSONObject("not json").size(), 0U);
}

TEST(FormatJsonTest, ListLookups)
{
    const Json groups = Json::parse(R"(["Zone","Special"])");
    EXPECT_EQ(Format::getListLength(groups), 2);
    EXPECT_EQ(Format::indexOf(groups, "Special"), 1);
    EXPECT_EQ(Format::indexOf(groups, "LiveEvent"), -1);
    EXPECT_EQ(Format::indexOf(Json::array(), "Zone"), -1);
    const Json numbers = Json::parse(R"(["abc", 4, "7", 9])");
    EXPECT_EQ(Format::indexOf(numbers, 7), 2);
    EXPECT_EQ(Format::indexOf(numbers, 9), 3);
    // A text that is no number is not taken for 0.
    EXPECT_EQ(Format::indexOf(numbers, 0), -1);
    EXPECT_EQ(Format::indexOf(Json(), 1), -1);
}

TEST(FormatTextTest, ReplaceNewLineTakesTheFirstMarkerFound)
{
    struct Case {
        std::string input;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"a<br>b\\nc", "a\nb\\nc"},
        {"a\\r\\nb\\r\\n", "a\nb\n"},
        {"a\\n\\rb", "a\nb"},
        {"a\\nb\\nc", "a\nb\nc"},
        {"a\\tb", "a\tb"},
        {"a\\nb\\tc", "a\nb\\tc"},
        {"plain", "plain"},
        {"", ""},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(Format::replaceNewLine(row.input), row.expected) << row.input;
    }
}

TEST(FormatTextTest, MigrateMsgTurnsSpansIntoRichText)
{
    struct Case {
        const char* name;
        std::string input;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"no span", R"(Say "hi"\nthere)", "Say hi<br>there"},
        {"span without address", R"(Go <span class="lnk">here</span> now)",
            "Go <color=#00B3ED><u>here</u></color> now"},
        {"single-quoted attributes", "Read <span data-link='terms' href='https://a.io/t'>the terms</span>",
            R"(Read <link="https://a.io/t"><color=#00B3ED><u>the terms</u></color></link>)"},
        {"span with address", R"(See <span data-url="https://mistvale.example/help?a=1">help</span>.)",
            R"(See <link="https://mistvale.example/help?a=1"><color=#00B3ED><u>help</u></color></link>.)"},
        {"two spans", R"(<span href=www.a.io>A</span> and <span href=http://b.io/x>B</span>)",
            R"(<link="www.a.io"><color=#00B3ED><u>A</u></color></link> and )"
            R"(<link="http://b.io/x"><color=#00B3ED><u>B</u></color></link>)"},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(Format::MigrateMsg(row.input), row.expected) << row.name;
    }
}

TEST(FormatTextTest, LetterCase)
{
    EXPECT_EQ(Format::CapitalizeString("hELLO"), "Hello");
    EXPECT_EQ(Format::CapitalizeString(""), "");
    EXPECT_EQ(Format::CapitalizeEachWord("NO LIMIT  hold'em"), "No Limit  Hold'em");
    EXPECT_EQ(Format::CapitalizeEachWord("5card omaha h/l"), "5Card Omaha H/L");
    EXPECT_EQ(Format::CapitalizeEachWord("pot-limit"), "Pot-Limit");
    EXPECT_EQ(Format::CapitalizeEachWord(""), "");
}

TEST(FormatTextTest, Colours)
{
    EXPECT_EQ(Format::ParseColor("#ff0000"), engine::Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(Format::ParseColor("#00ff0080").a, 128 / 255.0F);
    EXPECT_EQ(Format::ParseColor("not a colour"), engine::Color(0, 0, 0, 0));
    EXPECT_EQ(Format::ParseColor(""), engine::Color(0, 0, 0, 0));
    const std::array<uint8_t, 4> bytes = Format::ParseColor32("#2E7D6B");
    EXPECT_EQ(bytes, (std::array<uint8_t, 4>{0x2E, 0x7D, 0x6B, 0xFF}));
    EXPECT_EQ(Format::ParseColor32("bogus"), (std::array<uint8_t, 4>{0, 0, 0, 0}));
}

TEST(FormatTextTest, ParsingDataTakesTheLastValueOfTheType)
{
    struct Case {
        std::string type;
        std::string data;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"G", "GOTOLOBBY/ G=123 G=456", "456"},
        {"G", "nothing here", ""},
        {"G", "G= 5", ""},
        // The type matches only itself: "." and "+" are no pattern characters, and a "(" does
        // not break the search.
        {"a.b", "a.b=2 axb=1", "2"},
        {"x+", "xx=1 x+=2", "2"},
        {"(", "(=5", "5"},
        // A value runs to the next blank of any kind and may hold the type again.
        {"G", "G=1\tG=2", "2"},
        {"G", "G=aG=b", "aG=b"},
        {"G", "G= G=7", "7"},
        // A long server text is searched without running out of stack.
        {"G", "G=1 G=" + std::string(1000000, 'x'), std::string(1000000, 'x')},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(Format::ParsingData(row.type, row.data), row.expected) << row.type << " in " << row.data.substr(0, 40);
    }
}

TEST(FormatClockTest, ConvertSecondsCarriesARoundedUpMinute)
{
    struct Case {
        float seconds;
        int hour;
        int minutes;
        int sec;
    };
    const Case cases[] = {
        {3725, 1, 2, 5},
        // 59.2 s rounds up to a whole minute.
        {59.2F, 0, 1, 0},
        {61.5F, 0, 1, 2},
        {119.5F, 0, 2, 0},
        {3599.5F, 1, 0, 0},
        {0, 0, 0, 0},
        // Values beyond any clock are held to the 32-bit range of seconds; NaN is no time.
        {Format::ToFloat(Json("5e41")), 596523, 14, 7},
        {std::numeric_limits<float>::max(), 596523, 14, 7},
        {-std::numeric_limits<float>::infinity(), -596524, -15, -8},
        {std::numeric_limits<float>::quiet_NaN(), 0, 0, 0},
    };
    for (const Case& row : cases) {
        const Json record = Format::ConvertSSToMMSS(row.seconds);
        EXPECT_EQ(record["hour"].asInt(), row.hour) << row.seconds;
        EXPECT_EQ(record["min"].asInt(), row.minutes) << row.seconds;
        EXPECT_EQ(record["sec"].asInt(), row.sec) << row.seconds;
    }
}

class FormatLabelTest : public testcore::CoreFixture {};

TEST_F(FormatLabelTest, TimeToStringWritesThePartsAboveZero)
{
    EXPECT_EQ(Format::TimeToString(Json::parse(R"({"hour":1,"min":0,"sec":5})")), "1 hour 5 sec");
    EXPECT_EQ(Format::TimeToString(Json::parse(R"({"hour":0,"min":12,"sec":30})")), "12 min 30 sec");
    EXPECT_EQ(Format::TimeToString(Json::parse(R"({"min":3})")), "3 min");
    EXPECT_EQ(Format::TimeToString(Json()), "");
    EXPECT_EQ(Format::TimeToString(Json::object()), "");
}

} // namespace
