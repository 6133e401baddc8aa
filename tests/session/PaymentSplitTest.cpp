// Sharing a cash price with the player's tournament dollars.
#include "session/PaymentSplit.h"

#include <gtest/gtest.h>

namespace {

TEST(PaymentSplitTest, TournamentDollarsPayWhatTheyCanAndCashTheRestNeverBelowZero)
{
    // 300 dollars against a price of 1000 leave 700 for cash.
    EXPECT_EQ(PaymentSplit::currencies(1000, 300).dump(),
        R"([{"type":"Cash","value":700},{"type":"Tournament Dollars","value":300}])");
    // A part of zero is left out of the list, so 1500 dollars against 1000 leave no cash entry.
    EXPECT_EQ(PaymentSplit::currencies(1000, 1500).dump(), R"([{"type":"Tournament Dollars","value":1000}])");
    EXPECT_EQ(PaymentSplit::currencies(1000, 0).dump(), R"([{"type":"Cash","value":1000}])");
    EXPECT_EQ(PaymentSplit::currencies(1000, -50).dump(), R"([{"type":"Cash","value":1000}])");
    // The parts are read directly here: a negative price makes both zero.
    const PaymentSplit split = PaymentSplit::of(-10, 300);
    EXPECT_EQ(split.cash, 0);
    EXPECT_EQ(split.tournamentDollars, 0);
}

} // namespace
