// The table rebuilt from a snapshot: turn timers, pots net of rakes, bets net of dead chips, the
// survivor satellite's discards, last actions, the user's sit state, the table-balance notice,
// the tournament's waiting states in their precedence, the mystery bounties' order, and the
// queue held by the snapshot alone.
#include "packets/GamesApiCo.h"

#include "core/inc_mode.h"
#include "packets/GamesApiTournament.h"
#include "table/scene/tournamentModel.h"
#include "popups/CommonUi.h"
#include "popups/CommonUiSystemWidePopup.h"
#include "platform/ui/Text.h"
#include "table/controls/BookView.h"
#include "table/controls/tableView.h"
#include "table/scene/BoardCardLayer.h"
#include "table/scene/Card.h"
#include "table/scene/ChipAmount.h"
#include "table/seats/PlayerBox.h"
#include "tests/table/SeatedTableFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Json;

// The tournament handlers the rebuild runs, recorded with the payload each got and whether it
// came as a snapshot's part (which owns no turn).
class StatesTournament : public GamesApiTournament {
public:
    // One recorded handler call. The payload is kept as its dumped text, so the tests compare it
    // exactly, with its members in the order the rebuild wrote them.
    struct Call {
        std::string type;
        std::string payload;
        bool isUnfinished;
    };
    std::vector<Call> calls;

    // A turn that is unfinished but not held marks a call made as part of a snapshot; a handler
    // that held the table itself would be recorded as false, and stateCalls() would report it.
    void record(const std::string& type, const TableTurn& turn, const Json& payload)
    {
        calls.push_back({type, payload.dump(), turn.isUnfinished() && !turn.isHeld()});
    }
    // None of these overrides calls the base class, so a waiting state or level-up leaves only its
    // record here: no popup, timer or table change from the real handler can disturb what a test
    // checks afterwards.
    void receiveMessage_Rebuy(TableTurn turn, const Json& payload) override { record("Rebuy", turn, payload); }
    void receiveMessage_BreakTime(TableTurn turn, const Json& payload) override { record("BreakTime", turn, payload); }
    void receiveMessage_BreakTimeReady(TableTurn turn, const Json& payload) override
    {
        record("BreakTimeReady", turn, payload);
    }
    void receiveMessage_AddonBreakTime(TableTurn turn, const Json& payload) override
    {
        record("AddonBreakTime", turn, payload);
    }
    void receiveMessage_EventBreakTime(TableTurn turn, const Json& payload) override
    {
        record("EventBreakTime", turn, payload);
    }
    void receiveMessage_ResumeGameReady(TableTurn turn, const Json& payload) override
    {
        record("ResumeGameReady", turn, payload);
    }
    void receiveMessage_HandForHand(TableTurn turn, const Json& payload) override { record("HandForHand", turn, payload); }
    void receiveMessage_TimeBasedFinishReady(TableTurn turn, const Json& payload) override
    {
        record("TimeBasedFinishReady", turn, payload);
    }
    void receiveMessage_LevelUp(TableTurn turn, const Json& payload) override { record("LevelUp", turn, payload); }
    void receiveMessage_LevelUpReady(TableTurn turn, const Json& payload) override { record("LevelUpReady", turn, payload); }
    void receiveMessage_ManagementSuspendGame(TableTurn turn, const Json& payload) override
    {
        record("ManagementSuspendGame", turn, payload);
    }
    // This handler gets a slot and no turn, so there is nothing to inspect; the flag is set to
    // true to pass the check in stateCalls().
    void receiveMessage_EntranceWait(int32_t /*slot*/, const Json& payload) override
    {
        calls.push_back({"EntranceWait", payload.dump(), true});
    }
};

class GamesApiCoRebuildTest : public testtable::SeatedTableFixture {
protected:
    // The replacement is registered in the constructor because gtest runs it before SetUp(), so it
    // is in place when the base SetUp() runs.
    GamesApiCoRebuildTest() { sceneOptions.replace<GamesApiTournament, StatesTournament>(); }

    void SetUp() override
    {
        SeatedTableFixture::SetUp();
        table()->mode = "real";
    }

    // The cast is valid only because the constructor put StatesTournament in the place of
    // GamesApiTournament; without that replacement it would be undefined behaviour.
    StatesTournament* tournaments() const { return static_cast<StatesTournament*>(GamesApiTournament::gamesApiTournament); }

    // A snapshot of the fixture's table (the user on seat 0, players on 2 and 5) with these
    // members added; the turn comes back after the snapshot's pause.
    void rebuild(const std::string& members)
    {
        Json payload = Json::parse(R"({"tableNumber": 7, "maxSeatCount": 6, "mySeat": 0, "isParticipant": true,
            "sitters": [{"seat": 0, "id": "ext-1001", "name": "me", "chip": 8000, "sitIn": true, "reserved": false},
                        {"seat": 2, "id": "ext-1101", "name": "two", "chip": 9000, "sitIn": true, "reserved": false},
                        {"seat": 5, "id": "ext-1103", "name": "five", "chip": 7000, "sitIn": true, "reserved": false}]})");
        // Added members replace whole top-level members of the same name; nothing is merged deeper
        // down. Passing {"mySeat": -1} turns the user into a watcher, while a "sitters" member
        // would replace all three players.
        const Json added = Json::parse(members);
        for (const auto& [key, value] : added.members()) {
            payload.set(key, value);
        }
        deliver("TableState", kChannel, payload);
        // The longer pause, the one for snapshots with cards, is waited out whether or not the
        // members contain cards. Tests that look at the table during the pause therefore deliver
        // their packets themselves.
        runner.advance(GamesApiCo::kSnapshotWithCardsPause);
        // A failed ASSERT leaves only this function, not the test that called it, so the test's
        // own checks still run after it.
        ASSERT_TRUE(view(0)->delayQueue.empty());
    }

    // Gives each call as its type, a space and its payload, in the order they were made. It does
    // not empty the record: a test that rebuilds several times clears the calls itself, or it
    // would see the earlier ones again.
    std::vector<std::string> stateCalls() const
    {
        std::vector<std::string> found;
        for (const StatesTournament::Call& call : tournaments()->calls) {
            EXPECT_TRUE(call.isUnfinished) << call.type;
            found.push_back(call.type + " " + call.payload);
        }
        return found;
    }
    CommonUiSystemWidePopup* banner() const { return CommonUi::ofChannel<CommonUiSystemWidePopup>(0); }
    BoardCardLayer* board() const { return view(0)->boardCardLayer(); }
};

TEST(GamesApiCoTurnTimer, TheSecondsUsedAreTakenOffButNeverBelowOne)
{
    struct Case {
        int32_t timeout;
        int32_t elapsed;
        int32_t seconds;
    };
    // 20 less 5 gives 15; 20 less 20 gives 0, which is raised to 1. An elapsed time beyond the
    // timeout, 25 of 20, is not taken off at all and the full 20 stay. A timeout of 0 also gives
    // 1.
    for (const Case& turn : {Case{20, 25, 20}, Case{20, 19, 1}, Case{20, 20, 1}, Case{20, 5, 15}, Case{20, 0, 20},
             Case{0, 0, 1}, Case{1, 0, 1}}) {
        EXPECT_EQ(GamesApiCo::turnSecondsLeft(turn.timeout, turn.elapsed), turn.seconds)
            << turn.timeout << "/" << turn.elapsed;
    }
}

TEST_F(GamesApiCoRebuildTest, TheActingSeatsTimerRunsForTheSecondsLeft)
{
    rebuild(R"({"play": {"round": "FirstBet", "elapsedTimeOnTurn": 12,
        "turnSeat": {"seats": [2], "timeout": 20, "status": "TimeBank"}}})");
    EXPECT_EQ(table()->currentSeat, 2);
    EXPECT_TRUE(seats()->isRunningTimer(2));
    EXPECT_EQ(seats()->getTurnSeatStatus(2), "TimeBank");
    // 20 seconds less the 12 used leave 8. The range down to 7 allows for the time rebuild() lets
    // pass before the timer is read.
    EXPECT_LE(seats()->player(2)->time, 8);
    EXPECT_GE(seats()->player(2)->time, 7);
}

TEST_F(GamesApiCoRebuildTest, PotsAreShownLessTheirRakesWithTheRunItMorePotsInTheFirst)
{
    rebuild(R"({"play": {"round": "ThirdBet", "pots": [1000, 500], "potRakes": [50]}})");
    // 1000 + 500 - 50 = 1450. The rake list is shorter than the pot list, and the second pot
    // counts as unraked: its label shows the full 500 cents as $5.
    EXPECT_EQ(table()->totalPot, 1450);
    EXPECT_EQ(table()->potRakes, 50);
    EXPECT_EQ(board()->sidePotLabel(0)->text()->text(), "$5");

    rebuild(R"({"play": {"round": "ThirdBet", "pots": [1000], "potsInRunItMore": [400],
        "potRakes": [20], "potRakesInRunItMore": [10]}})");
    // Both rake lists are taken off the sum of both pot lists: 1000 + 400 - 20 - 10 = 1370, with
    // 30 in rakes.
    EXPECT_EQ(table()->totalPot, 1370);
    EXPECT_EQ(table()->potRakes, 30);
}

TEST_F(GamesApiCoRebuildTest, BetsAreShownLessTheDeadChipsThatGoToTheMainPot)
{
    // Both lists are indexed by seat. Seat 1 bet 300, of which 100 is dead, so 200 stays in front
    // of it; seat 5 lies beyond the end of the dead chips and keeps its 250. The total text counts
    // everything: 200 + 250 + 100 = 550 cents.
    rebuild(R"({"play": {"round": "FirstBet", "deadChips": [0, 100], "betChips": [0, 300, 0, 0, 0, 250]}})");
    EXPECT_EQ(table()->deadPot, 100);
    EXPECT_EQ(seats()->getBetAmount(1), 200);
    EXPECT_EQ(seats()->getBetAmount(5), 250);
    EXPECT_EQ(seats()->getBetAmount(0), 0);
    EXPECT_EQ(board()->totalPotText()->text(), "$5.50");
}

TEST(GamesApiCoDiscards, ADiscardedCardComesFirstAndSwapsTheKeptPairWhenItWasTheSecond)
{
    // One hand: the kept cards, the discarded card under its index, and the expected order as
    // dumped text. Index 2 swaps the kept pair, 0 and 1 leave it as it came. For another player's
    // seat the card in front is hidden as a dash.
    struct Case {
        const char* cards;
        const char* discarded;
        bool isMySeat;
        const char* shown;
    };
    const Case cases[] = {
        {R"(["As", "Kd"])", R"({"2": "Qh"})", false, R"(["-","Kd","As"])"},
        {R"(["As", "Kd"])", R"({"0": "Qh"})", true, R"(["Qh","As","Kd"])"},
        {R"(["As", "Kd"])", R"({"1": "Qh"})", true, R"(["Qh","As","Kd"])"},
        {R"(["As", "Kd"])", R"({"2": "Qh"})", true, R"(["Qh","Kd","As"])"},
        // Nothing discarded, three cards still held, or too few to reorder: shown as they came.
        {R"(["As", "Kd"])", R"({})", true, R"(["As","Kd"])"},
        {R"(["As", "Kd", "2c"])", R"({"0": "Qh"})", true, R"(["As","Kd","2c"])"},
        {R"(["As"])", R"({"2": "Qh"})", true, R"(["As"])"},
        {R"([])", R"({"2": "Qh"})", false, R"([])"},
    };
    for (const Case& hand : cases) {
        SCOPED_TRACE(std::string(hand.cards) + " " + hand.discarded);
        EXPECT_EQ(GamesApiCo::withDiscardedCard(Json::parse(hand.cards), Json::parse(hand.discarded), hand.isMySeat).dump(),
            hand.shown);
    }
}

TEST_F(GamesApiCoRebuildTest, ASurvivorSatelliteHandShowsTheDiscardedCardInFrontAndOneCardEntriesDoNotFail)
{
    // The flag has to be set before the snapshot arrives, since the cards are put in order during
    // the rebuild. Seats 2 and 5 hold a single card and hidden cards; for them it is enough that
    // the rebuild gets through.
    tournamentOf(0)->isSurvivorSates = true;
    rebuild(R"({"play": {"round": "SecondBet", "holeCards": [
        {"seat": 0, "cards": ["As", "Kd"], "discardedCards": {"2": "Qh"}},
        {"seat": 2, "cards": ["Tc"], "discardedCards": {"2": "9c"}},
        {"seat": 5, "cards": ["-", "-"], "discardedCards": {"0": "8d"}}]}})");
    runner.advance(1);
    const PlayerArea* mine = seats()->player(0);
    ASSERT_GE(mine->playercards.size(), 3U);
    // The discard had index 2, so the kept pair is swapped: the discarded card takes place 0, then
    // Kd, then As.
    EXPECT_EQ(mine->playercards[1]->myCard, "Kd");
    EXPECT_EQ(mine->playercards[2]->myCard, "As");
}

TEST_F(GamesApiCoRebuildTest, LastActionsComeFromTheLatestOrAtJackpotTablesFromThePreviousActions)
{
    rebuild(R"({"play": {"round": "FirstBet", "latestActions": {"2": "Call", "5": "Fold"}}})");
    EXPECT_TRUE(seats()->player(5)->model_isfold);
    EXPECT_FALSE(seats()->player(2)->model_isfold);

    // With the jackpot flags on, the action comes from the previous actions. Those hold a list of
    // lists per seat, and the last action of the last list counts: AllIn for seat 2, not Call or
    // RaiseTo. The latest actions name only seat 3, so they cannot be the source.
    tournamentOf(0)->isJackpot = true;
    state->isJackpotUiOn = true;
    rebuild(R"({"play": {"round": "FirstBet", "latestActions": {"3": "Call"},
        "previousActions": {"2": [["Call"], ["RaiseTo", "AllIn"]]}}})");
    EXPECT_EQ(seats()->player(2)->playerBox()->btnType, "AllIn");
}

TEST_F(GamesApiCoRebuildTest, TheUsersSitterGivesTheSitState)
{
    struct Case {
        bool sitIn;
        bool isParticipant;
        SitState expected;
    };
    // A user who sits in gets SitIn whether or not he takes part in the hand; taking part matters
    // only when sitting out, where it gives SitOutDealtIn. The cases run on one table, so each
    // snapshot also has to overwrite the state left by the one before.
    for (const Case& sitter : {Case{false, true, SitState::SitOutDealtIn}, Case{false, false, SitState::SitOut},
             Case{true, false, SitState::SitIn}, Case{true, true, SitState::SitIn}}) {
        SCOPED_TRACE(static_cast<int>(sitter.expected));
        sendTableState(0, 0, sitter.isParticipant, 8000, sitter.sitIn);
        // These snapshots carry no cards, so the shorter pause is enough.
        runner.advance(GamesApiCo::kSnapshotPause);
        EXPECT_EQ(table()->sitState, sitter.expected);
    }
}

TEST_F(GamesApiCoRebuildTest, TheTableBalanceNoticeComesOnlyWhenATournamentSnapshotNamesAnotherTable)
{
    table()->category = std::string(inc_mode::CATEGORY_SCHEDULED);
    rebuild(R"({"tableNumber": 7})");
    EXPECT_FALSE(banner()->isOpened());
    rebuild(R"({"tableNumber": 7})");
    EXPECT_FALSE(banner()->isOpened());
    rebuild(R"({"tableNumber": 12})");
    ASSERT_TRUE(banner()->isOpened());
    // The tolerance of a second covers the time rebuild() lets pass between the opening of the
    // notice and this check.
    EXPECT_NEAR(banner()->alertTime, GamesApiCo::kTableBalanceNoticeSeconds, 1);
    EXPECT_TRUE(banner()->isKeepMsg);

    // Jackpot games move no players between tables; a cash table shows nothing either.
    banner()->closePopUpIgnoreCallback();
    tournamentOf(0)->isJackpot = true;
    // Every snapshot from here on names a new table number, 14 and then 15. The missing notice is
    // therefore due to the kind of table and not to an unchanged number.
    rebuild(R"({"tableNumber": 14})");
    EXPECT_FALSE(banner()->isOpened());
    // Switched off again so that the last case depends on the cash category alone.
    tournamentOf(0)->isJackpot = false;
    table()->category = std::string(inc_mode::CATEGORY_CASH);
    rebuild(R"({"tableNumber": 15})");
    EXPECT_FALSE(banner()->isOpened());
}

TEST_F(GamesApiCoRebuildTest, TheFirstWaitingStateThatAppliesRunsAsASnapshotsPart)
{
    table()->category = std::string(inc_mode::CATEGORY_SCHEDULED);
    // The states of one snapshot and the handler calls expected from them, written as stateCalls()
    // gives them.
    struct Case {
        const char* states;
        std::vector<std::string> calls;
    };
    // Most cases name two states that compete. A rebuy wins over a break only if seats on rebuy
    // are listed, and a multi-day break wins over a plain one. The prefix of a key such as
    // TobrinAddonBreakTime becomes the event type. The round-up wait calls no handler yet still
    // keeps hand-for-hand from running. Hand-for-hand and the time-based finish do not exclude
    // each other, so both run. An entrance wait of "Inf" is passed on without a remaining time.
    const Case cases[] = {
        {R"({"BreakTime": 120, "RebuyWaiting": 60})", {R"(BreakTime {"remainedTime":120,"isMultiDay":false})"}},
        {R"({"BreakTime": 120, "RebuyWaiting": 60, "features": {"seatsOnRebuy": [2]}})",
            {R"(Rebuy {"remainedTime":60,"seatsOnRebuy":[2]})"}},
        {R"({"RebuyWaiting": "Inf", "features": {}, "MultiDayBreakTime": 30, "BreakTime": 10})",
            {R"(BreakTime {"remainedTime":30,"isMultiDay":true})"}},
        {R"({"AddonBreakTime": "Inf", "TobrinAddonBreakTime": 45})",
            {R"(AddonBreakTime {"remainedTime":45,"eventType":"Tobrin"})"}},
        {R"({"TobrinEventBreakTime": 90, "ResumeWaiting": 5})", {R"(EventBreakTime {"remainedTime":90,"eventType":"Tobrin"})"}},
        {R"({"ResumeWaiting": 5, "BreakTimeReady": "Inf"})", {R"(ResumeGameReady {"remainedTime":5})"}},
        {R"({"BreakTimeReady": "Inf", "HandForHand": "Inf"})", {R"(BreakTimeReady {"isMultiDay":false})"}},
        {R"({"RoundupWaiting": "Inf", "HandForHand": "Inf"})", {}},
        {R"({"HandForHand": "Inf", "TimeBasedFinishReady": "Inf"})",
            {R"(HandForHand {"remainedTimes":"Inf"})", "TimeBasedFinishReady {}"}},
        {R"({"EntranceWaiting": 40})", {R"(EntranceWait {"remainedTime":40})"}},
        {R"({"EntranceWaiting": "Inf"})", {"EntranceWait {}"}},
        {R"({"ManagementSuspendWaiting": "Inf"})", {"ManagementSuspendGame {}"}},
    };
    for (const Case& snapshot : cases) {
        SCOPED_TRACE(snapshot.states);
        // All cases share one scene: calls left over from the case before would be compared again,
        // and a notice it opened would still be showing.
        tournaments()->calls.clear();
        banner()->closePopUpIgnoreCallback();
        rebuild(std::string(R"({"states": )") + snapshot.states + "}");
        EXPECT_EQ(stateCalls(), snapshot.calls);
    }
    // The round-up wait shows its notice without a countdown.
    tournaments()->calls.clear();
    rebuild(R"({"states": {"RoundupWaiting": "Inf"}})");
    ASSERT_TRUE(banner()->isOpened());
    EXPECT_EQ(banner()->alertTime, 0);
}

TEST_F(GamesApiCoRebuildTest, LevelsGoThroughTheLevelUpAtTournamentsAndAreCopiedAtCashTables)
{
    rebuild(R"({"features": {"capMultiple": 20}, "level": {"level": 3, "smallBlind": 100, "bigBlind": 200, "ante": 25}})");
    EXPECT_EQ(table()->bblindAmount, 200);
    EXPECT_EQ(table()->sblindAmount, 100);
    EXPECT_TRUE(table()->isAnte);
    EXPECT_EQ(table()->anteAmount, 25);
    // The cap is the multiple times the big blind: 20 * 200 = 4000.
    EXPECT_EQ(table()->capAmount, 4000);
    // At this table the blinds were copied directly, without a level-up. The empty record also
    // means that the calls compared below come from the second snapshot alone.
    EXPECT_TRUE(tournaments()->calls.empty());

    table()->category = std::string(inc_mode::CATEGORY_SITNGO);
    rebuild(R"({"level": {"level": 4, "bigBlind": 400}, "nextLevel": {"level": 5, "smallBlind": 300, "bigBlind": 600},
        "states": {"LevelUpReady": 90}})");
    // The current level is passed on as it came. The notice of the next one is put together from
    // two members: the 90 seconds from the states, turned into text, and the next level, whose
    // number is renamed to nextLevel.
    EXPECT_EQ(stateCalls(), (std::vector<std::string>{R"(LevelUp {"level":4,"bigBlind":400})",
                                R"(LevelUpReady {"remainedTime":"90","nextLevel":5,"smallBlind":300,"bigBlind":600})"}));
}

TEST(GamesApiCoBounties, MysteryBountiesSortAsCentsHighestFirst)
{
    // 30 and 50 million dollars do not fit a 32-bit number of cents.
    const Json sorted = GamesApiCo::sortedBountyDistribution(
        Json::parse(R"([{"bounty": 3000000000}, {"bounty": 100}, {"bounty": 5000000000}, {"bounty": 2500}])"));
    ASSERT_EQ(sorted.size(), 4U);
    std::vector<int64_t> order;
    for (const Json& bounty : sorted.items()) {
        order.push_back(bounty["bounty"].asInt());
        // The input has no displayBounty, so the sort has to add one to each bounty.
        EXPECT_FALSE(bounty["displayBounty"].asString().empty());
    }
    EXPECT_EQ(order, (std::vector<int64_t>{5000000000, 3000000000, 2500, 100}));
}

TEST_F(GamesApiCoRebuildTest, SeatsKeptForWaitingPlayersDoNotStartTheNextPacketEarly)
{
    // Delivered by hand instead of through rebuild(), which would run past the pause; here the
    // queue has to be seen while the snapshot still holds the table.
    Json payload = Json::parse(R"({"tableNumber": 7, "maxSeatCount": 6, "mySeat": -1,
        "sitters": [{"seat": 2, "id": "ext-1101", "name": "two", "chip": 9000, "sitIn": true, "reserved": false}],
        "states": {"OpenToOnlyWaitingPlayers": "Inf"}})");
    deliver("TableState", kChannel, payload);
    deliver("DealerSeat", kChannel, Json::parse(R"({"dealerSeat": 2})"));
    runner.frame();
    EXPECT_TRUE(seats()->isReservedForWaitPlayers());
    // Seat 4 has no sitter in the snapshot, so it is one of the seats kept free for waiting
    // players.
    EXPECT_TRUE(seats()->player(4)->model_reservedForWaitPlayer);
    // The snapshot still holds the table: the dealer packet waits for its pause.
    EXPECT_EQ(view(0)->delayQueue.size(), 1U);
    EXPECT_NE(table()->dealerSeat, 2);
    runner.advance(GamesApiCo::kSnapshotPause + 0.05);
    EXPECT_TRUE(view(0)->delayQueue.empty());
    EXPECT_EQ(table()->dealerSeat, 2);
}

TEST_F(GamesApiCoRebuildTest, AJackpotRevealStartedByASnapshotHoldsTheNextPacketsUntilItEndsAndThenLetsThemGo)
{
    table()->category = std::string(inc_mode::CATEGORY_SITNGO);
    tournamentModel* jackpot = tournamentOf(0);
    jackpot->isJackpot = true;
    // The numbers belong together: the prize of 500 is 5 times the buy-in of 100, and 5 is one of
    // the multipliers listed.
    jackpot->rebuyIn = 100;
    jackpot->multiplier = {2, 3, 5, 10};
    jackpot->jackpotPrize = 500;
    // Sends a snapshot with two dealer packets behind it and runs a single frame, so both are
    // still queued when it returns. The dealer seat is reset first: finding 3 later proves that
    // the packets of this round ran, the second one last.
    const auto deliverWithTwoAfter = [this](const char* states) {
        table()->dealerSeat = -1;
        Json payload = Json::parse(R"({"tableNumber": 7, "maxSeatCount": 6, "mySeat": 0, "isParticipant": true})");
        payload.set("states", Json::parse(states));
        deliver("TableState", kChannel, payload);
        deliver("DealerSeat", kChannel, Json::parse(R"({"dealerSeat": 2})"));
        deliver("DealerSeat", kChannel, Json::parse(R"({"dealerSeat": 3})"));
        runner.frame();
    };

    // Before the entrance the reveal plays and holds the table well past the snapshot's pause.
    deliverWithTwoAfter(R"({"EntranceWaiting": 30})");
    runner.advance(GamesApiCo::kSnapshotPause + 1);
    EXPECT_TRUE(jackpot->packetLock);
    EXPECT_EQ(view(0)->delayQueue.size(), 2U);
    // Steps until the reveal frees the lock, for at most 200 * 0.1 = 20 seconds. If it were never
    // freed, the ASSERT below would fail instead of the test hanging.
    for (int step = 0; step < 200 && jackpot->packetLock; ++step) {
        runner.advance(0.1);
    }
    ASSERT_FALSE(jackpot->packetLock);
    // The lock is gone, but the queued packets are taken by the next frame, so one more is needed.
    runner.frame();
    EXPECT_TRUE(view(0)->delayQueue.empty());
    EXPECT_EQ(table()->dealerSeat, 3);

    // Afterwards it shows its prize at once: only the snapshot's own pause holds the table.
    jackpot->entranceWaiting = false;
    deliverWithTwoAfter("{}");
    EXPECT_FALSE(jackpot->packetLock);
    // The two steps enclose the end of the pause: 0.1 seconds before it both packets still wait,
    // 0.1 seconds after it both have run.
    runner.advance(GamesApiCo::kSnapshotPause - 0.1);
    EXPECT_EQ(view(0)->delayQueue.size(), 2U);
    runner.advance(0.2);
    EXPECT_TRUE(view(0)->delayQueue.empty());
    EXPECT_EQ(table()->dealerSeat, 3);
}

TEST_F(GamesApiCoRebuildTest, ASnapshotWithoutATableNumberRebuildsWhatItCanAndHandsTheTurnOn)
{
    // Gives the table a known number first, so that the check below can tell that 7 was kept when
    // the second snapshot names none.
    rebuild(R"({"tableNumber": 7})");
    Json payload = Json::parse(R"({"maxSeatCount": 6, "mySeat": 2,
        "sitters": [{"seat": 2, "id": "ext-1001", "name": "me", "chip": 3000, "sitIn": true, "reserved": false}],
        "play": {"round": "FirstBet", "holeCards": [{"seat": 2, "cards": ["As"], "discardedCards": {"2": "Kd"}}]}})");
    // The user moves from seat 0 to seat 2 in this snapshot, so the seat and balance checked below
    // can only come from it. Its one-card hand with a discard must not stop the rebuild before the
    // dealer packet gets its turn.
    deliver("TableState", kChannel, payload);
    deliver("DealerSeat", kChannel, Json::parse(R"({"dealerSeat": 2})"));
    // The snapshot holds cards, so the longer pause applies before the queue can be empty.
    runner.advance(GamesApiCo::kSnapshotWithCardsPause + 0.05);
    EXPECT_TRUE(view(0)->delayQueue.empty());
    EXPECT_EQ(table()->mySeat, 2);
    EXPECT_EQ(table()->oldTableNumber, 7);
    EXPECT_EQ(seats()->getPlayerBalance(2), 3000);
}

TEST_F(GamesApiCoRebuildTest, TheTableKindsDifferWhereTheirFeaturesSaySo)
{
    // Watching: the book is off.
    rebuild(R"({"mySeat": -1})");
    EXPECT_TRUE(book()->isBoxDisabled(BookView::kSitOutNextHand));
    // Seated: the book is on again.
    rebuild("{}");
    EXPECT_FALSE(book()->isBoxDisabled(BookView::kSitOutNextHand));
    // A final table at a freeroll keeps the usual felt.
    table()->category = std::string(inc_mode::CATEGORY_SCHEDULED);
    tournamentOf(0)->buyIn = 0;
    rebuild(R"({"features": {"finalTable": true}})");
    // The snapshot's final table is remembered in two flags, while finalTable itself stays false
    // because the buy-in is 0.
    EXPECT_TRUE(tournamentOf(0)->isFinalTableOrigin);
    EXPECT_TRUE(tournamentOf(0)->isFinalTableFromTableState);
    EXPECT_FALSE(tournamentOf(0)->finalTable);
    // Continuous cash-out reduces the stack with every hand.
    table()->category = std::string(inc_mode::CATEGORY_CASH);
    // The category is set back to cash before this snapshot, since the table is still a scheduled
    // tournament from the step above.
    rebuild(R"({"features": {"cashOut": {"continuous": true}}})");
    EXPECT_TRUE(table()->isAlwaysReduceChip);
}

} // namespace
