// The dealer's fast-fold pool: joining and entering, the move to a new table on a fold and after
// a hand played out, what a moved player takes along, and the pool's rules.
#include "localnet/dealer/Dealer.h"
#include "localnet/dealer/FastFoldPool.h"

#include "tests/localnet/DealerFixture.h"

#include <gtest/gtest.h>

#include <set>

namespace localnet::dealer {
namespace {

using engine::Json;
using test::RecordingLink;
using test::selection;

FastFoldPoolRules sixSeatPool()
{
    FastFoldPoolRules pool;
    pool.table = test::sixSeats();
    pool.table.gameNumber = 900;
    pool.table.tableNumber = 1;
    pool.table.title = "Fleetor Mistvale";
    pool.table.minBuyIn = 4000;
    pool.table.handPause = 3;
    pool.players = {"Ava", "Bram", "Cato", "Dita", "Elin", "Fenn", "Gus", "Hale", "Iris", "Juno", "Kip"};
    return pool;
}

class FastFoldPoolTest : public ::testing::Test {
protected:
    FastFoldPoolTest()
    {
        DealerRules rules;
        rules.fastFoldPools.push_back(sixSeatPool());
        dealer = std::make_unique<Dealer>(rules);
        client.link = link;
        client.id = "ext-1001";
        client.name = "Demo";
        client.nextChannel = &nextChannel;
    }

    void handle(std::string_view type, const Json& payload, int64_t channel = -1)
    {
        Json header = Json::object();
        header.set("type", type);
        if (channel >= 0) {
            header.set("channel", channel);
        }
        Json packet = Json::object();
        packet.set("header", header);
        packet.set("payload", payload);
        ASSERT_TRUE(dealer->handle(clock.now, packet, client)) << type;
    }

    void join(int64_t amount, int64_t entries = 1)
    {
        Json currency = Json::object();
        currency.set("type", "Cash");
        currency.set("value", amount);
        Json request = Json::object();
        request.set("currency", currency);
        request.set("entriesToBeJoin", entries);
        Json payload = Json::object();
        payload.set("gameNumber", 900);
        payload.set("request", request);
        handle("TryJoin", payload);
    }

    void enter(int64_t entryIndex = 1)
    {
        Json payload = Json::object();
        payload.set("gameNumber", 900);
        payload.set("externalId", "ext-1001");
        payload.set("entryIndex", entryIndex);
        handle("Enter", payload, 0);
    }

    // Runs until the player is asked to act; the request's payload.
    Json nextRequest()
    {
        const std::size_t before = link->count("RequestSelection");
        EXPECT_TRUE(clock.runUntil(*dealer, [&] { return link->count("RequestSelection") > before; }));
        return link->last("RequestSelection");
    }

    FastFoldPool& pool() { return *dealer->pool(900); }
    std::size_t tableStates() const { return link->count("TableState"); }

    std::unique_ptr<Dealer> dealer;
    std::shared_ptr<RecordingLink> link = std::make_shared<RecordingLink>();
    DealerClient client;
    int64_t nextChannel = 0;
    test::StepClock clock;
};

TEST_F(FastFoldPoolTest, AJoinedEntryEntersAtATableOfThePoolWithTheAmountItBrought)
{
    join(6000, 2);
    const Json joined = link->last("JoinResult");
    EXPECT_EQ(joined["gameNumber"].asInt(), 900);
    ASSERT_EQ(joined["result"]["entryIndexes"].size(), 2U);
    EXPECT_EQ(joined["result"]["entryIndexes"][0].asInt(), 1);
    EXPECT_EQ(joined["result"]["entryIndexes"][1].asInt(), 2);

    enter(1);
    ASSERT_EQ(tableStates(), 1U);
    const Json state = link->last("TableState");
    EXPECT_EQ(link->packets.back()["header"]["channel"].asInt(), 0);
    EXPECT_EQ(state["gameNumber"].asInt(), 900);
    EXPECT_EQ(state["tableNumber"].asInt(), 1);
    // What a fast-fold snapshot carries: the dealer-button mark and the pool's features.
    EXPECT_EQ(state["dealerSeat"].asInt(-1), 0);
    EXPECT_FALSE(state["features"]["lessThanFullStarted"].asBool(true));
    const int64_t mySeat = state["mySeat"].asInt(-1);
    ASSERT_GE(mySeat, 0);
    ASSERT_EQ(state["sitters"].size(), 6U);
    for (const Json& sitter : state["sitters"].items()) {
        if (sitter["seat"].asInt() == mySeat) {
            EXPECT_EQ(sitter["id"].asString(), "ext-1001");
            EXPECT_EQ(sitter["chip"].asInt(), 6000);
        } else {
            // Opponents bring stacks within the pool's bounds.
            EXPECT_GE(sitter["chip"].asInt(), 4000);
            EXPECT_LE(sitter["chip"].asInt(), 10000);
        }
    }
    EXPECT_EQ(pool().lobbyRow()["displayGroup"][0].asString(), "Zone");
    // The registered-games list shows both entries as a fast-fold registration.
    const Json registered = dealer->registeredGames("ext-1001");
    ASSERT_EQ(registered.size(), 1U);
    EXPECT_EQ(registered[0]["playType"].asString(), "Cash");
    EXPECT_FALSE(registered[0].has("tableNumber"));
    EXPECT_EQ(registered[0]["entryIndexes"].size(), 2U);
    EXPECT_EQ(dealer->registeredGames("ext-2002").size(), 0U);
}

TEST_F(FastFoldPoolTest, AFoldMovesThePlayerAtOnceToANewTableOnTheSameChannel)
{
    join(10000);
    enter();
    const DealerTable* first = pool().tableOf("ext-1001");
    ASSERT_NE(first, nullptr);
    const int64_t firstTable = first->rules().tableNumber;
    std::set<std::string> firstNames;
    for (const Json& sitter : link->last("TableState")["sitters"].items()) {
        firstNames.insert(sitter["name"].asString());
    }

    const Json request = nextRequest();
    const int seat = pool().tableOf("ext-1001")->seatOf("ext-1001");
    const int64_t left = pool().tableOf("ext-1001")->hand()->stack(seat);
    const std::size_t before = link->packets.size();
    handle("Selection", selection("Fold", 0, request["timestamp"].asString()), 0);

    // The fold's result, then the new table's state, before any time passes.
    ASSERT_EQ(tableStates(), 2U);
    EXPECT_EQ(pool().movesOf("ext-1001"), 1);
    std::vector<std::string> after;
    for (std::size_t index = before; index < link->packets.size(); ++index) {
        after.push_back(link->packets[index]["header"]["type"].asString());
    }
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after.back(), "TableState");
    EXPECT_EQ(link->packets.back()["header"]["channel"].asInt(), 0);
    const Json moved = link->last("TableState");
    EXPECT_NE(moved["tableNumber"].asInt(), firstTable);
    EXPECT_FALSE(moved.has("play"));
    bool othersChanged = false;
    for (const Json& sitter : moved["sitters"].items()) {
        if (sitter["id"].asString() == "ext-1001") {
            EXPECT_EQ(sitter["seat"].asInt(), moved["mySeat"].asInt());
            // What was not in the pot goes along.
            EXPECT_EQ(sitter["chip"].asInt(), left);
        } else {
            othersChanged = othersChanged || firstNames.count(sitter["name"].asString()) == 0;
        }
    }
    EXPECT_TRUE(othersChanged);

    // The new table deals the player in, and its next request answers there: the player acts at
    // the new table.
    const Json nextHand = nextRequest();
    EXPECT_EQ(pool().tableOf("ext-1001")->rules().tableNumber, moved["tableNumber"].asInt());
    handle("Selection", selection("Fold", 0, nextHand["timestamp"].asString()), 0);
    EXPECT_EQ(pool().movesOf("ext-1001"), 2);
    EXPECT_EQ(tableStates(), 3U);
}

TEST_F(FastFoldPoolTest, AHandPlayedToItsEndMovesThePlayerOnceItsResultHasShown)
{
    join(10000);
    enter();
    // The player checks or calls every request of the first hand.
    const DealerTable* first = pool().tableOf("ext-1001");
    while (link->count("HandResult") == 0) {
        const std::size_t requests = link->count("RequestSelection");
        ASSERT_TRUE(clock.runUntil(*dealer, [&] {
            return link->count("HandResult") > 0 || link->count("RequestSelection") > requests;
        }));
        if (link->count("HandResult") > 0) {
            break;
        }
        const Json request = link->last("RequestSelection");
        std::string flag = "Call";
        for (const Json& action : request["actions"].items()) {
            if (action["flag"].asString() == "Check") {
                flag = "Check";
            }
        }
        handle("Selection", selection(flag, 0, request["timestamp"].asString()), 0);
        ASSERT_EQ(pool().tableOf("ext-1001"), first) << "a check or call keeps the player at the table";
    }
    const double resultAt = clock.now;
    const int64_t firstHand = first->handNumber();
    EXPECT_EQ(tableStates(), 1U);
    ASSERT_TRUE(clock.runUntil(*dealer, [&] { return tableStates() == 2U; }));
    // The pool's hand pause lets the result show first, and the old table deals no next hand.
    EXPECT_GE(clock.now - resultAt, 3.0 - 1e-9);
    EXPECT_EQ(link->count("HandStart"), 1U);
    EXPECT_EQ(pool().movesOf("ext-1001"), 1);
    EXPECT_NE(link->last("TableState")["tableNumber"].asInt(), 1);
    // The next table's hands are numbered after the first table's.
    EXPECT_EQ(firstHand, 1);
    ASSERT_TRUE(clock.runUntil(*dealer, [&] { return pool().tableOf("ext-1001")->isHandRunning(); }));
    EXPECT_EQ(pool().tableOf("ext-1001")->handNumber(), 1001);
}

TEST_F(FastFoldPoolTest, OnceTheHandIsOverOnlyTheMoveIsDueEvenWhenTheClockJumpsPastItsEnd)
{
    join(10000);
    enter();
    // The clock moves in long jumps; the player's turns are left to the time-outs, which check or
    // fold. The first hand the player sees to its end is over inside one jump.
    double now = 0;
    while (link->count("HandResult") == 0) {
        now += 10;
        dealer->runDue(now);
        ASSERT_LT(now, 3600);
    }
    const std::size_t states = tableStates();
    const std::optional<double> due = dealer->nextDue();
    ASSERT_TRUE(due.has_value());
    // The old table's next hand, due earlier, is not: the move comes after the hand pause.
    EXPECT_GE(*due, now + 3.0 - 1e-9);
    dealer->runDue(*due);
    EXPECT_EQ(tableStates(), states + 1);
}

TEST_F(FastFoldPoolTest, APlayerHoldsAtMostFourEntries)
{
    join(6000, 3);
    join(6000, 2);
    EXPECT_TRUE(link->last("JoinResult").has("failure"));
    join(6000, 1);
    EXPECT_EQ(link->last("JoinResult")["result"]["entryIndexes"][0].asInt(), 4);
    // A fifth entry entered without a join is refused too.
    enter(9);
    EXPECT_EQ(link->last("Error")["context"].asString(), "Enter");
    EXPECT_EQ(tableStates(), 0U);
    EXPECT_EQ(dealer->registeredGames("ext-1001")[0]["entryIndexes"].size(), 4U);
}

TEST_F(FastFoldPoolTest, EnteringWithoutJoiningBringsThePoolsBuyInAndLeavingEndsTheEntry)
{
    enter(-1);
    ASSERT_EQ(tableStates(), 1U);
    ASSERT_NE(pool().tableOf("ext-1001"), nullptr);
    EXPECT_EQ(pool().tableOf("ext-1001")->player(pool().tableOf("ext-1001")->seatOf("ext-1001"))->stack, 10000);
    handle("Leave", Json::object(), 0);
    EXPECT_EQ(pool().tableOf("ext-1001"), nullptr);
    const std::size_t packets = link->packets.size();
    clock.advanceTo(*dealer, clock.now + 60);
    EXPECT_EQ(link->packets.size(), packets);
}

TEST(FastFoldPoolRulesTest, APoolIsReadWithItsPlayersAndNeedsAGameNumberOfItsOwn)
{
    const Json read = Json::parse(R"({"fastFoldPools": [{"gameNumber": 900, "seats": 6, "players": ["Ava", "Bram"]}]})");
    const std::optional<DealerRules> rules = readDealerRules(read);
    ASSERT_TRUE(rules.has_value());
    ASSERT_EQ(rules->fastFoldPools.size(), 1U);
    EXPECT_EQ(rules->fastFoldPools[0].players, (std::vector<std::string>{"Ava", "Bram"}));

    for (const char* broken : {
             R"({"tables": [{"gameNumber": 900}], "fastFoldPools": [{"gameNumber": 900}]})",
             R"({"fastFoldPools": [{"gameNumber": 900, "players": [3]}]})",
             R"({"fastFoldPools": [{"gameNumber": 900, "seatOnEnter": false}]})",
         }) {
        std::string error;
        EXPECT_FALSE(readDealerRules(Json::parse(broken), &error).has_value()) << broken;
        EXPECT_FALSE(error.empty()) << broken;
    }
}

} // namespace
} // namespace localnet::dealer
