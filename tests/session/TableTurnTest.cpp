// Tests of the turn context of a queued table packet: the ways a kept turn comes back, a late
// hand-back that is ignored, the table's parts, and the queue resumed by a packet handled on
// arrival.
#include "session/TableTurn.h"

#include "TableSceneFixture.h"
#include "platform/log/LogCapture.h"
#include "platform/signal/Completion.h"
#include "table/scene/BoardCardLayer.h"
#include "table/seats/PlayView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sessiontest {
namespace {

using Types = std::vector<std::string>;

class TableTurnTest : public TableSceneFixture {
protected:
    TableTurnTest()
    {
        bindSlot0(kServerChannel);
        log.behaviour["HandStart"] = Behaviour::Hold;
        log.behaviour["HoleCards"] = Behaviour::Hold;
        // Kept turns stay where the test holds them.
        log.held.reserve(8);
    }

    // A hand start keeps its turn; a round waits behind it.
    TableTurn& keptHandStart()
    {
        deliver("HandStart", kServerChannel);
        deliver("Round", kServerChannel);
        return log.held.back();
    }
    bool isRoundTaken() const { return log.types().back() == "Round"; }

    static constexpr int32_t kServerChannel = 30;
};

TEST_F(TableTurnTest, AKeptTurnComesBackAtOnceWhenItsCompletionRuns)
{
    engine::Completion done = std::move(keptHandStart()).completion();
    EXPECT_FALSE(isRoundTaken());
    std::move(done)();
    EXPECT_TRUE(isRoundTaken());
}

TEST_F(TableTurnTest, AKeptTurnThatIsDroppedComesBackOnTheNextFrameOnce)
{
    engine::Completion done = std::move(keptHandStart()).completion();
    log.held.clear();
    done = {};
    EXPECT_FALSE(isRoundTaken());
    runner.frame();
    EXPECT_TRUE(isRoundTaken());
    deliver("HoleCards", kServerChannel);
    deliver("PotGather", kServerChannel);
    runner.advance(2);
    EXPECT_EQ(log.types().back(), "HoleCards");
}

TEST_F(TableTurnTest, AHandBackAfterAPauseWaitsItAndComesOnce)
{
    TableTurn& turn = keptHandStart();
    EXPECT_TRUE(turn.isCurrent());
    turn.handBackAfter(0.5);
    EXPECT_FALSE(turn.isHeld());
    turn.handBack();
    runner.advance(0.45);
    EXPECT_FALSE(isRoundTaken());
    runner.advance(0.1);
    EXPECT_TRUE(isRoundTaken());
}

TEST_F(TableTurnTest, ALateHandBackForAPacketWhoseTurnEndedElsewhereIsIgnoredAndLogged)
{
    TableTurn& handStart = keptHandStart();
    // Someone else ends the hand start's packet; the round runs, and the hole cards keep theirs.
    messages->nextDelayPacketTurn(0);
    deliver("HoleCards", kServerChannel);
    deliver("PotGather", kServerChannel);
    ASSERT_EQ(log.types().back(), "HoleCards");
    EXPECT_FALSE(handStart.isCurrent());

    engine::log::LogCapture capture;
    handStart.handBack();
    EXPECT_EQ(log.types().back(), "HoleCards");
    EXPECT_TRUE(capture.contains(engine::log::Level::Warn, "late hand-back of \"HandStart\" at slot 0 was ignored"));
}

TEST_F(TableTurnTest, AHandBackAfterTheTableWasResetOrLeftIsIgnored)
{
    TableTurn& handStart = keptHandStart();
    handStart.handBackAfter(1);
    // The slot's view gets a new queue, as it does when its table is opened again.
    tessary->channelList.clear();
    ASSERT_EQ(connect->addNewChannel(100, 7, -1, true, -1, ""), 0);
    view(0)->delayQueue.pushQueue(packet("HoleCards", kServerChannel));
    messages->nextDelayPacketTurn(0);
    engine::log::LogCapture capture;
    runner.advance(1.5);
    EXPECT_EQ(log.types().back(), "HoleCards");
    EXPECT_TRUE(capture.contains(engine::log::Level::Warn, "delayed hand-back at slot 0 was ignored"));

    // The table is left while its hole cards keep their turn.
    engine::Completion done = std::move(log.held.back()).completion();
    view(0)->node()->destroy();
    tessary->gView[0] = nullptr;
    runner.frame();
    std::move(done)();
    EXPECT_TRUE(capture.contains(engine::log::Level::Debug, "was ignored: its table was left"));
}

TEST_F(TableTurnTest, ItsPartsAreTheViewsAndAMissingOneIsLoggedOnce)
{
    TableTurn& turn = keptHandStart();
    EXPECT_EQ(turn.slot(), 0);
    EXPECT_EQ(turn.type(), "HandStart");
    EXPECT_EQ(turn.serverChannel(), kServerChannel);
    EXPECT_FALSE(turn.isUnfinished());
    EXPECT_EQ(turn.view(), view(0));
    EXPECT_EQ(turn.model(), model(0));
    EXPECT_EQ(turn.tournament(), tournamentOf(0));
    EXPECT_EQ(turn.seats(), view(0)->playerView());
    EXPECT_EQ(turn.pad(), view(0)->padView());
    ASSERT_NE(turn.entry(), nullptr);
    EXPECT_EQ(turn.entry()->connectChannel, kServerChannel);

    TableTurn snapshot = TableTurn::unfinished(0, "LevelUp");
    EXPECT_TRUE(snapshot.isUnfinished());
    EXPECT_FALSE(snapshot.isHeld());
    BoardCardLayer* board = view(0)->boardCardLayer();
    board->node()->destroyComponent(board);
    runner.frame();
    engine::log::LogCapture capture;
    EXPECT_EQ(snapshot.board(), nullptr);
    EXPECT_EQ(snapshot.board(), nullptr);
    int misses = 0;
    for (const auto& line : capture.lines()) {
        misses += line.text.find("\"LevelUp\" at slot 0 finds no board") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(misses, 1);
}

TEST_F(TableTurnTest, ADealOfferHandledOnArrivalLeavesAKeptTurnWithItsKeeper)
{
    tournamentOf(0)->isJackpot = true;
    keptHandStart();
    deliver("RequestDealMakingConfirmation", kServerChannel, Json::parse(R"({"timestamp": 5, "timeout": 10})"));
    EXPECT_TRUE(tournamentOf(0)->isDealMaking);
    EXPECT_FALSE(isRoundTaken());
    EXPECT_EQ(view(0)->delayQueue.size(), 1U);
}

} // namespace
} // namespace sessiontest
