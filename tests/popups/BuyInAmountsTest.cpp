// The buy-in sheet's amount rules: the cash and fast-fold ranges with their preselected amounts
// and limit labels, the stack a reduction keeps, and the amount texts.
#include "popups/BuyInAmounts.h"

#include <gtest/gtest.h>

namespace {

// Amounts are in cents. The range runs from the table minimum, or 1 if there is none, to the
// smaller of table maximum and balance.
TEST(BuyInAmountsTest, ACashTableOffersFromOneCentToTheMaximumOrTheBalance)
{
    struct Case {
        const char* what;
        int64_t displayMin, displayMax, userAmount, defaultAmount;
        int64_t min, max, amount, minLabel, maxLabel;
    };
    // With no minimum, a maximum of 2000 and a balance of 500, the range is 1 to 500 and the
    // default 0 is raised to 1. A balance under the minimum empties range and amount, while the
    // labels still show the table's 400 and 2000. With the bounds inverted at 5000 and 2000, a
    // default of 3000 gives 5000 and one of 9000 gives 2000: an amount below the minimum takes the
    // minimum, and only otherwise is it held to the maximum.
    const Case cases[] = {
        {"no minimum", 0, 2000, 500, 0, 1, 500, 1, 1, 500},
        {"balance below the minimum", 400, 2000, 300, 1000, 0, 0, 0, 400, 2000},
        {"default above the range", 2000, 5000, 9000, 10000, 2000, 5000, 5000, 2000, 5000},
        {"default below the range", 2000, 5000, 9000, 100, 2000, 5000, 2000, 2000, 5000},
        {"default inside", 2000, 5000, 9000, 3000, 2000, 5000, 3000, 2000, 5000},
        {"balance caps the maximum", 2000, 10000, 4000, 8000, 2000, 4000, 4000, 2000, 4000},
        {"balance exactly the minimum", 2000, 10000, 2000, 0, 2000, 2000, 2000, 2000, 2000},
        {"no balance", 0, 2000, 0, 0, 0, 0, 0, 0, 2000},
        {"no maximum", 100, 0, 5000, 0, 0, 0, 0, 100, 0},
        {"minimum above the maximum", 5000, 2000, 9000, 3000, 5000, 2000, 5000, 5000, 2000},
        {"minimum above the maximum, default above both", 5000, 2000, 9000, 9000, 5000, 2000, 2000, 5000, 2000},
    };
    for (const Case& row : cases) {
        const BuyInRange range = BuyInAmounts::forCashTable(row.displayMin, row.displayMax, row.userAmount, row.defaultAmount);
        EXPECT_EQ(range.minBalance, row.min) << row.what;
        EXPECT_EQ(range.maxBalance, row.max) << row.what;
        EXPECT_EQ(range.amount, row.amount) << row.what;
        EXPECT_EQ(range.minLabel, row.minLabel) << row.what;
        EXPECT_EQ(range.maxLabel, row.maxLabel) << row.what;
        // No amount fits an inverted range, so even the preselected one has to be refused.
        if (range.minBalance > range.maxBalance) {
            EXPECT_FALSE(range.allows(range.amount, row.userAmount)) << row.what;
        }
    }
}

TEST(BuyInAmountsTest, AFastFoldPoolStartsAtTheBigBlindOrTheMinimumAndPreselectsAtMostTheBalance)
{
    struct Case {
        const char* what;
        int64_t displayMin, displayMax, userAmount, defaultAmount, bblind, previousMax;
        int64_t min, max, amount;
    };
    // The lower bound is the larger of table minimum and big blind: 10 and 50 give 50. The default
    // is capped by the balance, so 2500 becomes 1800, but is not raised to the lower bound: with a
    // bound of 25 a default of 0 stays 0. When both limits are zero the previous maximum of 7000
    // stays, although the balance is 9000.
    const Case cases[] = {
        {"balance below the default", 1000, 5000, 1800, 2500, 0, 0, 1000, 1800, 1800},
        {"default below the balance", 1000, 5000, 9000, 2500, 0, 0, 1000, 5000, 2500},
        {"big blind above the minimum", 10, 5000, 9000, 2500, 50, 0, 50, 5000, 2500},
        {"only a maximum", 0, 5000, 9000, 0, 25, 0, 25, 5000, 0},
        {"no limits keep the maximum", 0, 0, 9000, 0, 0, 7000, 0, 7000, 0},
    };
    for (const Case& row : cases) {
        const BuyInRange range = BuyInAmounts::forFleetor(
            row.displayMin, row.displayMax, row.userAmount, row.defaultAmount, row.bblind, row.previousMax);
        EXPECT_EQ(range.minBalance, row.min) << row.what;
        EXPECT_EQ(range.maxBalance, row.max) << row.what;
        EXPECT_EQ(range.amount, row.amount) << row.what;
        // The labels follow the computed range here, unlike at a cash table, where they can keep
        // the table's limits.
        EXPECT_EQ(range.minLabel, row.min) << row.what;
        EXPECT_EQ(range.maxLabel, row.max) << row.what;
    }
}

TEST(BuyInAmountsTest, AReductionKeepsBetweenTheTableMaximumAndOneCentBelowTheStack)
{
    struct Case {
        const char* typed;
        int64_t kept;
    };
    // A stack of 1,000 at a table whose maximum is 400.
    const Case cases[] = {{"500", 50000}, {"300", 40000}, {"400", 40000}, {"999.99", 99999}, {"1000", 99999},
        {"2,000", 99999}, {"512.349", 51234}, {"-5", 40000}};
    for (const Case& row : cases) {
        // The result of read is dereferenced unchecked, so each typed text in the table must be
        // one that parses. "300" is 30000 cents and is raised to 40000, "1000" equals the stack
        // and drops to 99999, and "512.349" loses its third decimal instead of being rounded.
        EXPECT_EQ(BuyInAmounts::reduceStackValue(*TypedAmount::read(row.typed), 100000, 40000), row.kept) << row.typed;
    }
}

TEST(BuyInAmountsTest, AmountsShowInCurrencyUnitsWithThousandsCommas)
{
    // The flag adds the dollar sign. Cents are left out when they are zero, so 500000 reads
    // "5,000", while wholeUnitsText drops them in any case: 4000099 reads "40,000".
    EXPECT_EQ(BuyInAmounts::amountText(123456, false), "1,234.56");
    EXPECT_EQ(BuyInAmounts::amountText(500000, false), "5,000");
    EXPECT_EQ(BuyInAmounts::amountText(1, true), "$0.01");
    EXPECT_EQ(BuyInAmounts::amountText(99999, false), "999.99");
    EXPECT_EQ(BuyInAmounts::wholeUnitsText(4000099), "40,000");
    // An amount must fit both the range and the balance: 2000 passes with 9000 at hand and fails
    // with 1500. Zero is refused even by an all-zero range.
    EXPECT_TRUE((BuyInRange{1000, 5000, 0, 0, 0}.allows(2000, 9000)));
    EXPECT_FALSE((BuyInRange{1000, 5000, 0, 0, 0}.allows(2000, 1500)));
    EXPECT_FALSE((BuyInRange{0, 0, 0, 0, 0}.allows(0, 9000)));
}

} // namespace
