// The start and the finish of a hand: hand numbers and the last-hand button, the wait for the
// hand's animations, the ready packet and the hand-back of the table's queue.
#include "SeatedTableFixture.h"

#include "table/scene/tournamentModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace testtable {
namespace {

class CtrUIHandTest : public SeatedTableFixture {
protected:
    bool isLastHandShown() const { return felt()->lastHand()->activeSelf(); }

    // A result; with its pot the board's win-chip flight comes before the finish.
    void sendHandResult(const std::string& timestamp, bool hasPot = false)
    {
        engine::Json winner = engine::Json::object();
        winner.set("seat", 5);
        winner.set("playerChip", 10150);
        winner.set("winChip", 150);
        engine::Json winners = engine::Json::array();
        winners.push(winner);
        engine::Json pot = engine::Json::object();
        pot.set("winners", winners);
        engine::Json pots = engine::Json::array();
        pots.push(pot);
        engine::Json lastChips = engine::Json::object();
        lastChips.set("0", 7900);
        lastChips.set("5", 10150);
        engine::Json payload = engine::Json::object();
        payload.set("potResults", hasPot ? pots : engine::Json::array());
        payload.set("lastChips", lastChips);
        payload.set("timestamp", timestamp);
        deliver("HandResult", kChannel, payload);
    }
};

TEST_F(CtrUIHandTest, HandNumbersKeepThePreviousHandAndTheSnapshotKeepsIt)
{
    sendTableState(0);
    sendHandStart(101);
    // The first hand after entering has no previous hand to show.
    EXPECT_EQ(table()->handNumber, 101);
    EXPECT_EQ(table()->prevTableNumber, 0);
    EXPECT_FALSE(isLastHandShown());

    sendHandStart(102);
    EXPECT_EQ(table()->handNumber, 102);
    EXPECT_EQ(table()->prevTableNumber, 101);
    EXPECT_TRUE(isLastHandShown());

    // A snapshot of the running hand keeps the previous number.
    sendTableState(102);
    EXPECT_EQ(table()->handNumber, 102);
    EXPECT_EQ(table()->prevTableNumber, 101);

    // No number: nothing changes.
    sendHandStart(0);
    EXPECT_EQ(table()->handNumber, 102);
    EXPECT_EQ(table()->prevTableNumber, 101);
    EXPECT_TRUE(isLastHandShown());
}

TEST_F(CtrUIHandTest, TheLastHandButtonReadsTheSeatAtTheFocusedTable)
{
    // Watching a cash table: hidden even with a previous hand.
    sendTableState(101, -1, false);
    sendHandStart(102, false);
    EXPECT_EQ(table()->prevTableNumber, 101);
    EXPECT_FALSE(isLastHandShown());

    // Seated at a fast-fold table but not in its previous hand: hidden.
    table()->category = std::string(inc_mode::CATEGORY_RUSH);
    table()->mySeat = 0;
    sendHandResult("t-0");
    runner.advance(1);
    EXPECT_FALSE(table()->prevHandIsParticipant);
    sendHandStart(103);
    EXPECT_FALSE(isLastHandShown());
    // Dealt into that hand: the next one shows the last hand.
    sendHandResult("t-1");
    runner.advance(1);
    EXPECT_TRUE(table()->prevHandIsParticipant);
    sendHandStart(104);
    EXPECT_TRUE(isLastHandShown());
}

TEST_F(CtrUIHandTest, AFastFoldHandThePlayerIsNotDealtIntoChangesNothing)
{
    sendTableState(101);
    table()->category = std::string(inc_mode::CATEGORY_RUSH);
    sendHandStart(102, false);
    EXPECT_EQ(table()->handNumber, 101);
    EXPECT_EQ(table()->prevTableNumber, 0);
}

TEST_F(CtrUIHandTest, TheFinishWaitsForTheSeatAnimationsAndHoldsTheQueueMeanwhile)
{
    sendTableState(0);
    sendHandStart(102);
    seats()->player(2)->isRunningShowCardsAnimation = true;
    sendHandResult("1767225603000", true);
    // Queued behind the result.
    sendHandStart(103);

    for (int second = 1; second <= 3; ++second) {
        runner.advance(1);
        SCOPED_TRACE(second);
        EXPECT_TRUE(readyPackets().empty());
        EXPECT_EQ(table()->handNumber, 102);
    }
    seats()->player(2)->isRunningShowCardsAnimation = false;
    runner.advance(1);
    EXPECT_EQ(readyPackets(),
        std::vector<std::string>{R"({"sitOutNextHand":false,"sitOutNextBigBlind":false,"timestamp":"1767225603000"})"});
    EXPECT_EQ(bridge.sentOf("ReadyForNextHand")[0].channel, kChannel);
    // The stacks came from the result, and the queue moved on to the next hand.
    EXPECT_EQ(seats()->getPlayerAmount(0), 7900);
    EXPECT_EQ(table()->handNumber, 103);
    runner.advance(5);
    EXPECT_EQ(readyPackets().size(), 1U);
}

TEST_F(CtrUIHandTest, TheFinishComesAfterOneSecondAndResetsTheHand)
{
    sendTableState(0);
    sendHandStart(102);
    table()->totalPot = 300;
    table()->currentSeat = 5;
    sendHandResult("t-1");
    runner.advance(0.9);
    EXPECT_TRUE(readyPackets().empty());
    runner.advance(0.1);
    EXPECT_EQ(readyPackets().size(), 1U);
    EXPECT_EQ(table()->totalPot, 0);
    EXPECT_EQ(table()->currentSeat, -1);
}

TEST_F(CtrUIHandTest, AnAbortSendsExactlyOneReadyPacketWithItsTimestamp)
{
    sendTableState(0);
    sendHandStart(102);
    // A timestamp of an earlier result must not be answered again.
    table()->handResultTimeStemp = "earlier";
    engine::Json payload = engine::Json::object();
    payload.set("timestamp", "abort-7");
    deliver("HandAbort", kChannel, payload);
    sendHandStart(103);

    EXPECT_EQ(readyPackets(),
        std::vector<std::string>{R"({"sitOutNextHand":false,"sitOutNextBigBlind":false,"timestamp":"abort-7"})"});
    EXPECT_EQ(table()->handNumber, -1);
    runner.advance(1);
    runner.advance(5);
    EXPECT_EQ(readyPackets().size(), 1U);
    EXPECT_EQ(table()->handNumber, 103);
}

TEST_F(CtrUIHandTest, EachFinishHandsTheQueueBackOnceSoTheNextFinishStillHoldsIt)
{
    // Two finishes in a row, then a hand start: a second hand-back from the first finish would
    // cut the second one's wait short and start hand 103 a second early.
    for (const bool isAbort : {false, true}) {
        SCOPED_TRACE(isAbort ? "abort" : "result");
        sendTableState(0);
        sendHandStart(102);
        bridge.clear();
        for (const char* timestamp : {"end-1", "end-2"}) {
            if (isAbort) {
                engine::Json payload = engine::Json::object();
                payload.set("timestamp", timestamp);
                deliver("HandAbort", kChannel, payload);
            } else {
                sendHandResult(timestamp);
            }
        }
        sendHandStart(103);
        const int64_t finishedHand = isAbort ? -1 : 102;

        runner.advance(1);
        EXPECT_EQ(readyPackets().size(), isAbort ? 2U : 1U);
        EXPECT_EQ(table()->handNumber, finishedHand);
        runner.advance(0.5);
        EXPECT_EQ(table()->handNumber, finishedHand);
        runner.advance(0.5);
        EXPECT_EQ(readyPackets().size(), 2U);
        EXPECT_EQ(table()->handNumber, 103);
        runner.advance(3);
        EXPECT_EQ(readyPackets().size(), 2U);
    }
}

TEST_F(CtrUIHandTest, TheReadyPacketReadsTheSitOutBoxesByTheTableKind)
{
    struct Row {
        std::string_view category;
        bool isAnte;
        bool isNextHandTicked;
        bool isNextBigBlindTicked;
        bool isReservedFtwSatellite;
        const char* expected;
    };
    const Row rows[] = {
        {inc_mode::CATEGORY_CASH, false, false, true, false, R"("sitOutNextHand":false,"sitOutNextBigBlind":false)"},
        {inc_mode::CATEGORY_CASH, true, false, true, false, R"("sitOutNextHand":false,"sitOutNextBigBlind":true)"},
        {inc_mode::CATEGORY_RUSH, false, false, true, false, R"("sitOutNextHand":false,"sitOutNextBigBlind":true)"},
        {inc_mode::CATEGORY_CASH, false, true, false, false, R"("sitOutNextHand":true,"sitOutNextBigBlind":false)"},
        {inc_mode::CATEGORY_SITNGO, true, false, true, false, R"("sitOutNextHand":false,"sitOutNextBigBlind":false)"},
        // A reserved for-the-win purchase at a fast-fold satellite sits the player out.
        {inc_mode::CATEGORY_RUSH, false, false, false, true, R"("sitOutNextHand":true,"sitOutNextBigBlind":false)"},
    };
    sendTableState(0);
    for (const Row& row : rows) {
        bridge.clear();
        table()->category = std::string(row.category);
        table()->isAnte = row.isAnte;
        tournamentOf(0)->isFleetorSatellite = row.isReservedFtwSatellite;
        tournamentOf(0)->isReservedFtw = row.isReservedFtwSatellite;
        // The box is ticked directly: ticking one through the book unticks the other.
        book()->setButtonChecked(BookView::kSitOutNextHand, row.isNextHandTicked);
        book()->setButtonChecked(BookView::kSitOutNextBB, row.isNextBigBlindTicked);
        ctrUI()->OnResponseHandResult(0, "ts");
        SCOPED_TRACE(std::string(row.category) + " " + row.expected);
        EXPECT_EQ(readyPackets(), std::vector<std::string>{std::string("{") + row.expected + R"(,"timestamp":"ts"})"});
    }

    // Without a seat or without a timestamp there is nothing to answer.
    bridge.clear();
    ctrUI()->OnResponseHandResult(0, "");
    table()->mySeat = -1;
    ctrUI()->OnResponseHandResult(0, "ts");
    EXPECT_TRUE(readyPackets().empty());
}

TEST_F(CtrUIHandTest, APlayerWhoTimedOutSitsOutWhenTheHandEnds)
{
    sendTableState(0);
    sendHandStart(102);
    table()->sitState = SitState::SitOutDealtIn;
    sendHandResult("t-2");
    runner.advance(1);
    EXPECT_EQ(table()->sitState, SitState::SitOut);
    EXPECT_FALSE(pad()->isHiddenShowBtn("ImBack"));
    EXPECT_TRUE(book()->getButtonChecked(BookView::kSitOutNextHand));
}

TEST_F(CtrUIHandTest, AWaitOfATableThatWasLeftTouchesNoTableThatTakesTheSlot)
{
    ASSERT_EQ(openTable(201), 1);
    tessary()->channelList.bySlot(1)->connectChannel = kChannel + 1;
    sendTableState(0);
    sendHandStart(102);
    seats()->player(2)->isRunningShowCardsAnimation = true;
    sendHandResult("t-3");
    ctrUI()->leaveChannel(0, true);
    finishFocusChange();
    ASSERT_EQ(scene.connect->addNewChannel(500, 1, -1, false, -1, "Cash"), 0);
    tessary()->channelList.bySlot(0)->connectChannel = kChannel;
    bridge.clear();
    sendTableState(0);
    runner.advance(3);
    EXPECT_TRUE(readyPackets().empty());
    // The new table's queue is its own: its packets still run.
    sendHandStart(201);
    EXPECT_EQ(table()->handNumber, 201);
}

} // namespace
} // namespace testtable
