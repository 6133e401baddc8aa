// Tests of Format's money and number texts and its number readers, under a foreign process locale.
#include "core/Format.h"

#include "CoreFixture.h"
#include "table/scene/GameView.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"
#include "tests/support/TableSceneFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

namespace {

using engine::Json;

// Checks money texts, short forms and number readers while a foreign locale is in force, so each
// expected point and comma must come from Format itself. Most tests pass a table of named calls to
// expectTexts, which runs them and compares the results. Where the currency of a table matters,
// addTable first puts a game view into a slot, and Format is then given that slot number. A slot
// number of -1 stands for no table.
class FormatTest : public testsupport::TableSceneFixture {
protected:
    // Puts a table with the currency into a slot of the client's table scene.
    void addTable(int32_t slot, const std::string& currency)
    {
        // The scene is entered on the first call only, so later tables join the same scene.
        if (scene.tessary == nullptr) {
            enterTableScene();
        }
        scene.tessary->addGameView(slot)->model()->currencyType = currency;
    }

    // As a member it lasts for one test, and its destructor puts the previous locale back for the
    // tests that follow.
    testcore::ScopedForeignLocale foreignLocale;
};

// The call is stored as a function so that it runs in expectTexts, and the name tells the rows
// apart in a failure message.
struct TextCase {
    const char* name;
    std::function<std::string()> format;
    const char* expected;
};

void expectTexts(const std::vector<TextCase>& cases)
{
    // EXPECT lets the loop go on after a mismatch, so one run reports all failing rows.
    for (const TextCase& row : cases) {
        EXPECT_EQ(row.format(), row.expected) << row.name;
    }
}

// Guards the other tests: without the foreign locale in force, their expected texts would prove
// nothing about it. A stream takes the global locale when it is constructed, so this one sees the
// fixture's.
TEST_F(FormatTest, TheForeignLocaleIsReallyInstalled)
{
    std::ostringstream stream;
    stream << 1234.5;
    EXPECT_EQ(stream.str(), "1.234,5");
}

TEST_F(FormatTest, MoneyTextsWithoutTable)
{
    // Amounts are in cents. The flex forms drop the decimals of a whole amount but otherwise write
    // both, so 500000 is $5,000 and 123456 is $1,234.56; the fix forms with cents keep them in
    // either case. The minus sign stands after the dollar sign. The lowest 64-bit value has no
    // positive counterpart in 64 bits, so a formatter that simply negates it would overflow. Play
    // money cuts its cents, 99999 giving 999, and writes a negative amount without dividing it.
    expectTexts({
        {"flex whole", [] { return Format::CentLongFlexFormatWithCent(int64_t{500000}, true, -1); }, "$5,000"},
        {"flex cents", [] { return Format::CentLongFlexFormatWithCent(int64_t{123456}, true, -1); }, "$1,234.56"},
        {"flex large", [] { return Format::CentLongFlexFormatWithCent(int64_t{12345678901}, true, -1); },
            "$123,456,789.01"},
        {"flex negative", [] { return Format::CentLongFlexFormatWithCent(int64_t{-150}, true, -1); }, "$-1.50"},
        {"flex no sign", [] { return Format::CentLongFlexFormatWithCent(int64_t{5}, false, -1); }, "0.05"},
        {"flex 64-bit extreme",
            [] { return Format::CentLongFlexFormatWithCent(std::numeric_limits<int64_t>::min(), false, -1); },
            "-92,233,720,368,547,758.08"},
        {"flex 32-bit", [] { return Format::CentFlexFormatWithCent(int32_t{199900}, true, -1); }, "$1,999"},
        {"fix", [] { return Format::CentFixFormatWithCent(int32_t{500000}, true, -1); }, "$5,000.00"},
        {"fix 64-bit", [] { return Format::CentFixFormatWithCent(int64_t{7}, true, -1); }, "$0.07"},
        {"tournament flexed", [] { return Format::CentToTournamentDollorCurrencyFlexed(250, -1); }, "2.50TB"},
        {"tournament whole", [] { return Format::centToTournamentDollor(int32_t{1500}); }, "15TB"},
        {"tournament grouped", [] { return Format::centToTournamentDollor(int64_t{123456789}); }, "1,234,567.89TB"},
        {"plain cents", [] { return Format::CentFixFormat(int32_t{12345}, true); }, "$123.45"},
        {"plain whole", [] { return Format::CentFixFormat(int32_t{12300}, true); }, "$123"},
        {"plain one decimal", [] { return Format::CentFixFormat(int32_t{12350}, false); }, "123.50"},
        {"plain ungrouped", [] { return Format::CentFixFormat(int64_t{123456789}, false); }, "1234567.89"},
        {"play money", [] { return Format::playMoneyCurrencyFlex(123456); }, "1,234"},
        {"play money small", [] { return Format::playMoneyCurrencyFlex(99999); }, "999"},
        {"play money negative", [] { return Format::playMoneyCurrencyFlex(-500); }, "-500"},
    });
}

TEST_F(FormatTest, TournamentTablesWriteNoDollarSign)
{
    addTable(1, "TOURN");
    addTable(2, "USD");
    // Slots 1 and 2 get the same amount and flags, so only the table's currency can account for
    // the missing dollar sign.
    EXPECT_EQ(Format::CentFixFormatWithCent(int32_t{500000}, true, 1), "5,000.00");
    EXPECT_EQ(Format::CentFixFormatWithCent(int32_t{500000}, true, 2), "$5,000.00");
    EXPECT_EQ(Format::CentLongFlexFormatWithCent(int64_t{500000}, true, 1), "5,000");
    EXPECT_EQ(Format::KeyPadCommmaFormat("1500", true, 1, false), "1,500");
    // A slot without a table, and -1, count as money.
    EXPECT_EQ(Format::CentLongFlexFormatWithCent(int64_t{500000}, true, 3), "$5,000");
    EXPECT_EQ(Format::CentLongFlexFormatWithCent(int64_t{500000}, true, 9), "$5,000");
}

TEST_F(FormatTest, ShortForms)
{
    // The prize form cuts to two decimals and, once a letter is used, drops trailing zeros: 120000
    // cents give 1.2K, while 99950 stays $999.50. The 29-cent row catches a detour through
    // floating point, where 0.29 * 100 falls just below 29 and would be cut to 28. nFormmtter
    // without digits cuts to a whole number, 2.5 million giving 2Mil; with digits it rounds,
    // 12.34567 thousand giving 12.35K.
    expectTexts({
        {"half dollar", [] { return Format::ToDollarFormat(50, 1, true); }, "$0.5"},
        {"negative", [] { return Format::ToDollarFormat(-1234, 1, true); }, "$-12.34"},
        {"zero", [] { return Format::ToDollarFormat(0, 1, false); }, "0"},
        {"level 1", [] { return Format::ToDollarFormat(12345, 1, true); }, "$123.45"},
        {"one dollar", [] { return Format::ToDollarFormat(100, 1, true); }, "$1.00"},
        {"thousand", [] { return Format::ToDollarFormat(100000, 1, false); }, "1.0K"},
        {"thousands cut", [] { return Format::ToDollarFormat(1234567, 1, true); }, "$12.3K"},
        {"millions", [] { return Format::ToDollarFormat(123456789, 1, true); }, "$1.2M"},
        {"just below a million", [] { return Format::ToDollarFormat(99999999, 1, true); }, "$999.9K"},
        {"peta", [] { return Format::ToDollarFormat(int64_t{123456789012345678}, 1, true); }, "$1.2P"},
        {"level too high", [] { return Format::ToDollarFormat(100, 7, true); }, "error"},
        {"prize negative", [] { return Format::ToDollarFormatPrizePoolTrim(-5, true); }, "$0"},
        {"prize cents", [] { return Format::ToDollarFormatPrizePoolTrim(99950, true); }, "$999.50"},
        {"prize whole", [] { return Format::ToDollarFormatPrizePoolTrim(50000, true); }, "$500"},
        {"prize 29 cents", [] { return Format::ToDollarFormatPrizePoolTrim(29, true); }, "$0.29"},
        {"prize 1K", [] { return Format::ToDollarFormatPrizePoolTrim(100000, true); }, "$1K"},
        {"prize K", [] { return Format::ToDollarFormatPrizePoolTrim(123456, true); }, "$1.23K"},
        {"prize K one decimal", [] { return Format::ToDollarFormatPrizePoolTrim(120000, false); }, "1.2K"},
        {"prize M", [] { return Format::ToDollarFormatPrizePoolTrim(123456789, true); }, "$1.23M"},
        {"n too small", [] { return Format::nFormmtter(50, false); }, "ERROR"},
        {"n below scale", [] { return Format::nFormmtter(500000, false); }, "5000"},
        {"n K", [] { return Format::nFormmtter(1500000, false); }, "15K"},
        {"n Mil", [] { return Format::nFormmtter(250000000, false); }, "2Mil"},
        {"n digits", [] { return Format::nFormmtter(1234567, true); }, "12.35K"},
        {"n digits whole", [] { return Format::nFormmtter(1500000, true); }, "15K"},
    });
}

TEST_F(FormatTest, BigBlindsAndKeyPadTexts)
{
    // Chips are divided by the big blind and cut to two decimals without trailing zeros: 1000 /
    // 300 gives 3.33 and 1250 / 100 gives 12.5. A zero blind or negative chips give an empty text.
    // The keypad form works on typed text and groups only the digits before the point, so a single
    // typed decimal stays as it is.
    expectTexts({
        {"bb cut", [] { return Format::FormatChipsAsBigBlinds(1000, 300, true); }, "3.33BB"},
        {"bb half", [] { return Format::FormatChipsAsBigBlinds(1250, 100, true); }, "12.5BB"},
        {"bb whole no suffix", [] { return Format::FormatChipsAsBigBlinds(1200, 100, false); }, "12"},
        {"bb zero blind", [] { return Format::FormatChipsAsBigBlinds(1000, 0, true); }, ""},
        {"bb negative chips", [] { return Format::FormatChipsAsBigBlinds(-1, 100, true); }, ""},
        {"keypad currency", [] { return Format::KeyPadCommmaFormat("1234567.5", true, -1, false); }, "$1,234,567.5"},
        {"keypad bb", [] { return Format::KeyPadCommmaFormat("1234567.5", false, -1, true); }, "1,234,567.5 BB"},
        {"keypad signed", [] { return Format::KeyPadCommmaFormat("-1234", false, -1, false); }, "-1,234"},
        {"keypad short", [] { return Format::KeyPadCommmaFormat("999", false, -1, false); }, "999"},
    });
}

TEST_F(FormatTest, NumberHelpers)
{
    // Only positive amounts are multiplied by 100; a negative one comes back unchanged.
    EXPECT_EQ(Format::dollarToCent(-5), -5);
    EXPECT_EQ(Format::dollarToCent(0), 0);
    EXPECT_EQ(Format::dollarToCent(12), 1200);
    // Beyond 21,474,836 dollars the cents no longer fit 32 bits.
    EXPECT_EQ(Format::dollarToCent(21474837), int64_t{2147483700});
    EXPECT_EQ(Format::dollarToCent(std::numeric_limits<int32_t>::max()), int64_t{214748364700});
    // Cents are cut off, not rounded: 199 is 1 dollar.
    EXPECT_EQ(Format::centToDollar(int32_t{199}), 1);
    // A negative amount is returned undivided here too.
    EXPECT_EQ(Format::centToDollar(int32_t{-250}), -250);
    EXPECT_EQ(Format::centToDollar(int64_t{987654321012}), int64_t{9876543210});
    // appendComma leaves negative numbers ungrouped, and toLocaleStringForENUS groups them.
    // toFlexed writes no decimals for a whole number, pads 123.5 to two and cuts 1.239 to 1.23.
    expectTexts({
        {"comma small", [] { return Format::appendComma(999); }, "999"},
        {"comma negative", [] { return Format::appendComma(-1234); }, "-1234"},
        {"comma grouped", [] { return Format::appendComma(1234567); }, "1,234,567"},
        {"en-US", [] { return Format::toLocaleStringForENUS(-1234567); }, "-1,234,567"},
        {"flexed whole", [] { return Format::toFlexed(123, 2); }, "123"},
        {"flexed padded", [] { return Format::toFlexed(123.5, 2); }, "123.50"},
        {"flexed cut", [] { return Format::toFlexed(1.239, 2); }, "1.23"},
    });
    struct DoubleCase {
        double input;
        double flex;
        double splice;
    };
    // numberFormatFlex cuts to two decimals and gives 0 for a negative input. spliceLastNumber
    // takes one more decimal off, so 3.33 becomes 3.3 and 12.5 becomes 12. It goes downward, which
    // moves negative values away from zero: -1.55 gives -1.6 and -1.5 gives -2.
    const DoubleCase cases[] = {
        {3.3333, 3.33, 3.3},
        {0.29, 0.29, 0.2},
        {12.5, 12.5, 12},
        {7, 7, 7},
        {-1.55, 0, -1.6},
        {-1.5, 0, -2},
        {1.005, 1.0, 1.0},
    };
    for (const DoubleCase& row : cases) {
        EXPECT_DOUBLE_EQ(Format::numberFormatFlex(row.input), row.flex) << row.input;
        EXPECT_DOUBLE_EQ(Format::spliceLastNumber(row.input), row.splice) << row.input;
    }
}

TEST_F(FormatTest, NumberReadersAcceptNumbersAndNumericTexts)
{
    EXPECT_EQ(Format::ToInt(Json(42)), 42);
    EXPECT_EQ(Format::ToInt(Json(" -17 ")), -17);
    EXPECT_EQ(Format::ToInt(Json("+5")), 5);
    // This is 2^53 + 1, which a double cannot hold, so a reader that went through one would return
    // a neighbouring value.
    EXPECT_EQ(Format::ToLong(Json(int64_t{9007199254740993})), int64_t{9007199254740993});
    EXPECT_EQ(Format::ToLong(Json("-9223372036854775808")), std::numeric_limits<int64_t>::min());
    EXPECT_FLOAT_EQ(Format::ToFloat(Json("1,234.5")), 1234.5F);
    EXPECT_FLOAT_EQ(Format::ToFloat(Json(2.5)), 2.5F);
    EXPECT_FLOAT_EQ(Format::ToFloat(Json("1e3")), 1000.0F);
    // Parentheses mean a negative amount, as a trailing minus does below. Grouping commas, a
    // dollar sign and outer spaces are accepted as well.
    EXPECT_DOUBLE_EQ(Format::ToDecimal(Json("(1,234.50)")), -1234.5);
    EXPECT_DOUBLE_EQ(Format::ToDecimal(Json(" $12 ")), 12);
    EXPECT_DOUBLE_EQ(Format::ToDecimal(Json("12-")), -12);
    EXPECT_DOUBLE_EQ(Format::ToDecimal(Json("-2.5e2")), -250);
    EXPECT_TRUE(Format::ToBool(Json(" TRUE ")));
    EXPECT_FALSE(Format::ToBool(Json("False")));
    EXPECT_TRUE(Format::ToBool(Json(true)));
}

TEST_F(FormatTest, MalformedValuesThrowFormatError)
{
    // A null value is an error and does not read as 0.
    EXPECT_THROW(Format::ToInt(Json()), FormatError);
    // A fraction is refused, not cut to 12.
    EXPECT_THROW(Format::ToInt(Json("12.5")), FormatError);
    // This is 2^31, one past the 32-bit range. It throws and is neither wrapped nor clamped, just
    // like 2^63 for ToLong below.
    EXPECT_THROW(Format::ToInt(Json("2147483648")), FormatError);
    EXPECT_THROW(Format::ToInt(Json("")), FormatError);
    EXPECT_THROW(Format::ToLong(Json("12abc")), FormatError);
    EXPECT_THROW(Format::ToLong(Json("9223372036854775808")), FormatError);
    EXPECT_THROW(Format::ToFloat(Json("1.2.3")), FormatError);
    EXPECT_THROW(Format::ToDecimal(Json("--1")), FormatError);
    EXPECT_THROW(Format::ToBool(Json("yes")), FormatError);
    // A number does not count as a bool, not even 1; the readable inputs are bools and the words
    // true and false in any case.
    EXPECT_THROW(Format::ToBool(Json(1)), FormatError);
}

TEST_F(FormatTest, ExponentialTexts)
{
    EXPECT_TRUE(Format::IsExponentialFormat("1e5"));
    EXPECT_TRUE(Format::IsExponentialFormat("2.5E-3"));
    EXPECT_FALSE(Format::IsExponentialFormat("12345"));
    // The text contains an E but no number, so finding the letter alone is not enough.
    EXPECT_FALSE(Format::IsExponentialFormat("Error"));
}

} // namespace
