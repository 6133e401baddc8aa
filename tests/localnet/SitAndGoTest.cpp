// The dealer's sit-and-go: it starts when the last seat is taken, the blinds rise on the clock,
// players are ranked as they bust, and it ends with one player holding every chip and the
// paid places given their prizes.
#include "localnet/dealer/SitAndGo.h"

#include "tests/localnet/DealerFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace localnet::dealer {
namespace {

using engine::Json;

SitAndGoRules turbo(int opponents)
{
    SitAndGoRules rules;
    rules.table = test::sixSeats();
    rules.table.kind = TableKind::SitAndGo;
    rules.table.gameNumber = 300;
    rules.table.wholeChips = true;
    rules.table.buyIn = 150000;
    rules.table.userSeat = -1;
    rules.table.opponents.clear();
    for (int index = 0; index < opponents; ++index) {
        OpponentRules opponent;
        opponent.name = "Player " + std::to_string(index + 1);
        opponent.style = index % 2 == 0 ? OpponentStyle::Loose : OpponentStyle::Steady;
        rules.table.opponents.push_back(opponent);
    }
    for (int64_t big : {2000, 4000, 6000, 10000, 20000, 40000, 80000}) {
        rules.levels.push_back(BlindLevel{big / 2, big, big >= 10000 ? big / 10 : 0});
    }
    rules.levelSeconds = 120;
    rules.prizes = {Json::parse(R"({"type": "Cash", "value": 700})"), Json::parse(R"({"type": "Cash", "value": 300})")};
    rules.table.smallBlind = rules.levels[0].smallBlind;
    rules.table.bigBlind = rules.levels[0].bigBlind;
    return rules;
}

TEST(SitAndGoTest, ASeededSitAndGoEndsWithOneWinnerHoldingEveryChipAndThePrizesPaid)
{
    SitAndGo tournament(turbo(6), 77);
    auto watcher = std::make_shared<test::RecordingLink>();
    tournament.table().enter(0, Entrant{"", "", watcher, 0}, false);
    tournament.start(0);
    test::StepClock clock;
    ASSERT_TRUE(clock.runUntil(tournament, [&] { return tournament.isFinished(); }, 24 * 3600));
    EXPECT_FALSE(tournament.nextDue().has_value() && tournament.table().isOpen());

    // Six places, each once; the winner holds all the chips.
    const std::vector<SitAndGo::Finish>& finishes = tournament.finishes();
    ASSERT_EQ(finishes.size(), 6U);
    std::set<int> places;
    for (const SitAndGo::Finish& finish : finishes) {
        places.insert(finish.rank);
    }
    EXPECT_EQ(places, (std::set<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(finishes.back().rank, 1);
    const DealerTable& table = tournament.table();
    ASSERT_TRUE(table.player(finishes.back().seat).has_value());
    EXPECT_EQ(table.player(finishes.back().seat)->stack, 6 * 150000);
    EXPECT_EQ(table.playersWithChips(), 1);
    EXPECT_EQ(table.chipsOnTable() + table.chipsTakenOut(), table.chipsBroughtIn());

    // The rankings the table heard: every place once, the two paid ones with their prizes.
    std::set<int> ranked;
    for (const Json& packet : watcher->ofType("Rankings")) {
        for (const Json& entry : packet["payload"]["ranks"].items()) {
            const int rank = static_cast<int>(entry["rank"].asInt());
            EXPECT_TRUE(ranked.insert(rank).second) << rank;
            if (rank <= 2) {
                ASSERT_EQ(entry["prizes"].size(), 1U) << entry.dump();
                EXPECT_EQ(entry["prizes"][0]["value"].asInt(), rank == 1 ? 700 : 300);
                EXPECT_EQ(entry["prizes"][0]["type"].asString(), "Cash");
            } else {
                EXPECT_FALSE(entry.has("prizes")) << entry.dump();
            }
        }
    }
    EXPECT_EQ(ranked, places);
    EXPECT_EQ(finishes[finishes.size() - 2].prize["value"].asInt(), 300);
    EXPECT_EQ(watcher->count("GameCompletion"), 1U);
    // Busted seats were emptied.
    EXPECT_EQ(watcher->count("EmptySeat"), 5U);

    // The blinds rose on the clock, one level every two minutes, announced ahead.
    const std::vector<Json> levelUps = watcher->ofType("LevelUp");
    ASSERT_FALSE(levelUps.empty());
    EXPECT_EQ(levelUps[0]["payload"]["level"].asInt(), 2);
    EXPECT_EQ(levelUps[0]["payload"]["bigBlind"].asInt(), 4000);
    EXPECT_EQ(tournament.level(), static_cast<int>(levelUps.size()) + 1);
    EXPECT_GE(clock.now, 120.0 * static_cast<double>(levelUps.size()));
    const Json ready = watcher->ofType("LevelUpReady").front()["payload"];
    EXPECT_EQ(ready["nextLevel"].asInt(), 2);
    EXPECT_EQ(ready["remainedTime"].asInt(), 120);
    // Every amount is whole chips.
    for (const Json& packet : watcher->ofType("SelectionResult")) {
        EXPECT_EQ(packet["payload"]["action"]["chip"].asInt() % 100, 0) << packet.dump();
    }
    // No hand after the end.
    const std::size_t hands = watcher->count("HandStart");
    clock.advanceTo(tournament, clock.now + 3600);
    EXPECT_EQ(watcher->count("HandStart"), hands);
}

TEST(SitAndGoTest, TheClientTakingTheLastSeatStartsItAndSeesTheLevel)
{
    SitAndGo tournament(turbo(5), 5);
    auto client = std::make_shared<test::RecordingLink>();
    EXPECT_FALSE(tournament.hasStarted());
    tournament.enter(0, Entrant{"ext-1001", "Demo", client, 2});
    ASSERT_TRUE(tournament.hasStarted());
    const Json state = client->last("TableState");
    EXPECT_GE(state["mySeat"].asInt(), 0);
    EXPECT_EQ(state["level"]["level"].asInt(), 1);
    EXPECT_EQ(state["level"]["bigBlind"].asInt(), 2000);
    EXPECT_EQ(state["nextLevel"]["bigBlind"].asInt(), 4000);
    EXPECT_EQ(client->last("LevelUpReady")["remainedTime"].asInt(), 120);
    EXPECT_EQ(state["sitters"][0]["chip"].asInt(), 150000);
    test::StepClock clock;
    ASSERT_TRUE(clock.runUntil(tournament, [&] { return client->count("RequestSelection") > 0; }));
    EXPECT_EQ(client->last("HandStart")["isParticipant"].asBool(), true);

    // Gone from the table, the client's hands are folded for it and its seat stays.
    tournament.table().receive(clock.now, *client, 2, "Leave", Json::object());
    const int seat = static_cast<int>(state["mySeat"].asInt());
    ASSERT_TRUE(tournament.table().player(seat).has_value());
    EXPECT_FALSE(tournament.table().player(seat)->sitIn);
    const int hands = tournament.table().handsPlayed();
    clock.runUntil(tournament, [&] { return tournament.table().handsPlayed() > hands + 3; });
    ASSERT_TRUE(tournament.table().player(seat).has_value());
    // Coming back deals the client in again.
    auto again = std::make_shared<test::RecordingLink>();
    tournament.enter(clock.now, Entrant{"ext-1001", "Demo", again, 3});
    EXPECT_EQ(again->last("TableState")["mySeat"].asInt(), seat);
    EXPECT_TRUE(tournament.table().player(seat)->sitIn);

    // The tournament's rows for the lobby and the table's prize list.
    EXPECT_EQ(tournament.gameRow()["playType"].asString(), "SitGo");
    EXPECT_EQ(tournament.gameRow()["gameState"].asString(), "Running");
    EXPECT_EQ(tournament.prizeRows()[1]["places"].asString(), "2");
    EXPECT_EQ(tournament.prizeRows()[1]["prizes"][0]["value"].asInt(), 300);
}

} // namespace
} // namespace localnet::dealer

namespace localnet::dealer {
namespace {

// A mystery-bounty sit-and-go announces its hidden bounties as it starts, deals its first hand only
// once the announcement's time has passed, shows each player's bounty, and pays the next hidden
// bounty for every bust.
TEST(SitAndGoTest, AMysteryBountySitAndGoAnnouncesItsBountiesAndPaysThemForBusts)
{
    SitAndGoRules rules = turbo(5);
    MysteryBountyRules bounty;
    bounty.bountyPool = 90000;
    bounty.announceSeconds = 15;
    bounty.seatBounty = 5000;
    bounty.distribution = Json::parse(R"([{"bounty": 50000, "entries": 1}, {"bounty": 10000, "entries": 4}])");
    rules.mysteryBounty = bounty;
    SitAndGo tournament(rules, 9);
    auto client = std::make_shared<test::RecordingLink>();
    tournament.enter(0, Entrant{"ext-1001", "Demo", client, 2});
    ASSERT_TRUE(tournament.hasStarted());
    const Json announcement = client->last("AnnouncingRandomBounty");
    EXPECT_EQ(announcement["remainedTime"].asInt(), 15);
    EXPECT_EQ(announcement["randomBountyDistribution"].size(), 2U);
    EXPECT_EQ(client->last("TableState")["sitters"][0]["bounty"].asInt(), 5000);
    EXPECT_EQ(tournament.gameRow()["displayGroup"][0].asString(), "RandomBounty");
    EXPECT_EQ(tournament.gameRow()["bountyPool"].asInt(), 90000);

    test::StepClock clock;
    clock.advanceTo(tournament, 14);
    EXPECT_EQ(client->count("HandStart"), 0U);
    ASSERT_TRUE(clock.runUntil(tournament, [&] { return client->count("Bounties") > 0; }, 24 * 3600));
    const Json paid = client->last("Bounties")["bounties"][0];
    EXPECT_EQ(paid["prize"]["type"].asString(), "Cash");
    EXPECT_EQ(paid["prize"]["value"].asInt() % 50000, 0);
    EXPECT_GE(paid["acquiredFrom"].size(), 1U);
    EXPECT_TRUE(tournament.table().player(static_cast<int>(paid["seat"].asInt())).has_value());
    // As the game server sends them: right before the hand's result.
    const std::vector<std::string> order = client->types();
    const auto bounties = std::find(order.begin(), order.end(), "Bounties");
    ASSERT_NE(bounties + 1, order.end());
    EXPECT_EQ(*(bounties + 1), "HandResult");
}

} // namespace
} // namespace localnet::dealer
