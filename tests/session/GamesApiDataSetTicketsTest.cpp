// The ticket and bomb-pot exchanges: bomb-pot information, rail-table tickets, and the owned
// tickets with the games they serve, through the table dispatcher.
#include "table/seats/PlayView.h"
#include "tests/session/TableSceneFixture.h"

namespace sessiontest {
namespace {

// Slot 0 is bound to this channel. Table requests go out on it and their answers are delivered on
// it, while the owned-ticket messages belong to no table and use -1.
constexpr int32_t kServerChannel = 5;

// Each test sends a request through dataSet, plays the server's answer with deliver(), and then
// reads the model of slot 0, the global state, the recorded failures or the popup. Nothing is
// answered unless the test delivers it, so a callback stays pending until then.
class GamesApiDataSetTicketsTest : public TableSceneFixture {
protected:
    GamesApiDataSetTicketsTest()
    {
        bindSlot0(kServerChannel);
        state->langCommonMessage.set("WL-interrupted", "Interrupted.");
        gameModel* table = model(0);
        // Game 100 and table 7 together identify this table. A ticket counts as used here only
        // when both numbers match.
        table->gameNumber = 100;
        table->tableNumber = 7;
        // Rail-table tickets are requested for cash tables only, so with another category the
        // request tests below would send nothing.
        table->category = "cash";
        // Drops whatever the setup sent, so that the counts from sentOf() start at zero.
        bridge.clear();
    }

    // The returned callback holds a reference to the counter. The counter must therefore outlive
    // the pending request, which is why each test declares it before sending.
    std::function<void()> counting(int& calls)
    {
        return [&calls] { ++calls; };
    }

    PlayView* seats() const { return view(0)->playerView(); }
};

// ---- Bomb-pot information ----

TEST_F(GamesApiDataSetTicketsTest, BombPotInformationIsAskedOnTheTablesChannelAndStoredBeforeTheCallback)
{
    int calls = 0;
    dataSet->sendMessage_RequestBombPotInfo(0, [&] {
        ++calls;
        // Checked inside the callback, because a check after deliver() could not tell whether the
        // model was filled before or after the callback ran. The number 6 is kept as the text "6".
        EXPECT_EQ(model(0)->bombPotCountPerHour, "6");
    });
    ASSERT_EQ(sentOf("RequestBombPotInfo").size(), 1U);
    EXPECT_EQ(sentOf("RequestBombPotInfo")[0].channel, kServerChannel);
    EXPECT_TRUE(sentOf("RequestBombPotInfo")[0].payload.isEmpty());
    deliver("BombPotInfo", kServerChannel, Json::parse(R"({"countPerHour":6,"multiplier":3})"));
    EXPECT_EQ(model(0)->bombPotMultiplier, 3);
    // The callback runs once and is dropped.
    deliver("BombPotInfo", kServerChannel, Json::parse(R"({"countPerHour":6,"multiplier":3})"));
    // The second answer finds no callback, so the count stays at 1.
    EXPECT_EQ(calls, 1);
}

TEST_F(GamesApiDataSetTicketsTest, AWatchedTableAsksNoBombPotInformationAndKeepsTheEarlierCallback)
{
    int first = 0;
    int second = 0;
    dataSet->sendMessage_RequestBombPotInfo(0, counting(first));
    // Set between the two requests, so the first is already pending when the second is refused.
    model(0)->isObserved = true;
    dataSet->sendMessage_RequestBombPotInfo(0, counting(second));
    EXPECT_EQ(sentOf("RequestBombPotInfo").size(), 1U);
    // The refused request neither sent a packet nor replaced the callback, so this answer runs the
    // first one. The count per hour arrives as text here and as a number in the test above; both
    // forms occur.
    deliver("BombPotInfo", kServerChannel, Json::parse(R"({"countPerHour":"2","multiplier":2})"));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

TEST_F(GamesApiDataSetTicketsTest, ABombPotFailureGoesToTheFailureHandlerAndDropsTheCallback)
{
    int calls = 0;
    dataSet->sendMessage_RequestBombPotInfo(0, counting(calls));
    deliver("BombPotInfo", kServerChannel, Json::parse(R"({"failure":"713"})"));
    ASSERT_EQ(failures->failures.size(), 1U);
    // The bare code "713" reaches the handler wrapped in an object, under "reason".
    EXPECT_EQ(failures->failures[0].payload["reason"].asString(), "713");
    EXPECT_EQ(failures->failures[0].slot, 0);
    // A good answer after the failure shows that the callback was dropped, not just postponed.
    deliver("BombPotInfo", kServerChannel, Json::parse(R"({"countPerHour":1,"multiplier":2})"));
    EXPECT_EQ(calls, 0);
}

// ---- Rail-table tickets ----

TEST_F(GamesApiDataSetTicketsTest, RailTableTicketsAreAskedOnlyForCashTablesThatArePlayed)
{
    struct Row {
        const char* category;
        bool isObserved;
        bool sends;
    };
    // The last row shows that the category alone is not enough: a cash table that is only watched
    // sends nothing.
    const Row rows[] = {
        {"cash", false, true}, {"rush", false, false}, {"sit-and-go", false, false}, {"cash", true, false}};
    for (const Row& row : rows) {
        // Clears the packets of the row before, so each row counts only its own request.
        bridge.clear();
        model(0)->category = row.category;
        model(0)->isObserved = row.isObserved;
        dataSet->sendMessage_FetchRailTableTickets(0);
        EXPECT_EQ(sentOf("FetchRailTableTickets").size(), row.sends ? 1U : 0U) << row.category << row.isObserved;
    }
}

TEST_F(GamesApiDataSetTicketsTest, ARequestStopsTheRunningWatchAndOneWithoutCallbackKeepsThePendingOne)
{
    int calls = 0;
    // The routine would run for 100 seconds and no frame is run here, so it can only end because
    // the request stops it.
    model(0)->railTableTimer = view(0)->startRoutine([]() -> engine::Routine { co_await engine::WaitSeconds(100); }());
    dataSet->sendMessage_FetchRailTableTickets(0, counting(calls));
    EXPECT_FALSE(model(0)->railTableTimer.isRunning());
    // A request without a callback is still sent, but it must not overwrite the pending one. Two
    // requests and one answer therefore give exactly one call.
    dataSet->sendMessage_FetchRailTableTickets(0);
    EXPECT_EQ(sentOf("FetchRailTableTickets").size(), 2U);
    deliver("FetchRailTableTicketsResult", kServerChannel, Json::parse(R"({"tickets":[]})"));
    EXPECT_EQ(calls, 1);
}

TEST_F(GamesApiDataSetTicketsTest, TheAnswerKeepsTheLatestUseOnThisTableTheEarliestUseAndTheFreeCount)
{
    gameModel* table = model(0);
    table->isRailTableViewUsing = true;
    table->extraChargeTime = 30;
    seats()->setJoinRestriction(true);
    int calls = 0;
    dataSet->sendMessage_FetchRailTableTickets(0, counting(calls));
    // Three tickets match game 100 and table 7, at 10:00, 11:30 and 10:30, out of order, so
    // neither the first nor the last match is the right answer. The 12:00 ticket is later still
    // but belongs to table 8.
    deliver("FetchRailTableTicketsResult", kServerChannel, Json::parse(R"({"tickets":[
        {"usedTime":"2026-01-01T10:00:00Z","usedGameNumber":100,"usedTableNumber":7},
        {"usedTime":"2026-01-01T09:00:00Z","usedGameNumber":300,"usedTableNumber":1},
        {"usedTime":"2026-01-01T11:30:00Z","usedGameNumber":100,"usedTableNumber":7},
        {"usedTime":"2026-01-01T10:30:00Z","usedGameNumber":100,"usedTableNumber":7},
        {"usedTime":"2026-01-01T12:00:00Z","usedGameNumber":100,"usedTableNumber":8},
        {},
        {"serial":4}]})"));
    EXPECT_EQ(table->railTableTickets.size(), 7U);
    EXPECT_EQ(table->railTableUsedTime, "2026-01-01T11:30:00Z");
    // The earliest use is taken over all tickets, whichever table they serve, so the 09:00 ticket
    // of game 300 wins.
    EXPECT_EQ(table->longestUsedGetTime, "2026-01-01T09:00:00Z");
    // A ticket without a used time is free. The empty object and the one with only a serial make
    // 2.
    EXPECT_EQ(table->extraRailTableTicketCnt, 2);
    // A ticket runs on this table, so its watch state stays.
    EXPECT_TRUE(table->isRailTableViewUsing);
    EXPECT_EQ(table->extraChargeTime, 30);
    // The join restriction is lifted by the answer even though the watch state is kept.
    EXPECT_FALSE(seats()->isJoinRestricted());
    EXPECT_EQ(calls, 1);
}

TEST_F(GamesApiDataSetTicketsTest, WithoutATicketUsedOnThisTableTheWatchStateIsCleared)
{
    gameModel* table = model(0);
    // These four fields start with values that differ from the cleared ones, so the checks below
    // can see the reset.
    table->isRailTableViewUsing = true;
    table->isRestrictedJoinTable = true;
    table->extraRailTableViewExpireTime = 90;
    table->extraChargeTime = 30;
    // No request comes first: the answer updates the model even when no callback waits. Its only
    // ticket was used at another game and table, so it gives an earliest use but no use here.
    deliver("FetchRailTableTicketsResult", kServerChannel,
        Json::parse(R"({"tickets":[{"usedTime":"2026-01-01T09:00:00Z","usedGameNumber":300,"usedTableNumber":1}]})"));
    EXPECT_FALSE(table->isRailTableViewUsing);
    EXPECT_FALSE(table->isRestrictedJoinTable);
    // The cleared times become -1, not 0.
    EXPECT_EQ(table->extraRailTableViewExpireTime, -1);
    EXPECT_EQ(table->extraChargeTime, -1);
    EXPECT_EQ(table->longestUsedGetTime, "2026-01-01T09:00:00Z");
    EXPECT_EQ(table->extraRailTableTicketCnt, 0);
    // An answer without tickets holds none.
    deliver("FetchRailTableTicketsResult", kServerChannel, Json::object());
    EXPECT_EQ(table->railTableTickets.size(), 0U);
    // A missing list becomes an empty array, so code that reads the tickets still finds an array
    // and not null.
    EXPECT_TRUE(table->railTableTickets.isArray());
}

TEST_F(GamesApiDataSetTicketsTest, OnlyAFailureBeforeAnyCountShowsTheInterruptedBox)
{
    int calls = 0;
    seats()->setJoinRestriction(true);
    dataSet->sendMessage_FetchRailTableTickets(0, counting(calls));
    deliver("FetchRailTableTicketsResult", kServerChannel, Json::parse(R"({"failure":"500"})"));
    // The first failure sets the count to 0, and the join restriction is lifted as on success.
    // From now on a count is known, which is what keeps the second failure silent.
    EXPECT_EQ(model(0)->extraRailTableTicketCnt, 0);
    EXPECT_FALSE(seats()->isJoinRestricted());
    EXPECT_EQ(popupOf(0)->openCount(), 1);
    EXPECT_EQ(popupOf(0)->shownMessage(), "Interrupted.");
    EXPECT_EQ(popupOf(0)->shownType(), 0);

    dataSet->sendMessage_FetchRailTableTickets(0, counting(calls));
    deliver("FetchRailTableTicketsResult", kServerChannel, Json::parse(R"({"failure":"500"})"));
    EXPECT_EQ(popupOf(0)->openCount(), 1);
    // Both failures dropped their callbacks, so this good answer has none left to run.
    deliver("FetchRailTableTicketsResult", kServerChannel, Json::parse(R"({"tickets":[]})"));
    EXPECT_EQ(calls, 0);
    // Ticket fetch failures are dealt with on the spot and never reach the general failure
    // handler.
    EXPECT_TRUE(failures->failures.empty());
}

// ---- Owned tickets and usable games ----

TEST_F(GamesApiDataSetTicketsTest, OwnedTicketsWithoutAnActiveOneCallBackAtOnceAndLeaveNoStaleSerials)
{
    // Leftovers of an earlier answer. They must go even though the new answer has no active ticket
    // and no second request follows.
    state->useableTicketToDetails["old"] = Json::object();
    state->useableGameToTickets["9"] = Json::parse(R"(["old"])");
    int calls = 0;
    dataSet->sendMessage_OwnedTickets(counting(calls));
    ASSERT_EQ(sentOf("OwnedTickets").size(), 1U);
    EXPECT_EQ(sentOf("OwnedTickets")[0].channel, -1);
    EXPECT_TRUE(sentOf("OwnedTickets")[0].payload.isEmpty());
    // The only ticket is used up, so there are no games to ask for and the callback runs within
    // this answer.
    deliver("OwnedTicketsResult", -1, Json::parse(R"({"tickets":[{"serial":1,"state":"Used"}]})"));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(sentOf("TicketUsableGames").empty());
    EXPECT_TRUE(state->useableTicketToDetails.empty());
    EXPECT_TRUE(state->useableGameToTickets.empty());
}

TEST_F(GamesApiDataSetTicketsTest, ActiveTicketsAskTheirGamesAndTheCallbackWaitsForBothMaps)
{
    int calls = 0;
    dataSet->sendMessage_OwnedTickets([&] {
        ++calls;
        EXPECT_EQ(state->useableGameToTickets.size(), 2U);
    });
    // Only tickets that are active and have a serial go on, so 12 (used) and the one without a
    // serial are skipped. Serial 11 comes as a number and 13 as text; both are sent on as text.
    deliver("OwnedTicketsResult", -1, Json::parse(R"({"tickets":[
        {"serial":11,"state":"Active","constraint":"Generic"},
        {"serial":12,"state":"Used"},
        {"state":"Active"},
        {"serial":"13","state":"Active","constraint":"Bounded","boundedGame":7}]})"));
    // The first answer only fills the ticket details. The callback has to wait for the second
    // answer, which fills the games.
    EXPECT_EQ(calls, 0);
    ASSERT_EQ(sentOf("TicketUsableGames").size(), 1U);
    EXPECT_EQ(sentOf("TicketUsableGames")[0].payload.dump(), R"({"ticketSerialNumbers":["11","13"]})");
    EXPECT_EQ(state->useableTicketToDetails.size(), 2U);
    EXPECT_EQ(state->useableTicketToDetails["13"]["boundedGame"].asInt(), 7);

    // The answer maps tickets to games and the state keeps the reverse. Game 7 is listed twice for
    // ticket 13 but holds it once, and its tickets follow the order of the answer: 13, then 11.
    deliver("TicketUsableGamesResult", -1, Json::parse(R"({"ticketGames":{"13":[7,8,7],"11":[7]}})"));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(state->useableGameToTickets["7"].dump(), R"(["13","11"])");
    EXPECT_EQ(state->useableGameToTickets["8"].dump(), R"(["13"])");
}

TEST_F(GamesApiDataSetTicketsTest, TicketFailuresGoToTheFailureHandlerForTheTableInFront)
{
    // The exchange has two steps, and a failure in either must end it in the same way.
    for (const char* type : {"OwnedTicketsResult", "TicketUsableGamesResult"}) {
        failures->failures.clear();
        // Seeded anew for each type, so the size check below speaks for this round's failure
        // alone.
        state->useableGameToTickets["7"] = Json::parse(R"(["13"])");
        int calls = 0;
        dataSet->sendMessage_OwnedTickets(counting(calls));
        deliver(type, -1, Json::parse(R"({"failure":{"reason":"901","context":"x"}})"));
        ASSERT_EQ(failures->failures.size(), 1U) << type;
        EXPECT_EQ(failures->failures[0].payload["reason"].asString(), "901");
        // Channel -1 names no table, so the failure is given to the slot that is in front.
        EXPECT_EQ(failures->failures[0].slot, tessary->gameChannel);
        // The maps stay as they were and the callback is gone.
        EXPECT_EQ(state->useableGameToTickets.size(), 1U);
        deliver("TicketUsableGamesResult", -1, Json::parse(R"({"ticketGames":{}})"));
        EXPECT_EQ(calls, 0) << type;
    }
}

} // namespace
} // namespace sessiontest
