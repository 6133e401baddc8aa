// Typed amounts: what reads as a number, cents by rounding and by cutting, comparison against
// cents, and the shortened texts.
#include "core/TypedAmount.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

namespace {

// Checks how typed text becomes a TypedAmount and what the amount gives back. Reading yields an
// optional, empty when the text is not a number; a value keeps its digits beyond the cents, so
// rounding, cutting and comparing each start from the full amount. The tests share no state.
TEST(TypedAmountTest, TurnsTypedTextIntoCentsExactly)
{
    struct Case {
        const char* text;
        int64_t halfEven;
        int64_t truncated;
    };
    // 12.345 is 1234.5 cents, a tie that goes to the even 1234, while 12.355 is 1235.5 and goes up
    // to 1236. 0.1251 lies just above a tie, so it rounds to 13 but cuts to 12.
    const Case cases[] = {
        // Binary fractions would lose a cent on these.
        {"0.29", 29, 29},
        {"1.15", 115, 115},
        {"8.2", 820, 820},
        // Ties go to the even cent.
        {"12.345", 1234, 1234},
        {"12.355", 1236, 1235},
        {"0.125", 12, 12},
        {"0.1251", 13, 12},
        {"0.135", 14, 13},
        {"1,234.56", 123456, 123456},
        {"  -2.5 ", -250, -250},
        {"-0.125", -12, -12},
        {"+.5", 50, 50},
        {"7.", 700, 700},
        {"007", 700, 700},
        {"0", 0, 0},
        // Beyond the 64-bit range an amount saturates.
        {"999999999999999999999", std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::max()},
    };
    for (const Case& row : cases) {
        const std::optional<TypedAmount> amount = TypedAmount::read(row.text);
        // The assert ends the test on an unread text, because the next lines dereference the
        // optional.
        ASSERT_TRUE(amount) << row.text;
        EXPECT_EQ(amount->hundredthsHalfEven(), row.halfEven) << row.text;
        EXPECT_EQ(amount->hundredthsTruncated(), row.truncated) << row.text;
    }
}

TEST(TypedAmountTest, AnythingButANumberIsNone)
{
    // Exponents and hex are refused, and so is a comma after the point, though 1,234.56 is read.
    for (const char* text : {"", " ", ".", "-", "abc", "1.2.3", "1e5", "12a", "1.5,0", "--1", "$5", "0x10"}) {
        EXPECT_FALSE(TypedAmount::read(text)) << text;
    }
}

TEST(TypedAmountTest, ComparesAgainstCentsWithoutRounding)
{
    struct Case {
        const char* text;
        int64_t cents;
        int expected;
    };
    // 100.001 is 10000.1 cents, so it compares as greater although it rounds to 10000. The
    // 21-digit amount also exceeds the 64-bit maximum, which its saturated cents would only equal.
    const Case cases[] = {
        {"100", 10000, 0},
        {"100.001", 10000, 1},
        {"99.999", 10000, -1},
        {"0.01", 1, 0},
        {"-0.01", 0, -1},
        {"-0.01", -1, 0},
        {"-0.011", -1, -1},
        {"-0", 0, 0},
        {"5", -1, 1},
        {"999999999999999999999", std::numeric_limits<int64_t>::max(), 1},
        {"-1", std::numeric_limits<int64_t>::min(), 1},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(TypedAmount::read(row.text)->compareHundredths(row.cents), row.expected) << row.text << " vs " << row.cents;
    }
}

TEST(TypedAmountTest, WritesTheValueShortenedAndPlain)
{
    const TypedAmount amount = *TypedAmount::read("0012.3450");
    EXPECT_EQ(amount.decimalCount(), 3);
    EXPECT_EQ(amount.plainText(), "12.345");
    EXPECT_EQ(amount.truncatedText(2), "12.34");
    EXPECT_EQ(amount.truncatedText(1), "12.3");
    EXPECT_EQ(amount.truncatedText(0), "12");
    EXPECT_EQ(TypedAmount::read("3.10")->truncatedText(2), "3.1");
    // Cutting leaves only zeros, and the minus sign goes with the lost digits.
    EXPECT_EQ(TypedAmount::read("-0.001")->truncatedText(2), "0");
    EXPECT_EQ(TypedAmount::read(".5")->plainText(), "0.5");
    EXPECT_EQ(TypedAmount::read("1,000")->plainText(), "1000");
    EXPECT_FALSE(TypedAmount::read("-0.00")->isNegative());
}

} // namespace
