// The board's pots and result: the total, main and side pots in money and in big blinds, the
// order and sounds of the win-chip flights, the hand's finish after the last landing, one
// knock-out per hand, the impact effects, and the turn that comes back once when a presentation
// is stopped.
#include "BoardFixture.h"

#include "platform/scene/Node.h"
#include "platform/ui/Text.h"
#include "session/DelayPacketQueue.h"
#include "platform/signal/Completion.h"
#include "table/scene/ChipAmount.h"
#include "table/scene/tournamentModel.h"
#include "tests/support/TableSceneDoubles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace testtable {
namespace {

using engine::Json;

Json winEntry(int32_t seat, int64_t winChip)
{
    Json entry = Json::object();
    entry.set("seat", seat);
    entry.set("playerChip", 5000);
    entry.set("winChip", winChip);
    return entry;
}

class BoardPotsTest : public BoardFixture {
protected:
    BoardPotsTest()
    {
        // The result's handler holds the turn, as it does while the board presents the result.
        log.behaviour["HandResult"] = testsupport::Behaviour::Hold;
        sceneOptions.replace<GamesApiPlay, testsupport::RecordingPlay>(&log);
    }

    std::string mainLine() const { return board()->mainPotText()->text(); }
    bool isSidePotShown(std::size_t label) const { return board()->sidePotLabel(label)->node()->activeSelf(); }
    std::string sidePotText(std::size_t label) const { return board()->sidePotLabel(label)->text()->text(); }

    // A queued packet holds the table's turn, as the result's handler does; a second one waits.
    engine::Completion holdTheTurn()
    {
        deliver("HandResult", 40, Json::parse(R"({"timestamp": "1"})"));
        return std::move(log.held.back()).completion();
    }
    // The packet after the held one has its turn: the turn came back.
    void queueNextPacket() { deliver("LessThanFullStarted", 40); }
    bool isTurnBack() const { return view(0)->delayQueue.empty(); }

    testsupport::HandlerLog log;
};

TEST_F(BoardPotsTest, PotListsShowTheMainPotLineAndTheSidePotLabels)
{
    board()->setSidePot({1000});
    EXPECT_EQ(mainLine(), "Pot: $10");
    EXPECT_FALSE(board()->sidePotGroup()->activeSelf());

    board()->setSidePot({100, 50, 0});
    EXPECT_EQ(mainLine(), "Pot: $1");
    EXPECT_TRUE(board()->sidePotGroup()->activeSelf());
    EXPECT_TRUE(isSidePotShown(0));
    EXPECT_EQ(sidePotText(0), "$0.50");
    EXPECT_FALSE(isSidePotShown(1));

    // Entries after the seventh are not shown.
    board()->setSidePot({700, 1, 2, 3, 4, 5, 6, 7});
    EXPECT_TRUE(isSidePotShown(5));
    EXPECT_EQ(sidePotText(5), "$0.06");

    board()->showMainPotView(false, 0);
    EXPECT_EQ(mainLine(), "");
    EXPECT_EQ(board()->mainPotAmount, 700);
    board()->showMainPotView(true, 0);
    EXPECT_EQ(mainLine(), "Pot: $0");

    board()->initLayer();
    EXPECT_EQ(board()->mainPotAmount, -1);
    EXPECT_EQ(mainLine(), "");
    EXPECT_FALSE(board()->sidePotGroup()->activeSelf());
    EXPECT_FALSE(isSidePotShown(0));
    EXPECT_EQ(board()->totalPotMLTxt()->text(), "TOTAL POT");
    EXPECT_EQ(board()->sidePotMLText()->text(), "SIDE POTS");
}

TEST_F(BoardPotsTest, TheTotalPotWidensItsBackgroundForLongTexts)
{
    struct Row {
        int64_t amount;
        const char* text;
        float width;
    };
    for (const Row row : {Row{1350, "$13.50", 0.55F}, Row{123456, "$1,234.56", 0.7F}, Row{99999, "$999.99", 0.55F}}) {
        SCOPED_TRACE(row.text);
        board()->setTotalPot(row.amount);
        EXPECT_TRUE(board()->totalPotGroup()->activeSelf());
        EXPECT_EQ(board()->totalPotText()->text(), row.text);
        EXPECT_FLOAT_EQ(board()->node()->find("TotalPotGroup/TotalPotBg")->transform().scale.x, row.width);
    }
    // No amount leaves the text as it was.
    board()->setTotalPot(0);
    EXPECT_EQ(board()->totalPotText()->text(), "$999.99");
    model(0)->mode = "fun";
    board()->setTotalPot(1500);
    EXPECT_EQ(board()->totalPotText()->text(), "15");
}

TEST_F(BoardPotsTest, SwitchingToBigBlindsRendersEveryPotAgain)
{
    model(0)->bblindAmount = 100;
    board()->setTotalPot(1250);
    board()->setSidePot({600, 250});
    EXPECT_EQ(board()->totalPotText()->text(), "$12.50");
    model(0)->isShowChipsBB = true;
    board()->setAllAmountWithShowChipsModel();
    EXPECT_EQ(board()->totalPotText()->text(), "12.5 BB");
    EXPECT_EQ(mainLine(), "Pot: 6 BB");
    EXPECT_EQ(sidePotText(0), "2.5 BB");
}

TEST_F(BoardPotsTest, WinnersAreServedLastFirstAndTheHandFinishesAfterTheLastLanding)
{
    model(0)->mySeat = 2;
    board()->setSidePot({1000, 400});
    engine::Completion hold = holdTheTurn();
    queueNextPacket();
    ASSERT_FALSE(isTurnBack());
    board()->startWinChipAnimation({winEntry(2, 1000), winEntry(5, 400)}, {}, true, std::move(hold));
    EXPECT_EQ(mainLine(), "");
    EXPECT_FALSE(board()->sidePotGroup()->activeSelf());
    // Seat 5's chip flies first, from above the board to its bet label, and the player's own win
    // makes it the winning sound.
    EXPECT_TRUE(isSoundPlaying(inc_mode::SOUND_WINNING_A_POT));
    ASSERT_NE(board()->winChipNode(), nullptr);
    EXPECT_EQ(board()->winChipNode()->getComponent<ChipAmount>()->text()->text(), "$4");
    EXPECT_EQ(seat(5)->seatAnimations(), std::vector<std::string>{"winPot"});
    const engine::Vec2 start = board()->winChipNode()->worldPosition();
    EXPECT_NEAR(start.y, view(0)->node()->worldPosition().y + 2.6F, 1e-4);
    runner.advance(1.38);
    EXPECT_EQ(board()->winChipNode()->getComponent<ChipAmount>()->text()->text(), "$4");
    runner.advance(0.05);
    EXPECT_EQ(board()->winChipNode()->getComponent<ChipAmount>()->text()->text(), "$10");
    EXPECT_EQ(seat(2)->seatAnimations(), std::vector<std::string>{"winPot"});
    runner.advance(1.45);
    EXPECT_EQ(board()->winChipNode(), nullptr);
    EXPECT_FALSE(isTurnBack());
    // The hand finish waits its second, resets the table and hands the turn back.
    runner.advance(1.05);
    EXPECT_TRUE(isTurnBack());
    EXPECT_EQ(board()->totalPotAmount, -1);
}

TEST_F(BoardPotsTest, WithHundredthSecondFramesAChipLandsInTheFrameThatReachesItsTime)
{
    engine::TestRunner fine(engine, 0.01);
    board()->startWinChipAnimation({winEntry(2, 1000), winEntry(5, 400)}, {}, true);
    // The flight's first frame counts as its start; 1.4 s of frames later the chip lands and the
    // next one flies.
    fine.frame();
    fine.advance(1.39);
    EXPECT_EQ(board()->winChipNode()->getComponent<ChipAmount>()->text()->text(), "$4");
    fine.frame();
    EXPECT_EQ(board()->winChipNode()->getComponent<ChipAmount>()->text()->text(), "$10");
}

TEST_F(BoardPotsTest, WithoutAnimationsEachChipLandsAtOnceAndStaysASecond)
{
    setAnimations(false);
    engine::Completion hold = holdTheTurn();
    queueNextPacket();
    board()->startWinChipAnimation({winEntry(2, 1000), winEntry(5, 400)}, {winEntry(1, 300)}, true, std::move(hold));
    // Every entry landed inside the call; the chips rest on the bet labels for a second.
    engine::Node* first = board()->node()->find("WinChip1");
    ASSERT_NE(first, nullptr);
    EXPECT_NEAR((first->worldPosition() - seat(1)->chipAmountGroupLastPos).length(), 0, 1e-4);
    EXPECT_NE(board()->node()->find("WinChip3"), nullptr);
    EXPECT_FALSE(isTurnBack());
    runner.advance(1.02);
    EXPECT_EQ(board()->node()->find("WinChip1"), nullptr);
    EXPECT_TRUE(isTurnBack());
}

TEST_F(BoardPotsTest, AnEntryWithoutASeatOrASeatViewIsPassedOver)
{
    setAnimations(false);
    Json seatless = Json::object();
    seatless.set("winChip", 100);
    board()->startWinChipAnimation({winEntry(9, 300), seatless}, {}, true);
    EXPECT_EQ(board()->node()->find("WinChip1"), nullptr);
    runner.advance(1.1);
    // Finished: the table was reset.
    EXPECT_EQ(board()->mainPotAmount, -1);
}

TEST_F(BoardPotsTest, ABountyLoserIsKnockedOutOncePerHand)
{
    tournamentModel* tournament = tournamentOf(0);
    tournament->bountyEnable = true;
    tournament->bountyWinner = {2};
    tournament->bountyLoser = {4};
    // The knock-out plays towards the side away from the seat's column.
    seat(2)->directionPosForKnockOut = "RIGHT";
    seat(4)->directionPosForKnockOut = "LEFT";
    for (bool isAnimated : {true, false}) {
        SCOPED_TRACE(isAnimated);
        setAnimations(isAnimated);
        const std::size_t before = seat(4)->seatAnimations().size();
        board()->startWinChipAnimation({winEntry(2, 1000), winEntry(5, 400)}, {winEntry(2, 50)}, true);
        runner.advance(6);
        const std::vector<std::string>& played = seat(4)->seatAnimations();
        ASSERT_EQ(played.size(), before + 1);
        EXPECT_EQ(played.back(), "knockOutLoserLeft");
        EXPECT_EQ(seat(2)->seatAnimations().back(), "knockOutWinnerRight");
    }
}

TEST_F(BoardPotsTest, ImpactEffectsStartOnTheirCardAndEndWithTheirNotices)
{
    using AnimationType = inc_mode::AnimationType;
    board()->setCardArry(codes({"Qs", "Jh", "2c"}), Json(), true, nullptr);
    board()->StartAllInAnimation(AnimationType::SmallImpact, -1);
    EXPECT_FALSE(board()->isRunningAni(AnimationType::SmallImpact));

    board()->StartAllInAnimation(AnimationType::SmallImpact, 2);
    EXPECT_TRUE(board()->isRunningAni(AnimationType::SmallImpact));
    engine::Node* flash = board()->node()->find(BoardCardLayer::kSmallFlash);
    ASSERT_NE(flash, nullptr);
    EXPECT_NEAR(flash->worldPosition().y, board()->boardCard(2)->worldPosition().y - 0.1F, 1e-4);
    EXPECT_EQ(board()->glowAniType, "fadeIn");
    // Started again while it runs, it starts afresh.
    board()->StartAllInAnimation(AnimationType::SmallImpact, 1);
    EXPECT_TRUE(board()->isRunningAni(AnimationType::SmallImpact));
    ASSERT_NE(board()->node()->find(BoardCardLayer::kSmallFlash), nullptr);
    EXPECT_NEAR(board()->node()->find(BoardCardLayer::kSmallFlash)->worldPosition().x,
        board()->boardCard(1)->worldPosition().x, 1e-4);
    // The glow fades in and out in about 0.8 s; the flash's end notice ends the kind.
    runner.advance(0.9);
    EXPECT_EQ(board()->node()->find(BoardCardLayer::kGlow), nullptr);
    EXPECT_FALSE(board()->isRunningAni(AnimationType::SmallImpact));
    EXPECT_EQ(board()->node()->find(BoardCardLayer::kSmallFlash), nullptr);

    // The big one stays marked running after its animations until it is stopped; the result
    // closes its crack.
    board()->StartAllInAnimation(AnimationType::BigImpact, 2);
    runner.advance(1);
    EXPECT_EQ(board()->node()->find(BoardCardLayer::kFlash), nullptr);
    ASSERT_NE(board()->node()->find(BoardCardLayer::kCrack), nullptr);
    EXPECT_TRUE(board()->isRunningAni(AnimationType::BigImpact));
    board()->StartAllinCrackOutAnimation();
    runner.advance(1);
    EXPECT_EQ(board()->node()->find(BoardCardLayer::kCrack), nullptr);
    EXPECT_TRUE(board()->isRunningAni(AnimationType::BigImpact));
    board()->StopAllInAnimation(AnimationType::BigImpact);
    EXPECT_FALSE(board()->isRunningAni(AnimationType::BigImpact));
}

TEST_F(BoardPotsTest, StoppingAPresentationHandsTheTurnBackOnceWithoutItsLandings)
{
    engine::Completion hold = holdTheTurn();
    queueNextPacket();
    queueNextPacket();
    board()->startWinChipAnimation({winEntry(2, 1000), winEntry(5, 400)}, {}, true, std::move(hold));
    runner.advance(0.5);
    ASSERT_NE(board()->winChipNode(), nullptr);
    board()->stopTimersAndAnimations();
    EXPECT_EQ(board()->winChipNode(), nullptr);
    EXPECT_FALSE(board()->isMovedChip);
    // The waiting packets run from the next frame on.
    EXPECT_EQ(view(0)->delayQueue.size(), 2U);
    runner.frame();
    EXPECT_EQ(view(0)->delayQueue.size(), 0U);
    runner.advance(3);
    EXPECT_TRUE(seat(2)->seatAnimations().empty());
    EXPECT_EQ(model(0)->curPacket["header"]["type"].asString(), "LessThanFullStarted");
}

} // namespace
} // namespace testtable
