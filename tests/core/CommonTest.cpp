// Tests of the shared helpers: ordinals, padding, percentages, prize texts, widths, comparison.
#include "core/Common.h"
#include "core/FormatError.h"

#include "CoreFixture.h"
#include "platform/device/DeviceInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Json;

// Checks the shared text, width and comparison helpers, mostly by running tables of inputs against
// expected results. The fixture creates the global state object from which the helpers take the
// profile language and the width thresholds, so tests change that object and call again. It also
// installs a process locale with comma decimals, so results such as "33.33" and "100,000" show
// that the texts do not follow it. One test does without the fixture, to cover the widths when no
// state exists.
class CommonTest : public testcore::CoreFixture {};

TEST_F(CommonTest, OrdinalsFollowTheEnglishRule)
{
    // 11, 12 and 13 take "th" although they end in 1, 2 and 3, and so do 111 and 112, while 21 and
    // 103 follow their last digit.
    const std::vector<std::pair<int, std::string>> cases = {
        {1, "1st"}, {2, "2nd"}, {3, "3rd"}, {4, "4th"}, {11, "11th"}, {12, "12th"}, {13, "13th"}, {21, "21st"},
        {22, "22nd"}, {103, "103rd"}, {111, "111th"}, {112, "112th"}, {0, "0th"}, {-1, "-1th"}};
    for (const auto& [number, expected] : cases) {
        EXPECT_EQ(Common::getOrdinal(number), expected) << number;
    }
    // The language is read on each call: zho drops the ending, and setting eng again brings it
    // back.
    state->profile.set("language", "zho");
    EXPECT_EQ(Common::getOrdinal(21), "21");
    state->profile.set("language", "eng");
    EXPECT_EQ(Common::getOrdinal(21), "21st");
}

TEST_F(CommonTest, PadFillsOnTheLeftByCharacters)
{
    EXPECT_EQ(Common::pad("7", 3, '0'), "007");
    EXPECT_EQ(Common::pad("1234", 3, '0'), "1234");
    // A width below the text's length, even a negative one, returns the text uncut.
    EXPECT_EQ(Common::pad("ab", -1, ' '), "ab");
    // The three bytes form one UTF-8 character, so a width of 2 leaves room for one space;
    // counting bytes would add none.
    EXPECT_EQ(Common::pad("\xE4\xB8\xAD", 2, ' '), " \xE4\xB8\xAD");
}

TEST_F(CommonTest, RatioTextsAsPercentages)
{
    struct Case {
        std::string ratio;
        bool skipZero;
        std::string expected;
    };
    // The two numbers must be separated by a slash with spaces around it, and a text of another
    // shape or a zero divisor gives an empty text. A whole percentage has no decimals even when
    // skipZero is false; the flag matters for 1 / 8, which is 12.50 or, with zeros skipped, 12.5.
    const std::vector<Case> cases = {
        {"1 / 4", false, "25"},
        {"1 / 3", false, "33.33"},
        {"1 / 3", true, "33.33"},
        {"1 / 8", true, "12.5"},
        {"1 / 8", false, "12.50"},
        {"2 / 3", false, "66.67"},
        {"1000 / 1", false, "100,000"},
        {"1/4", false, ""},
        {"1 / 4 / 2", false, ""},
        {"a / 4", false, ""},
        {"1 / 0", false, ""},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(Common::getRationalToPercentage(row.ratio, row.skipZero), row.expected) << row.ratio;
    }
}

TEST_F(CommonTest, PrizeTexts)
{
    struct Case {
        const char* prize;
        const char* mode;
        std::string expected;
    };
    // Cash values are cents and are added up before formatting, so 1000 and 500 become one "$15"
    // and not two parts. The type is matched regardless of case, a value may be a numeric text,
    // and fun mode leaves out the dollar sign. A ticket without a name is written as the bare
    // word.
    const std::vector<Case> cases = {
        {R"([{"type":"cash","value":1000},{"type":"cash","value":500}])", "real", "$15"},
        {R"([{"type":"Cash","value":1000},{"type":"ticket","value":{"name":{"text":"Daily"}}}])", "real",
            "$10 + Ticket(Daily)"},
        {R"({"type":"point","value":50})", "real", "50 pts"},
        {R"({"type":"ticket","value":{}})", "real", "Ticket"},
        {R"({"type":"Tournament Dollars","value":1550})", "real", "15.50TB"},
        {R"({"type":"cash","value":"2500"})", "fun", "25"},
        {R"([{"type":"badge","value":1},{"type":"cash","value":300}])", "real", "$3"},
        {R"([{"type":"badge","value":1},{"type":"point","value":3}])", "real", " + 3 pts"},
        // The sum is kept in 64 bits: two prizes of 2^31 - 1 cents.
        {R"([{"type":"cash","value":2147483647},{"type":"cash","value":2147483647}])", "real", "$42,949,672.94"},
        // A sum past 2^63 cents is held at the largest amount instead of wrapping to a negative one.
        {R"([{"type":"cash","value":9223372036854775807},{"type":"cash","value":1}])", "real",
            "$92,233,720,368,547,758.07"},
        {R"([{"type":"cash","value":-9223372036854775808},{"type":"cash","value":-1}])", "real",
            "$-92,233,720,368,547,758.08 + $-0.01"},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(Common::getPrizes(Json::parse(row.prize), row.mode), row.expected) << row.prize;
    }
    // A prize without a value is an error, not an amount of zero.
    EXPECT_THROW(Common::getPrizes(Json::parse(R"({"type":"cash"})"), "real"), FormatError);
}

TEST_F(CommonTest, TokenTypes)
{
    // The trailing space is part of the result, so a token can be put straight after it.
    EXPECT_EQ(Common::getOauthTokenType(true), "Legacy ");
    EXPECT_EQ(Common::getOauthTokenType(false), "Bearer ");
}

TEST_F(CommonTest, ReferenceWidthsByScreenShape)
{
    struct Case {
        float width;
        float height;
        float lobby;
        float table;
    };
    // The width depends on height divided by width: 1.33 and 1.5 give 1400, 1.6 and 1.75 give
    // 1000, and 2400 / 1080, about 2.22, gives 800. The table width is 1.25 times the lobby width.
    const Case cases[] = {
        {1536, 2048, 1400, 1750},
        {1000, 1500, 1400, 1750},
        {1200, 1920, 1000, 1250},
        {1000, 1750, 1000, 1250},
        {1080, 2400, 800, 1000},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(Common::getCanvasReferenceWidthFromRate(row.width, row.height), row.lobby) << row.width;
        // The two calls below take no size and read the device's screen, so it must be set first.
        engine.services().device().setScreenSize({static_cast<int>(row.width), static_cast<int>(row.height)});
        EXPECT_EQ(Common::getCanvasReferenceWidth(), row.lobby) << row.width;
        EXPECT_EQ(Common::getCanvasReferenceWidthForGC(), row.table) << row.width;
    }
    // A scene may move the thresholds.
    state->referenceRateForSmallTablet = 2.5F;
    // The rate of 2.22 now lies under the raised threshold of 2.5, so this screen moves from 800
    // to 1000.
    EXPECT_EQ(Common::getCanvasReferenceWidthFromRate(1080, 2400), 1000);
    // Without a size of its own the device's screen counts.
    engine.services().device().setScreenSize({1536, 2048});
    EXPECT_EQ(Common::getCanvasReferenceWidthFromRate(0, -1), 1400);
}

TEST(CommonWithoutStateTest, ReferenceWidthsUseTheDefaultThresholds)
{
    EXPECT_EQ(Common::getCanvasReferenceWidthFromRate(1200, 1920), 1000);
    EXPECT_EQ(Common::getCanvasReferenceWidthFromRate(1080, 2400), 800);
}

TEST_F(CommonTest, CompareJsonObjects)
{
    const Json stored = Json::parse(R"({"general":{"sound":true,"lang":"eng"},"list":[1,2],"n":5})");
    EXPECT_TRUE(Common::CompareJSONObject(stored, Json::parse(R"({"n":5,"list":[1,2],"general":{"lang":"eng","sound":true}})")));
    EXPECT_TRUE(Common::CompareJSONObject(stored, stored.clone()));
    EXPECT_TRUE(Common::CompareJSONObject(Json::object(), Json::object()));
    // Each text departs from the stored one in one place. One lacks a key and another has an extra
    // nested key, so walking the keys of one side alone would miss a difference. Lists compare in
    // order, object keys do not.
    const std::vector<const char*> different = {
        R"({"general":{"sound":true,"lang":"zho"},"list":[1,2],"n":5})",
        R"({"general":{"sound":true,"lang":"eng"},"list":[2,1],"n":5})",
        R"({"general":{"sound":true,"lang":"eng"},"list":[1,2],"m":5})",
        R"({"general":{"sound":true,"lang":"eng"},"list":[1,2]})",
        R"({"general":"sound","list":[1,2],"n":5})",
        R"({"general":{"sound":true,"lang":"eng","extra":1},"list":[1,2],"n":5})",
    };
    for (const char* text : different) {
        EXPECT_FALSE(Common::CompareJSONObject(stored, Json::parse(text))) << text;
    }
    EXPECT_FALSE(Common::CompareJSONObject(stored, Json()));
    // Even equal arrays do not match at the top level, where both sides have to be objects.
    EXPECT_FALSE(Common::CompareJSONObject(Json::parse("[1]"), Json::parse("[1]")));
}

} // namespace
