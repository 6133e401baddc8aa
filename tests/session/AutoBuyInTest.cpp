// The amount of an automatic buy-in: the table of preferences, balances and limits.
#include "session/AutoBuyIn.h"

#include "platform/json/Json.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Json;

// One row of the table. The limits and blinds are the same for all rows and are set in the test
// body, so a row varies only the balance, the limit kind and the stored preference.
struct AutoBuyInCase {
    const char* name;
    int64_t balance;
    bool isFixedLimit;
    const char* buyIn;
    AutoBuyIn::Step step;
    // Zero whenever nothing is sent, that is for OpenPopup and Nothing.
    int64_t amount;
};

class AutoBuyInTest : public ::testing::TestWithParam<AutoBuyInCase> {};

// No-limit preferences multiply the big blind: 40 x 200 = 8000 is cut to 6000, 25 x 200 = 5000
// fits, and 5 x 200 = 1000 lies below the minimum and opens the popup. These rows also need a
// balance that reaches the maximum, so 5000 is too little.
TEST_P(AutoBuyInTest, PicksTheAmountOrTheBuyInPopup)
{
    const AutoBuyInCase& row = GetParam();
    AutoBuyIn::Facts facts;
    facts.balance = row.balance;
    facts.displayMin = 2000;
    facts.displayMax = 6000;
    facts.isFixedLimit = row.isFixedLimit;
    facts.bigBlind = 200;
    // Fixed-limit bets are multiplied by this value: 5 x 400 = 2000 is sent with a balance of
    // 2500, while 8 x 400 = 3200 exceeds a balance of 3000 and opens the popup.
    facts.maxStakes = 400;
    facts.requestMin = 2000;
    facts.requestMax = 6000;
    facts.buyIn = Json::parse(row.buyIn);
    const AutoBuyIn::Choice choice = AutoBuyIn::choose(facts);
    EXPECT_EQ(choice.step, row.step);
    EXPECT_EQ(choice.amount, row.amount);
}

// The overflow row multiplies 9000000000000000000 by 200, which does not fit in 64 bits and must
// open the popup instead of wrapping round. The row names become test names, so they have to be
// unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Preferences, AutoBuyInTest,
    ::testing::Values(
        AutoBuyInCase{"FortyBigBlindsAreCutToTheMaximum", 10000, false,
            R"({"isNLPL":true,"NLPLType":"BigBlinds","NLPLBlinds":40})", AutoBuyIn::Step::Send, 6000},
        AutoBuyInCase{"ABalanceBelowTheMaximumOpensThePopup", 5000, false,
            R"({"isNLPL":true,"NLPLType":"BigBlinds","NLPLBlinds":40})", AutoBuyIn::Step::OpenPopup, 0},
        AutoBuyInCase{"TwentyFiveBigBlindsFitBetweenTheLimits", 6000, false,
            R"({"isNLPL":true,"NLPLType":"BigBlinds","NLPLBlinds":"25"})", AutoBuyIn::Step::Send, 5000},
        AutoBuyInCase{"BlindsBelowTheMinimumOpenThePopup", 10000, false,
            R"({"isNLPL":true,"NLPLType":"BigBlinds","NLPLBlinds":5})", AutoBuyIn::Step::OpenPopup, 0},
        AutoBuyInCase{"TheMinimumOfTheRequest", 6000, false, R"({"isNLPL":true,"NLPLType":"Min"})",
            AutoBuyIn::Step::Send, 2000},
        AutoBuyInCase{"TheMaximumOfTheRequest", 6000, false, R"({"isNLPL":true,"NLPLType":"Max"})",
            AutoBuyIn::Step::Send, 6000},
        AutoBuyInCase{"BlindsThatOverflowOpenThePopup", 9000000, false,
            R"({"isNLPL":true,"NLPLType":"BigBlinds","NLPLBlinds":9000000000000000000})", AutoBuyIn::Step::OpenPopup, 0},
        AutoBuyInCase{"FixedLimitBetsNeedOnlyTheMinimum", 2500, true, R"({"isFixedLimit":true,"FixedLimitBets":5})",
            AutoBuyIn::Step::Send, 2000},
        AutoBuyInCase{"FixedLimitBetsBeyondTheBalanceOpenThePopup", 3000, true,
            R"({"isFixedLimit":true,"FixedLimitBets":8})", AutoBuyIn::Step::OpenPopup, 0},
        AutoBuyInCase{"ABalanceBelowTheMinimumOpensThePopup", 1999, true, R"({"isFixedLimit":true})",
            AutoBuyIn::Step::OpenPopup, 0},
        AutoBuyInCase{"NoPreferenceForTheLimitDoesNothing", 9000, true, R"({"isNLPL":true})",
            AutoBuyIn::Step::Nothing, 0}),
    [](const ::testing::TestParamInfo<AutoBuyInCase>& info) { return std::string(info.param.name); });

} // namespace
