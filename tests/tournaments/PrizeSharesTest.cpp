// A place's share of the prize pool: the share of a ratio text, its rate text and its amount in
// whole cents, exact for pools beyond what a float holds to the cent.
#include "tournaments/page/PrizeShares.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(PrizeSharesTest, SharesRatesAndAmountsAreExact)
{
    const struct {
        const char* ratio;
        int64_t scaled;
        const char* rate;
        int64_t pool;
        int64_t amount;
    } cases[] = {
        {"1 / 3", 333333, "33.3333%", 100000, 33333},
        {"1 / 2", 500000, "50%", 50000000, 25000000},
        {"1 / 8", 125000, "12.5%", 16777217, 2097152},
        {"2 / 3", 666667, "66.6667%", 3000000000, 2000001000},
        {"1 / 16000000", 0, "0%", 100, 0},
        // Halves of a step go to the even neighbour.
        {"1 / 2000000", 0, "0%", 100, 0},
        {"3 / 2000000", 2, "0.0002%", 100000000, 200},
        {"7/20", 350000, "35%", 123456789, 43209876},
        {"1 / -4", -250000, "-25%", 1000, -250},
        {"0.5 / 2", 250000, "25%", 1000, 250},
    };
    for (const auto& each : cases) {
        const std::optional<int64_t> scaled = PrizeShares::scaledShare(each.ratio);
        ASSERT_TRUE(scaled.has_value()) << each.ratio;
        EXPECT_EQ(*scaled, each.scaled) << each.ratio;
        EXPECT_EQ(PrizeShares::rateText(*scaled), each.rate) << each.ratio;
        EXPECT_EQ(PrizeShares::amountOf(*scaled, each.pool), each.amount) << each.ratio;
    }
    EXPECT_EQ(PrizeShares::amountOf(PrizeShares::kWhole * 2, std::numeric_limits<int64_t>::max()),
        std::numeric_limits<int64_t>::max());
}

TEST(PrizeSharesTest, TextsOfAnotherFormHaveNoShare)
{
    for (const char* ratio : {"", "1", "1 / 0", "a / b", "1 / 2 / 3", "/ 2", "1 /"}) {
        EXPECT_FALSE(PrizeShares::scaledShare(ratio).has_value()) << ratio;
    }
}

} // namespace
