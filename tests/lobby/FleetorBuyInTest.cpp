// The automatic fast-fold buy-in amount over the player's settings and balances.
#include "core/FormatError.h"
#include "lobby/FleetorBuyIn.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using engine::Json;

// A pool with a 1-dollar big blind and a buy-in of 20 to 100 dollars.
Json pool(const char* limit = "No Limit")
{
    Json row = Json::parse(R"({"gameNumber": 900, "displayGroup": ["Zone"], "smallBlind": 50, "bigBlind": 100,
        "pureMaxStakes": "100", "buyInMethods": {"min": 2000, "max": 10000, "default": 5000}})");
    row.set("betLimitType", limit);
    return row;
}

Json settings(const std::string& buyIn, bool isAutoBuyIn = true)
{
    Json document = Json::object();
    document.set("isAutoBuyIn", isAutoBuyIn);
    document.set("buyIn", Json::parse(buyIn));
    return document;
}

TEST(FleetorBuyInTest, TheRulesChooseAnAmountWithinThePoolsRange)
{
    struct Case {
        const char* buyIn;
        const char* limit;
        int64_t balance;
        std::optional<int64_t> amount;
    };
    const Case cases[] = {
        {R"({"isNLPL": true, "NLPLType": "Max"})", "No Limit", 3000, 3000},
        {R"({"isNLPL": true, "NLPLType": "Max"})", "No Limit", 15000, 10000},
        // Below the minimum the maximum is chosen, which the balance cannot pay.
        {R"({"isNLPL": true, "NLPLType": "Max"})", "No Limit", 1000, 10000},
        {R"({"isNLPL": true, "NLPLType": "Min"})", "Pot Limit", 500, 2000},
        {R"({"isNLPL": true, "NLPLType": "Blinds", "NLPLBlinds": 50})", "No Limit", 8000, 5000},
        {R"({"isNLPL": true, "NLPLType": "Blinds", "NLPLBlinds": 50})", "No Limit", 4000, 4000},
        {R"({"isNLPL": true, "NLPLType": "Blinds", "NLPLBlinds": 150})", "No Limit", 12000, 10000},
        {R"({"isNLPL": true, "NLPLType": "Blinds", "NLPLBlinds": 150})", "No Limit", 6000, 6000},
        // Fewer blinds than the minimum, or no more balance than the minimum: no amount.
        {R"({"isNLPL": true, "NLPLType": "Blinds", "NLPLBlinds": 10})", "No Limit", 8000, std::nullopt},
        {R"({"isNLPL": true, "NLPLType": "Blinds", "NLPLBlinds": 50})", "No Limit", 2000, std::nullopt},
        // The no-limit rule is off: no rule for a no-limit pool.
        {R"({"isNLPL": false, "NLPLType": "Max", "isFixedLimit": true, "FixedLimitBets": 30})", "No Limit", 8000, std::nullopt},
        {R"({"isFixedLimit": true, "FixedLimitBets": 30})", "Fixed Limit", 8000, 3000},
        {R"({"isFixedLimit": true, "FixedLimitBets": 30})", "Fixed Limit", 2500, 2500},
        {R"({"isFixedLimit": true, "FixedLimitBets": 200})", "Fixed Limit", 50000, 10000},
        {R"({"isFixedLimit": false, "FixedLimitBets": 30})", "Fixed Limit", 8000, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FleetorBuyIn::automaticAmount(settings(c.buyIn), pool(c.limit), c.balance), c.amount)
            << c.buyIn << " " << c.limit << " " << c.balance;
    }
}

TEST(FleetorBuyInTest, NothingIsChosenWithoutAutomaticBuyInOrItsRules)
{
    EXPECT_EQ(FleetorBuyIn::automaticAmount(settings(R"({"isNLPL": true, "NLPLType": "Max"})", false), pool(), 5000),
        std::nullopt);
    Json withoutRules = Json::object();
    withoutRules.set("isAutoBuyIn", true);
    EXPECT_EQ(FleetorBuyIn::automaticAmount(withoutRules, pool(), 5000), std::nullopt);
    EXPECT_EQ(FleetorBuyIn::automaticAmount(Json(), pool(), 5000), std::nullopt);
    // A huge number of blinds is held at the range's top instead of overflowing.
    EXPECT_EQ(FleetorBuyIn::automaticAmount(
                  settings(R"({"isNLPL": true, "NLPLType": "Blinds", "NLPLBlinds": 9223372036854775807})"), pool(), 50000),
        10000);
    // A pool without a range cannot take the minimum rule.
    Json noRange = pool();
    noRange.remove("buyInMethods");
    EXPECT_THROW(FleetorBuyIn::automaticAmount(settings(R"({"isNLPL": true, "NLPLType": "Min"})"), noRange, 5000), FormatError);
}

} // namespace
