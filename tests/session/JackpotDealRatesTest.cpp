// Jackpot multipliers and the deal rates turned into prize amounts in exact decimal arithmetic.
#include "session/JackpotDealRates.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using engine::Json;

struct RateCase {
    const char* rates;
    int64_t prize;
    const char* amounts;
    bool isSplit;
};

TEST(JackpotDealRatesTest, SharesKeepTheirWholePartsAndTheFirstTakesTheRoundedFractions)
{
    const RateCase cases[] = {
        // 500.5 + 250.25 + 250.25: the fractions add up to 1, which goes to the first.
        {R"({"1":"1/2","2":"1/4","3":"1/4"})", 1001, R"({"1":"501","2":"250","3":"250"})", false},
        // Thirds never add up to more than the prize.
        {R"({"1":"1/3","2":"1/3","3":"1/3"})", 1000, R"({"1":"334","2":"333","3":"333"})", false},
        {R"({"1":"1/3","2":"1/3","3":"1/3"})", 999, R"({"1":"333","2":"333","3":"333"})", true},
        // Halves round to the even neighbour: 0.5 gives 0, 1.5 gives 2.
        {R"({"1":"1/2","2":"0/1","3":"0/1"})", 1, R"({"1":"0","2":"0","3":"0"})", true},
        {R"({"1":"1/2","2":"1/2","3":"1/2"})", 1, R"({"1":"2","2":"0","3":"0"})", false},
        // Decimal numbers, white space, and a missing third share.
        {R"({"1":" 0.5 / 1 ","2":"1.5/3"})", 1001, R"({"1":"501","2":"500","3":"0"})", false},
        {R"({"1":"0.7/1","2":"0.3/1"})", 1000, R"({"1":"700","2":"300","3":"0"})", false},
        // Texts that are no share count as 0.
        {R"({"1":"1/2","2":"abc","3":"1/0"})", 100, R"({"1":"50","2":"0","3":"0"})", false},
        {R"({"1":"1/2/3","2":"1/2","3":"1-/2"})", 100, R"({"1":"0","2":"50","3":"0"})", false},
    };
    for (const RateCase& row : cases) {
        Json rates = Json::parse(row.rates);
        EXPECT_EQ(JackpotDealRates::toPrizeAmounts(rates, row.prize), row.isSplit) << row.rates;
        EXPECT_EQ(rates.dump(), row.amounts) << row.rates;
    }
}

TEST(JackpotDealRatesTest, LargePrizesAndLongDecimalsStayExact)
{
    Json rates = Json::parse(R"({"1":"1/3","2":"1/3","3":"0.333333333333333333333333333333/1"})");
    JackpotDealRates::toPrizeAmounts(rates, INT64_MAX);
    // 9223372036854775807 / 3 is 3074457345618258602.33...; the three keep the prize whole.
    EXPECT_EQ(rates["2"].asString(), "3074457345618258602");
    EXPECT_EQ(rates["3"].asString(), "3074457345618258602");
    EXPECT_EQ(rates["1"].asString(), "3074457345618258603");
}

TEST(JackpotDealRatesTest, AMultiplierIsTheQuotientOfTwoWholeNumbers)
{
    struct Row {
        const char* text;
        std::optional<int32_t> multiplier;
    };
    const Row rows[] = {
        {"10/1", 10}, {" 25 / 5 ", 5}, {"7/2", 3}, {"5/0", 0}, {"-6/3", -2},
        {"10", std::nullopt}, {"a/b", std::nullopt}, {"1/2/3", std::nullopt}, {"", std::nullopt},
        {"99999999999/1", std::nullopt}, {"-2147483648/-1", std::nullopt},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(JackpotDealRates::multiplierOf(row.text), row.multiplier) << row.text;
    }
}

} // namespace
