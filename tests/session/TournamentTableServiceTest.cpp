// Which ticket an entry spends, which staking ticket a re-entry takes, and the kind tests.
#include "session/TournamentTableService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Json;
using Details = TournamentTableService::TicketDetails;

// Tickets by serial: "game", "option", "satellite" and "bound" are bounded (the first three
// with their key), "promo" a promotion ticket, "generic" a generic one; "used" is spent,
// "staking" a staking ticket, "double" bound to a game and a satellite.
Details tickets()
{
    // The serials are the keys of the map and the tests refer to tickets by them, so a changed
    // ticket here shifts the expected results of both ticket tests.
    Details details;
    auto add = [&details](const char* serial, const char* json) { details[serial] = Json::parse(json); };
    add("game", R"({"constraint":"Bounded","state":"Active","boundedGame":5})");
    add("option", R"({"constraint":"Bounded","state":"Active","boundedOption":2})");
    add("satellite", R"({"constraint":"Bounded","state":"Active","boundedSatellite":9})");
    add("bound", R"({"constraint":"Bounded","state":"Active"})");
    add("promo", R"({"constraint":"Promotion","state":"Active"})");
    add("generic", R"({"constraint":"Generic","state":"Active"})");
    add("generic2", R"({"constraint":"Generic","state":"Active"})");
    // Differs from "game" only in its state, so the state alone has to rule it out.
    add("used", R"({"constraint":"Bounded","state":"Used","boundedGame":5})");
    // Active and generic like "generic"; the stakingNumber is what keeps it from being chosen.
    add("staking", R"({"constraint":"Generic","state":"Active","stakingNumber":77})");
    // Fits two classes at once, which lets the array test show that a ticket is listed a single
    // time.
    add("double", R"({"constraint":"Bounded","state":"Active","boundedGame":5,"boundedSatellite":9})");
    return details;
}

// Keeps the order of the serials, which matters because tickets of the same class are taken in
// list order. No serials give an empty array, not null.
Json listOf(const std::vector<std::string>& serials)
{
    Json list = Json::array();
    for (const std::string& serial : serials) {
        list.push(serial);
    }
    return list;
}

// Most rows name the weaker ticket first, so taking the head of the list would fail. Together they
// rank game, option and satellite, then a bounded ticket without a key, then promotion, then
// generic. In the row with "generic2" and "generic" the classes are equal and the earlier one
// wins.
TEST(TournamentTableServiceTest, TheClassOrderNotTheListOrderChoosesTheTicket)
{
    struct Row {
        std::vector<std::string> list;
        // No ticket at all is different from a chosen ticket whose ticketType is empty, as "bound"
        // gives.
        const char* expected; // the chosen {"serial", "ticketType"}, or "" for none
    };
    const Row rows[] = {
        {{"generic", "game"}, R"({"serial":"game","ticketType":"boundedGame"})"},
        {{"satellite", "option"}, R"({"serial":"option","ticketType":"boundedOption"})"},
        {{"promo", "satellite"}, R"({"serial":"satellite","ticketType":"boundedSatellite"})"},
        {{"promo", "bound"}, R"({"serial":"bound","ticketType":""})"},
        {{"generic", "promo"}, R"({"serial":"promo","ticketType":"boundedPromotion"})"},
        {{"generic2", "generic"}, R"({"serial":"generic2","ticketType":"generic"})"},
        // Spent, staking and unknown tickets are never chosen.
        {{"used", "staking", "unknown"}, ""},
        {{}, ""},
    };
    const Details details = tickets();
    for (const Row& row : rows) {
        const std::optional<Json> chosen = TournamentTableService::getPriorityTicket(listOf(row.list), details);
        // The comparison is on the dumped text, so the order of the keys and the compact form
        // count too. The list is printed on failure to identify the row.
        EXPECT_EQ(chosen ? chosen->dump() : std::string(), row.expected) << listOf(row.list).dump();
    }
}

// Of the eight serials "used" and "staking" drop out. "double" and "game" both belong to the game
// class and keep their list order, fourth before sixth; "double" does not come again beside
// "satellite". The rest follow as bound, promo, generic.
TEST(TournamentTableServiceTest, TheTicketArrayFollowsTheClassesAndListsATicketOnceInItsBestClass)
{
    const Details details = tickets();
    EXPECT_EQ(TournamentTableService::getPriorityTicketArray(
                  listOf({"generic", "used", "promo", "double", "bound", "game", "staking", "satellite"}), details),
        (std::vector<std::string>{"double", "game", "satellite", "bound", "promo", "generic"}));
    EXPECT_TRUE(TournamentTableService::getPriorityTicketArray(listOf({"used", "staking"}), details).empty());
}

// A ticket matches when both the staker's name and the offered share agree with the offer. Among
// the matches the first bounded one wins, so 12 is taken and not 13 in the first row; without a
// bounded one the last match wins, so 12 and not 11 in the second. The result is -1 when nothing
// matches or the serial cannot be read as a number.
TEST(TournamentTableServiceTest, AReEntryTakesTheFirstBoundedMatchElseTheLastMatch)
{
    struct Row {
        const char* name;
        const char* stakingTickets; // the game's entry
        int32_t expected;
    };
    const Row rows[] = {
        {"a generic then a bounded match",
            R"({"a":{"stakerExternalName":"ann","offered":"50","serial":11,"constraint":"Generic"},
                "b":{"stakerExternalName":"ann","offered":"50","serial":12,"constraint":"Bounded"},
                "c":{"stakerExternalName":"ann","offered":"50","serial":13,"constraint":"Bounded"}})",
            12},
        {"two generic matches",
            R"({"a":{"stakerExternalName":"ann","offered":"50","serial":11,"constraint":"Generic"},
                "b":{"stakerExternalName":"ann","offered":"50","serial":"12","constraint":"Generic"}})",
            12},
        {"another staker or another share",
            R"({"a":{"stakerExternalName":"bob","offered":"50","serial":11,"constraint":"Bounded"},
                "b":{"stakerExternalName":"ann","offered":"25","serial":12,"constraint":"Bounded"}})",
            -1},
        {"a match without a readable serial", R"({"a":{"stakerExternalName":"ann","offered":"50","serial":"x"}})", -1},
    };
    // The share is the number 50 here and the text "50" in the tickets, so the match must hold
    // across the two forms. Serials likewise occur as numbers and as text.
    const Json offer = Json::parse(R"({"firstStakingTicket":{"stakerExternalName":"ann","offered":50}})");
    for (const Row& row : rows) {
        Details byGame;
        // The map is keyed by the game number written as text, while the call passes it as an
        // integer.
        byGame["7001"] = Json::parse(row.stakingTickets);
        EXPECT_EQ(TournamentTableService::getStakingTicketSerialNumberForReEnter(7001, offer, byGame), row.expected)
            << row.name;
    }
    // The game's tickets may also come as a list.
    Details listed;
    // The bounded ticket stands between two generic ones: 12 shows that a later generic match does
    // not displace it.
    listed["7001"] = Json::parse(R"([{"stakerExternalName":"ann","offered":"50","serial":11,"constraint":"Generic"},
        {"stakerExternalName":"ann","offered":"50","serial":12,"constraint":"Bounded"},
        {"stakerExternalName":"ann","offered":"50","serial":13,"constraint":"Generic"}])");
    EXPECT_EQ(TournamentTableService::getStakingTicketSerialNumberForReEnter(7001, offer, listed), 12);
    Details byGame;
    byGame["7001"] = Json::parse(R"({"a":{"stakerExternalName":"ann","offered":"50","serial":11}})");
    // The ticket fits the offer but belongs to game 7001, so asking for 7002 finds nothing. The
    // next call has the right game but an offer without firstStakingTicket.
    EXPECT_EQ(TournamentTableService::getStakingTicketSerialNumberForReEnter(7002, offer, byGame), -1);
    EXPECT_EQ(TournamentTableService::getStakingTicketSerialNumberForReEnter(7001, Json::object(), byGame), -1);
}

// The display group has to be an array holding the exact word: "ProgressiveKnockoutLite",
// "OnDemandish" and a bare string do not count. The bounty test reads bountyEnable alone, so a
// "RandomBounty" row with the flag false is no bounty tournament, and the text "true" counts as
// true. Missing keys give false throughout.
TEST(TournamentTableServiceTest, TheKindTestsReadWholeWordsOfTheDisplayGroupAndTheBountyFlag)
{
    struct Row {
        const char* row;
        bool pko;
        bool randomBounty;
        bool bounty;
        bool onDemand;
    };
    const Row rows[] = {
        {R"({"displayGroup":["ProgressiveKnockout","OnDemand"],"bountyEnable":true})", true, false, true, true},
        {R"({"displayGroup":["RandomBounty"],"bountyEnable":false})", false, true, false, false},
        {R"({"displayGroup":["ProgressiveKnockoutLite","OnDemandish"],"bountyEnable":"true"})", false, false, true, false},
        {R"({"displayGroup":"ProgressiveKnockout"})", false, false, false, false},
        {R"({})", false, false, false, false},
    };
    for (const Row& row : rows) {
        const Json item = Json::parse(row.row);
        EXPECT_EQ(TournamentTableService::isPko(item), row.pko) << row.row;
        EXPECT_EQ(TournamentTableService::isRandomBounty(item), row.randomBounty) << row.row;
        EXPECT_EQ(TournamentTableService::isBountyTournament(item), row.bounty) << row.row;
        EXPECT_EQ(TournamentTableService::isOndemandTournament(item), row.onDemand) << row.row;
    }
}

} // namespace
