// A seat during a hand: its bet chips and action texts with their sounds, the fold of its cards,
// the fold-and-show, the deals' pace, the turn ring with its reports and its time-out, and the
// dealer button.
#include "SeatedTableFixture.h"

#include "core/Format.h"
#include "core/inc_mode.h"
#include "platform/ui/Image.h"
#include "popups/CommonUiPopup.h"
#include "server/SocketController.h"
#include "platform/ui/Text.h"
#include "table/scene/Card.h"
#include "table/scene/ChipAmount.h"
#include "table/scene/MultiTable.h"
#include "table/seats/DealerChip.h"
#include "table/seats/PlayerBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace testtable {
namespace {

class SeatPlayTest : public SeatedTableFixture {
protected:
    void SetUp() override
    {
        SeatedTableFixture::SetUp();
        sendTableState(0);
        bridge.clear();
    }

    PlayerArea* seat(int32_t number) const { return seats()->player(number); }
    std::string actionText(int32_t number) const { return seat(number)->playerBox()->btnType; }
    int64_t shownBet(int32_t number) const { return seat(number)->chipAmountGroup()->chip_amount; }
    void animationsOn(bool isOn) const
    {
        state->preference = engine::Json::parse(std::string(R"({"general":{"game-options":{"show-animations":)")
            + (isOn ? "true" : "false") + "}}}");
    }
    void deal(int32_t number, std::vector<std::string> cards) const
    {
        seat(number)->GetCard(cards, nullptr, true);
    }
};

TEST_F(SeatPlayTest, BlindsAndCallsAddToTheBetWhileRaisesReplaceItInTheirColours)
{
    seats()->setPlayerAction(2, "SmallBlind", 50, 12295, false);
    EXPECT_EQ(shownBet(2), 50);
    EXPECT_EQ(seat(2)->chipColorType, "Yellow");
    seats()->setPlayerAction(2, "Call", 50, 12245, false);
    EXPECT_EQ(seat(2)->getBetAmount(), 100);
    EXPECT_EQ(shownBet(2), 100);
    EXPECT_EQ(seat(2)->chipColorType, "Green");
    seats()->setPlayerAction(2, "RaiseTo", 300, 12045, false);
    EXPECT_EQ(seat(2)->getBetAmount(), 300);
    EXPECT_EQ(seat(2)->chipColorType, "Yellow");
    EXPECT_EQ((seat(2)->soundsPlayed()),
        (std::vector<int32_t>{inc_mode::SOUND_SBLIND, inc_mode::SOUND_CALL, inc_mode::SOUND_RAISE}));
}

TEST_F(SeatPlayTest, ACallWithNothingBehindIsAnAllInAndTheCapAndSitOutTakeTheirTurn)
{
    // ("Call", 0) on another player's seat: all-in, bet sound for an account outside the
    // next-phase list.
    seats()->setPlayerAction(2, "Call", 200, 0, false);
    EXPECT_EQ(seat(2)->model_action, "AllIn");
    EXPECT_EQ(seat(2)->getPlayerAmount(), 0);
    EXPECT_EQ(seat(2)->soundsPlayed().back(), inc_mode::SOUND_BET);

    // A bet without a stack keeps the stack.
    seats()->setPlayerAction(5, "Bet", 0, -1, false);
    EXPECT_EQ(seat(5)->getPlayerAmount(), 10000);
    EXPECT_EQ(seat(5)->model_action, "Bet");

    // A cap of 0 shows "Cap" and plays nothing; a negative cap is ignored.
    seats()->setPlayerCapChip(5, -1);
    EXPECT_EQ(seat(5)->capChip, -1);
    seats()->setPlayerCapChip(5, 0);
    const std::size_t sounds = seat(5)->soundsPlayed().size();
    seats()->setPlayerAction(5, "Bet", 400, 9600, false);
    EXPECT_EQ(actionText(5), "Cap");
    EXPECT_EQ(seat(5)->soundsPlayed().size(), sounds);

    // A seat that sits out keeps "SitOut"; only its stack changes.
    seat(2)->model_action = "SitOut";
    seats()->setPlayerAction(2, "Call", 0, 500, false);
    EXPECT_EQ(seat(2)->model_action, "SitOut");
    EXPECT_EQ(seat(2)->getPlayerAmount(), 500);
}

TEST_F(SeatPlayTest, AHeadsUpFoldHidesTheCardsInPlaceAndAnyOtherFoldSendsThemBack)
{
    deal(0, {"2c", "3c"});
    deal(2, {"As", "Kd"});
    deal(5, {"Qh", "Jh"});
    runner.advance(1);
    // Three hands: the folded cards go; with the animations off, at once.
    seats()->setPlayerAction(2, "Fold", 0, -1, false);
    EXPECT_EQ(seat(2)->playercards[0].get(), nullptr);
    EXPECT_TRUE(seat(2)->model_isfold);
    EXPECT_FALSE(seats()->isRunningShowCardsAndReturnCardAnimation());

    // Heads-up the folder's cards stay where they lie, no longer drawn.
    seats()->setPlayerAction(5, "Fold", 0, -1, false);
    ASSERT_NE(seat(5)->playercards[0].get(), nullptr);
    EXPECT_FALSE(seat(5)->playercards[0].get()->node()->activeSelf());

    // With the animations on the cards fly back and are gone once the flight ends.
    animationsOn(true);
    seat(5)->returnCard(true);
    EXPECT_TRUE(seats()->isRunningShowCardsAndReturnCardAnimation());
    runner.advance(1);
    EXPECT_FALSE(seats()->isRunningShowCardsAndReturnCardAnimation());
    EXPECT_EQ(seat(5)->playercards[0].get(), nullptr);
}

TEST_F(SeatPlayTest, FoldAndShowMovesOnlyTheShownCardsAndFaceDownCardsEndAtOnce)
{
    animationsOn(true);
    table()->gameType = std::string(inc_mode::GAME_HOLDEM);
    deal(2, {"As", "Kd"});
    runner.advance(1);
    int ended = 0;
    // Hold'em cards all face down: nothing to show, at once.
    seats()->runFoldAndShowCardAnimation(2, engine::Json::parse(R"(["-","-"])"), [&] { ++ended; });
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(seat(2)->isRunningShowCardsAnimation);
    // A seat without a view, at once too.
    seats()->runFoldAndShowCardAnimation(7, engine::Json::parse(R"(["As"])"), [&] { ++ended; });
    EXPECT_EQ(ended, 2);

    // One card shown: it alone goes forward and back, then the cards go to the dealer.
    const engine::Vec2 second = seat(2)->playercards[1].get()->worldPosition();
    seats()->runFoldAndShowCardAnimation(2, engine::Json::parse(R"(["Ah","-"])"), [&] { ++ended; });
    EXPECT_TRUE(seat(2)->isRunningShowCardsAnimation);
    runner.advance(1.5);
    EXPECT_NE(seat(2)->playercards[0].get()->worldPosition(), seat(2)->getCardPosition(0));
    EXPECT_EQ(seat(2)->playercards[1].get()->worldPosition(), second);
    runner.advance(6);
    EXPECT_EQ(ended, 3);
    EXPECT_FALSE(seats()->isRunningShowCardsAndReturnCardAnimation());
    EXPECT_EQ(seat(2)->playercards[0].get(), nullptr);

    // Stopped half-way, the sequence still ends and reports.
    deal(5, {"Qh", "Jh"});
    runner.advance(1);
    seats()->runFoldAndShowCardAnimation(5, engine::Json::parse(R"(["Qh","Jh"])"), [&] { ++ended; });
    runner.advance(1.5);
    seats()->stopTimersAndAnimations();
    EXPECT_EQ(ended, 4);
    EXPECT_FALSE(seat(5)->isRunningShowCardsAnimation);
}

TEST_F(SeatPlayTest, ARebuiltHandDealsAtATenthOfASecondAndALiveOneAtHalfASecond)
{
    struct Row {
        bool isUnfinished;
        double gap;
    };
    for (const Row row : {Row{true, PlayerArea::kRebuildDealGap}, Row{false, PlayerArea::kDealGap}}) {
        seat(2)->initCard();
        int dealt = 0;
        seat(2)->GetCard({"As", "Kd", "Qc"}, [&](int32_t) { ++dealt; }, row.isUnfinished);
        EXPECT_NE(seat(2)->playercards[0].get(), nullptr);
        EXPECT_EQ(seat(2)->playercards[1].get(), nullptr);
        runner.advance(row.gap + 0.01);
        EXPECT_NE(seat(2)->playercards[1].get(), nullptr) << row.isUnfinished;
        EXPECT_EQ(seat(2)->playercards[2].get(), nullptr) << row.isUnfinished;
        runner.advance(row.gap);
        EXPECT_NE(seat(2)->playercards[2].get(), nullptr) << row.isUnfinished;
        runner.advance(1);
        EXPECT_EQ(dealt, 1) << row.isUnfinished;
    }
}

TEST_F(SeatPlayTest, AFifteenSecondTurnReportsEachSecondAndTimesOutOnce)
{
    engine::Json payload = engine::Json::object();
    payload.set("timeout", 15);
    payload.set("timeBank", 0);
    payload.set("useTimeBank", false);
    payload.set("timestamp", "2001");
    payload.set("actions", engine::Json::array());
    deliver("RequestSelection", kChannel, payload);
    const MultiTable* mini = tessary()->multiTableBarView->miniTable(0);
    ASSERT_NE(mini, nullptr);
    std::vector<int32_t> reports{mini->turnInfo["sec"].asInt()};
    for (int second = 1; second <= 15; ++second) {
        runner.advance(1);
        reports.push_back(mini->turnInfo["sec"].asInt());
    }
    EXPECT_EQ(reports, (std::vector<int32_t>{14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0}));
    runner.advance(0.5);
    EXPECT_EQ(bridge.sentOf("SelectionTimeout").size(), 1U);
    EXPECT_FALSE(seat(0)->isRunningTimer());
    runner.advance(5);
    EXPECT_EQ(bridge.sentOf("SelectionTimeout").size(), 1U);

    // A ring of no time is full at once: one time-out, no division by zero.
    bridge.clear();
    deliver("RequestSelection", kChannel, payload);
    seat(0)->runTimerAnimation(0, false, false);
    runner.advance(2);
    EXPECT_EQ(bridge.sentOf("SelectionTimeout").size(), 1U);
    EXPECT_EQ(seat(0)->progressCurrentValue, 0);
}

TEST_F(SeatPlayTest, TheRingTakesTheTimeBankColourFirstThenTheDisconnectionColour)
{
    struct Row {
        const char* status;
        bool isSitOutTimeBank;
        const char* colour;
    };
    state->colorConfig = engine::Json::parse(R"({"playerArea":{"progressTimeBank":"#102030"}})");
    const Row rows[] = {
        {"TimeBank", true, "#102030"},
        {"Lock", false, "#e01e26"},
        {"", true, "#e01e26"},
        {"", false, "#277af6"},
    };
    for (const Row& row : rows) {
        seat(2)->turnSeatStatus = row.status;
        seat(2)->isSitOutTimeBank = row.isSitOutTimeBank;
        EXPECT_EQ(seat(2)->ringColour(), Format::ParseColor(row.colour)) << row.status << row.isSitOutTimeBank;
    }
    // Without the section every status rings the action colour.
    state->colorConfig = engine::Json::object();
    seat(2)->turnSeatStatus = "TimeBank";
    EXPECT_EQ(seat(2)->ringColour(), Format::ParseColor("#277af6"));
}

TEST_F(SeatPlayTest, StoppingTheTimerEndsAGatherAndItStillReportsBack)
{
    animationsOn(true);
    seats()->setPlayerAction(2, "Bet", 400, 11945, false);
    int called = 0;
    seats()->collectChip(true, [&] { ++called; });
    runner.advance(0.2);
    EXPECT_EQ(called, 0);
    seats()->stopTimerAnimation(2);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(seat(2)->chipAmountGroup()->node()->activeSelf());

    // Unstopped, the chips arrive at the pot after their flight.
    seats()->setPlayerAction(5, "Bet", 400, 9600, false);
    seats()->collectChip(true, [&] { ++called; });
    runner.advance(PlayerArea::kCollectSeconds - 0.1);
    EXPECT_EQ(called, 1);
    runner.advance(0.2);
    EXPECT_EQ(called, 2);
}

TEST_F(SeatPlayTest, TheDealerButtonSitsBesideTheDealersSeatAndIgnoresASeatThatIsNot)
{
    sendHandStart(1);
    const DealerChip* chip = seats()->dealerChip();
    ASSERT_TRUE(chip->isShown());
    const engine::Vec2 placed = chip->node()->worldPosition();
    EXPECT_LT((placed - chip->target).length(), 1e-5F);
    const engine::Vec2 avatar = seat(2)->node()->find(PlayerArea::kAvatarBox)->worldPosition();
    EXPECT_LT((placed - avatar).length(), 1.0F);

    // No seat 8 at a six-seat table: nothing moves.
    seats()->setDealer(8);
    EXPECT_EQ(chip->node()->worldPosition(), placed);
    seats()->setDealerHidden(true);
    EXPECT_FALSE(chip->isShown());
    seats()->setDealer(5);
    EXPECT_TRUE(chip->isShown());
    EXPECT_NE(chip->node()->worldPosition(), placed);

    // The pulse ends at exactly 1.
    seats()->dealerChip()->onFinishedFrameAnimation();
    runner.advance(3);
    EXPECT_EQ(chip->node()->transform().scale, (engine::Vec2{1, 1}));
    EXPECT_FALSE(chip->isScalingAnimationRunning);
}

TEST_F(SeatPlayTest, ASelectionLeftUnansweredAfterTheTurnSaysItsButtonLogsOut)
{
    SocketController::socketManager->isConnected = true;
    seat(0)->runTimerAnimation(3, false, false);
    table()->sendSelection = true;
    runner.advance(3);
    const CommonUiPopup* box = view(0)->messagePopup();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isOpened);
    runner.advance(PlayerArea::kSelectionBufferSeconds + 0.1);
    ASSERT_TRUE(box->isOpened);
    EXPECT_NE(box->shownMessage().find("log out"), std::string::npos) << box->shownMessage();
    EXPECT_EQ(box->shownMessage().find("reconnect"), std::string::npos);
}

} // namespace
} // namespace testtable
