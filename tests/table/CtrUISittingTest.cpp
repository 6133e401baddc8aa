// Sitting in and out: the sit button chosen by the stack, the sit-out boxes and their "TrySitOut",
// the way back, and the action timer running out with and without the time bank.
#include "SeatedTableFixture.h"

#include "table/scene/tournamentModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace testtable {
namespace {

// Drives one seated player through sitting out, coming back and running out of time, and checks
// what the controller then sends and shows. The tests prepare the table, pad, book or seat state,
// then deliver a server packet on kChannel or call the controller directly for slot 0. The outcome
// is read from those same objects and from bridge, which records the outgoing messages. State
// carries over between the steps of a test, so bridge is cleared before a step whose messages are
// to be counted alone. Clocks move with runner.advance.
class CtrUISittingTest : public SeatedTableFixture {
protected:
    void SetUp() override
    {
        // The base fixture has to be up before a table state can be sent, and bridge is cleared
        // last so that nothing recorded during the setup counts in a test.
        SeatedTableFixture::SetUp();
        sendTableState(0);
        bridge.clear();
    }

    // An action request for the player with `seconds` on the clock.
    void sendRequest(int32_t seconds, bool useTimeBank, int32_t timeBank, const std::string& timestamp)
    {
        engine::Json payload = engine::Json::object();
        payload.set("timeout", seconds);
        payload.set("timeBank", timeBank);
        payload.set("useTimeBank", useTimeBank);
        payload.set("timestamp", timestamp);
        // The action list stays empty because these tests let the clock run out and never pick an
        // action.
        payload.set("actions", engine::Json::array());
        deliver("RequestSelection", kChannel, payload);
    }
};

// The ante is added to both the big blind and the minimum stake, so the higher bar is 10 + 200 =
// 210. A stack of 205 covers the bare minimum of 200 but not the ante on top, and 209 misses by
// one. Fast-fold tables follow the cash rule, while the two tournament categories offer the way
// back even with an empty stack.
TEST_F(CtrUISittingTest, SittingOutOffersTheWayBackOnlyToAStackThatCoversTheBlinds)
{
    struct Row {
        std::string_view category;
        int64_t stack;
        const char* button;
    };
    // Ante 10, big blind 100, minimum stake 200: 110 and 210 must both be covered.
    const Row rows[] = {
        {inc_mode::CATEGORY_CASH, 205, "Rebuy-In"},
        {inc_mode::CATEGORY_CASH, 209, "Rebuy-In"},
        {inc_mode::CATEGORY_CASH, 210, "ImBack"},
        {inc_mode::CATEGORY_RUSH, 0, "Rebuy-In"},
        {inc_mode::CATEGORY_SITNGO, 0, "ImBack"},
        {inc_mode::CATEGORY_SCHEDULED, 0, "ImBack"},
    };
    for (const Row& row : rows) {
        pad()->startDownSButtons();
        table()->category = std::string(row.category);
        table()->anteAmount = 10;
        table()->bblindAmount = 100;
        table()->minStakes = 200;
        // Put back to SitIn for each row, since a SitOut left by the row before would satisfy the
        // check below even if the packet changed nothing.
        table()->sitState = SitState::SitIn;
        deliver("Seat", kChannel, sitter(0, kUser, row.stack, false));
        SCOPED_TRACE(std::string(row.category) + " " + std::to_string(row.stack));
        EXPECT_EQ(table()->sitState, SitState::SitOut);
        EXPECT_FALSE(pad()->isHiddenShowBtn(row.button));
        // Wrapped in a string_view to compare the characters; two const char pointers would
        // compare addresses.
        const bool isRebuy = std::string_view(row.button) == "Rebuy-In";
        EXPECT_EQ(pad()->isHiddenShowBtn("ImBack"), isRebuy);
        EXPECT_TRUE(book()->getButtonChecked(BookView::kSitOutNextHand));
    }
}

TEST_F(CtrUISittingTest, AfterATimeOutOnlyTheRejoinButtonShowsAndTheStateStays)
{
    // Starts from a state other than plain SitOut, so that an overwrite by OnUserSittingOut would
    // show. With isTimeOut set, the call takes a different path from an ordinary sit-out: it
    // neither moves the state nor ticks the box.
    table()->sitState = SitState::SitOutDealtIn;
    table()->isTimeOut = true;
    ctrUI()->OnUserSittingOut(0);
    EXPECT_FALSE(pad()->isHiddenShowBtn("ReJoin"));
    EXPECT_TRUE(pad()->isHiddenShowBtn("ImBack"));
    EXPECT_EQ(table()->sitState, SitState::SitOutDealtIn);
    EXPECT_TRUE(table()->isTimeOut);
    EXPECT_FALSE(book()->getButtonChecked(BookView::kSitOutNextHand));
}

// The request leaves at once if the player is not in the hand, or has folded and is not in the
// show-cards step. The last row has a folded player who is still held by that step. In every row
// the box ends up ticked, so a held sit-out remains noted.
TEST_F(CtrUISittingTest, TickingSitOutNextHandTriesTheSitOutAtOnceOnlyWhenNothingHoldsThePlayer)
{
    struct Row {
        bool isParticipant;
        bool hasFolded;
        bool isDrawByeShowCards;
        bool isSent;
    };
    const Row rows[] = {
        {false, false, false, true},
        {true, false, false, false},
        {true, true, false, true},
        {true, true, true, false},
    };
    for (const Row& row : rows) {
        bridge.clear();
        // Ticked beforehand to prove that choosing the next hand clears the big blind choice, as
        // the two boxes exclude each other.
        book()->setButtonChecked(BookView::kSitOutNextBB, true);
        table()->isParticipant = row.isParticipant;
        table()->isDrawByeShowCards = row.isDrawByeShowCards;
        seats()->player(0)->model_isfold = row.hasFolded;
        ctrUI()->SetSitOutNextHandCheck(0, true);
        SCOPED_TRACE(std::to_string(row.isParticipant) + std::to_string(row.hasFolded) + std::to_string(row.isDrawByeShowCards));
        EXPECT_EQ(bridge.texts(),
            row.isSent ? std::vector<std::string>{R"(TrySitOut@40 {"seatNumber":0})"} : std::vector<std::string>{});
        EXPECT_TRUE(book()->getButtonChecked(BookView::kSitOutNextHand));
        EXPECT_FALSE(book()->getButtonChecked(BookView::kSitOutNextBB));
    }
    // Unticking sends nothing.
    bridge.clear();
    // Out of the hand, a tick would send at once, so the silence that follows comes from the
    // unticking alone.
    table()->isParticipant = false;
    ctrUI()->SetSitOutNextHandCheck(0, false);
    EXPECT_TRUE(bridge.sent.empty());
    EXPECT_FALSE(book()->getButtonChecked(BookView::kSitOutNextHand));
}

// One call meets three kinds of table. The first swaps the ticks, the seven-card game ends with
// neither box ticked, and the sit-and-go leaves the next-hand tick standing.
TEST_F(CtrUISittingTest, SitOutNextBigBlindIsForCashLikeTablesAndNotForSevenCardGames)
{
    table()->isParticipant = true;
    book()->setButtonChecked(BookView::kSitOutNextHand, true);
    ctrUI()->SetSitOutNextBbCheck(0, true);
    EXPECT_TRUE(book()->getButtonChecked(BookView::kSitOutNextBB));
    EXPECT_FALSE(book()->getButtonChecked(BookView::kSitOutNextHand));

    // A seven-card game keeps the box as it was, and still unticks the other.
    book()->setButtonChecked(BookView::kSitOutNextHand, true);
    table()->gameType = std::string(inc_mode::GAME_7STUD);
    ctrUI()->SetSitOutNextBbCheck(0, true);
    EXPECT_FALSE(book()->getButtonChecked(BookView::kSitOutNextBB));
    EXPECT_FALSE(book()->getButtonChecked(BookView::kSitOutNextHand));

    // A sit-and-go table: nothing at all.
    book()->setButtonChecked(BookView::kSitOutNextHand, true);
    // The game goes back to hold'em so that the category alone decides this case.
    table()->gameType = "holdem";
    table()->category = std::string(inc_mode::CATEGORY_SITNGO);
    ctrUI()->SetSitOutNextBbCheck(0, true);
    EXPECT_FALSE(book()->getButtonChecked(BookView::kSitOutNextBB));
    EXPECT_TRUE(book()->getButtonChecked(BookView::kSitOutNextHand));
    // Nothing has been cleared since the setup, so this covers all three calls: ticking this box
    // sends no message.
    EXPECT_TRUE(bridge.sent.empty());
}

TEST_F(CtrUISittingTest, TheTimerRunsOutOntoTheTimeBankAndThenForGood)
{
    sendRequest(10, false, 15, "1001");
    ASSERT_TRUE(seats()->player(0)->isTimerRunning());
    // At 9.5 of 10 seconds nothing may have left yet; the next advance takes the clock to 10.5,
    // past its end.
    runner.advance(9.5);
    EXPECT_TRUE(bridge.sentOf("SelectionTimeout").empty());
    // The count-down ends in the frame after its tenth second.
    runner.advance(1);
    // The flag answers the request's own: a request without the time bank and 15 seconds in it
    // asks for the bank, while the later one, already on the bank with 0 left, sends false. The
    // timestamp is returned as it came, which ties the time-out to its request.
    EXPECT_EQ(bridge.texts(), std::vector<std::string>{R"(SelectionTimeout@40 {"useTimeBank":true,"timestamp":"1001"})"});
    EXPECT_TRUE(table()->usingTimeBank);

    // The time bank's request: when it runs out too, the time-out is final.
    // The server turns the player's clock onto the time bank, then asks again.
    bridge.clear();
    engine::Json turn = engine::Json::object();
    engine::Json turnSeats = engine::Json::array();
    turnSeats.push(0);
    turn.set("seats", turnSeats);
    turn.set("timeout", 15);
    turn.set("status", "TimeBank");
    deliver("TurnSeat", kChannel, turn);
    sendRequest(15, true, 0, "1002");
    EXPECT_TRUE(table()->lastReqTimeBank);
    // The same margin as before, now on the bank's clock: silent at 14.5 of 15 seconds, sent by
    // 15.5.
    runner.advance(14.5);
    EXPECT_TRUE(bridge.sent.empty());
    runner.advance(1);
    EXPECT_EQ(bridge.texts(), std::vector<std::string>{R"(SelectionTimeout@40 {"useTimeBank":false,"timestamp":"1002"})"});
}

TEST_F(CtrUISittingTest, ATimeOutAtShowdownOrInADrawByeShowCardsStep)
{
    table()->round = "Showdown";
    ctrUI()->OnSelectionTimeOut(0);
    EXPECT_TRUE(bridge.sent.empty());
    EXPECT_FALSE(table()->usingTimeBank);

    // The round is still "Showdown", so the show-cards step must be looked at before the round;
    // otherwise this time-out would be dropped like the one above. It answers with a selection
    // declining to show, in place of a time-out message.
    table()->isDrawByeShowCards = true;
    table()->playTimeStamp = "1003";
    ctrUI()->OnSelectionTimeOut(0);
    // An assertion that stops the test, because the next line indexes the first sent message.
    ASSERT_EQ(bridge.types(), std::vector<std::string>{"Selection"});
    EXPECT_NE(bridge.sent[0].payload.dump().find("NoShowCards"), std::string::npos);
    EXPECT_TRUE(bridge.sentOf("SelectionTimeout").empty());
}

TEST_F(CtrUISittingTest, TheTimeBankModelStartsAfreshWithEverySnapshot)
{
    // Dirtied first, since the setup's snapshot has already been through here and untouched fields
    // would prove nothing.
    table()->usingTimeBank = true;
    table()->lastReqTimeBank = true;
    table()->timeBankTime = 12;
    sendTableState(0);
    // The pending action is the text "null", not a JSON null.
    EXPECT_EQ(table()->timebankTrigger.dump(), R"({"reqSelection":false,"sendTimeout":false,"pendingAction":"null"})");
    EXPECT_FALSE(table()->usingTimeBank);
    EXPECT_FALSE(table()->lastReqTimeBank);
    EXPECT_EQ(table()->timeBankTime, 0);
}

TEST_F(CtrUISittingTest, ImBackUnticksTheSitOutAndRejoinsWithTheBannerAtAnEmptyFastFoldTable)
{
    book()->setButtonChecked(BookView::kSitOutNextHand, true);
    ctrUI()->OnImBackBtnAction(0);
    EXPECT_EQ(bridge.described(), std::vector<std::string>{"Rejoin@40"});
    EXPECT_FALSE(book()->getButtonChecked(BookView::kSitOutNextHand));
    EXPECT_FALSE(table()->isWaitingMessageTimerRunning);

    // A fast-fold table with the player alone.
    bridge.clear();
    table()->category = std::string(inc_mode::CATEGORY_RUSH);
    // With seats 2 and 5 emptied the player sits alone, which together with the fast-fold category
    // starts the wait for the banner. The first click, without these changes, started none.
    seats()->clearSeat(2);
    seats()->clearSeat(5);
    ctrUI()->OnImBackBtnAction(0);
    // The banner comes up after its delay unless the table fills first.
    EXPECT_TRUE(table()->isWaitingMessageTimerRunning);
    EXPECT_EQ(bridge.described(), std::vector<std::string>{"Rejoin@40"});
}

TEST_F(CtrUISittingTest, LosingTheSeatLowersThePadAndEmptiesTheState)
{
    // Seat, button and tick are all set up so that the packet has something to undo. Seat 0 is a
    // real seat, hence -1 as the mark for having none.
    table()->sitState = SitState::SitOut;
    pad()->setSButtons("ImBack", 0);
    book()->setButtonChecked(BookView::kSitOutNextHand, true);
    engine::Json payload = engine::Json::object();
    payload.set("seat", 0);
    deliver("EmptySeat", kChannel, payload);
    EXPECT_EQ(table()->sitState, SitState::NoSeat);
    EXPECT_EQ(table()->reservedSeat, -1);
    EXPECT_EQ(table()->mySeat, -1);
    EXPECT_TRUE(pad()->isHiddenShowBtn("ImBack"));
    EXPECT_FALSE(book()->getButtonChecked(BookView::kSitOutNextHand));
    EXPECT_FALSE(seats()->player(0)->model_isSeat);
}

} // namespace
} // namespace testtable
