// Reading the dealer's tables from a scenario: defaults, and the documents that are refused.
#include "localnet/dealer/DealerRules.h"

#include "localnet/Scenario.h"

#include <gtest/gtest.h>

namespace localnet::dealer {
namespace {

using engine::Json;

// Passes JSON documents to readDealerRules, which returns the rules or nothing and then puts the
// reason in the error text. The first test reads a valid document and checks both the values it
// names and the defaults filled in for the rest. The second runs a list of documents, each wrong
// in one way, and looks for a piece of the expected reason. It ends by reading a whole scenario,
// to show that a dealer's refusal also refuses the scenario around it.
TEST(DealerRulesTest, ATableNeedsOnlyItsGameNumberAndSitAndGosGetWholeChips)
{
    std::string error;
    const std::optional<DealerRules> rules = readDealerRules(Json::parse(R"({"seed": 9,
        "tables": [{"gameNumber": 100, "tableNumber": 7, "game": "omaha", "opponents": [{"name": "Ava", "seat": 4, "style": "steady"}]}],
        "sitAndGos": [{"gameNumber": 300, "chip": 300000, "levels": [{"smallBlind": 1000, "bigBlind": 2000}, {"smallBlind": 2000, "bigBlind": 4000, "ante": 500}],
                       "prizes": [{"type": "Cash", "value": 1000}]}]})"),
        &error);
    // The error is printed on failure, and the test must stop because the optional is read from
    // here on.
    ASSERT_TRUE(rules.has_value()) << error;
    EXPECT_EQ(rules->seed, 9U);
    ASSERT_EQ(rules->tables.size(), 1U);
    const TableRules& table = rules->tables[0];
    EXPECT_EQ(table.game, Game::Omaha);
    // Omaha is pot limit unless the table says otherwise.
    EXPECT_EQ(table.limit, Limit::PotLimit);
    // The document leaves out the seats, blinds and buy-in, so these three are defaults.
    EXPECT_EQ(table.seats, 6);
    EXPECT_EQ(table.bigBlind, 100);
    EXPECT_EQ(table.buyIn, 10000);
    EXPECT_FALSE(table.wholeChips);
    ASSERT_EQ(table.opponents.size(), 1U);
    EXPECT_EQ(table.opponents[0].seat, 4);
    EXPECT_EQ(table.opponents[0].style, OpponentStyle::Steady);
    const SitAndGoRules& sitAndGo = rules->sitAndGos[0];
    // The document does not ask for whole chips; being a sit and go is enough.
    EXPECT_TRUE(sitAndGo.table.wholeChips);
    // The entry's "chip" becomes the buy-in, the stack a player starts with.
    EXPECT_EQ(sitAndGo.table.buyIn, 300000);
    // The table starts with the blinds of the first level, 1000/2000.
    EXPECT_EQ(sitAndGo.table.bigBlind, 2000);
    EXPECT_EQ(sitAndGo.levels.size(), 2U);
    EXPECT_EQ(sitAndGo.levels[1].ante, 500);
    // Five opponents unless the document names them.
    EXPECT_EQ(sitAndGo.table.opponents.size(), 5U);
    // The names count betting rounds, so the street before the flop is the first and the river the
    // fourth.
    EXPECT_EQ(roundName(Street::PreFlop), "FirstBet");
    EXPECT_EQ(roundName(Street::River), "FourthBet");
}

// A limit may rest on a default: 7 opponents are too many because a table has 6 seats unless told
// otherwise. A game number must also be unique across tables and sit and gos together, which the
// "listed twice" row shows.
TEST(DealerRulesTest, DocumentsThatCannotBeDealtAreRefusedWithTheReason)
{
    // The reason is a fragment to be found in the message, so the rest of the wording may change.
    struct Case {
        const char* document;
        const char* reason;
    } cases[] = {
        {R"([1])", "dealer is an object"},
        {R"({"tables": [{"tableNumber": 1}]})", "positive gameNumber"},
        {R"({"tables": [{"gameNumber": 1, "game": "stud"}]})", "\"holdem\" or \"omaha\""},
        {R"({"tables": [{"gameNumber": 1, "limit": "fixed"}]})", "\"no\" or \"pot\""},
        {R"({"tables": [{"gameNumber": 1, "seats": 10}]})", "2 to 9 seats"},
        {R"({"tables": [{"gameNumber": 1, "smallBlind": 200, "bigBlind": 100}]})", "blinds"},
        {R"({"tables": [{"gameNumber": 1, "chips": "whole", "smallBlind": 50}]})", "multiples of 100"},
        {R"({"tables": [{"gameNumber": 1, "minBuyIn": 9000, "maxBuyIn": 5000}]})", "minimum not above"},
        {R"({"tables": [{"gameNumber": 1, "timeout": -1}]})", "0 to 3600"},
        {R"({"tables": [{"gameNumber": 1, "opponents": 7}]})", "more opponents than seats"},
        {R"({"tables": [{"gameNumber": 1, "opponents": [{"seat": 2}, {"seat": 2}]}]})", "seat of its own"},
        {R"({"tables": [{"gameNumber": 1, "opponents": [{"style": "wild"}]}]})", "\"steady\" or \"loose\""},
        {R"({"tables": [{"gameNumber": 1}], "sitAndGos": [{"gameNumber": 1}]})", "listed twice"},
        {R"({"sitAndGos": [{"gameNumber": 3, "levels": [{"smallBlind": 150, "bigBlind": 300}]}]})", "multiples of 100"},
        {R"({"sitAndGos": [{"gameNumber": 3, "prizes": [5]}]})", "a prize is an object"},
        {R"({"sitAndGos": [{"gameNumber": 3, "levelSeconds": 0}]})", "levelSeconds"},
        {R"({"sitAndGos": [{"gameNumber": 3, "mysteryBounty": {"bountyPool": 100, "seatBounty": 10}}]})", "randomBountyDistribution"},
        {R"({"sitAndGos": [{"gameNumber": 3, "mysteryBounty": {"bountyPool": 100, "seatBounty": 10,
            "randomBountyDistribution": [{"entries": 2}]}}]})", "\"bounty\" above 0"},
        {R"({"sitAndGos": [{"gameNumber": 3, "mysteryBounty": {"seatBounty": 10, "randomBountyDistribution": [{"bounty": 5}]}}]})",
            "bountyPool"},
    };
    for (const Case& row : cases) {
        // A fresh string for each row, so that a reason left by an earlier document cannot satisfy
        // a later one.
        std::string error;
        EXPECT_FALSE(readDealerRules(Json::parse(row.document), &error).has_value()) << row.document;
        EXPECT_NE(error.find(row.reason), std::string::npos) << row.document << ": " << error;
    }
    // The scenario refuses a dealer it cannot deal, with the same reason.
    std::string error;
    // The same reader is reached through the scenario's gameServer entry; one seat is below the
    // minimum of two.
    EXPECT_FALSE(Scenario::fromJson(Json::parse(R"({"gameServer": {"dealer": {"tables": [{"gameNumber": 1, "seats": 1}]}}})"), &error));
    EXPECT_NE(error.find("2 to 9 seats"), std::string::npos) << error;
}

} // namespace
} // namespace localnet::dealer
