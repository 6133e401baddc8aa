// The spin-to-get-in slot machine over the tournament page: the reels' stops, a win, a loss, the
// failure codes, automatic spins, bet sizes the player cannot pay and a spin left unanswered.
#include "tests/tournaments/TournamentPageFixture.h"

#include "platform/engine/Services.h"
#include "platform/scene/Node.h"
#include "platform/store/KeyValueStore.h"
#include "tournaments/lists/SpinToGetInPanelController.h"

#include <gtest/gtest.h>

namespace testtournaments {
namespace {

using engine::Json;
using Panel = SpinToGetInPanelController;

class SpinToGetInTest : public TournamentPageFixture {
protected:
    void SetUp() override
    {
        enterConnectedLobby();
        state->sessionToken = "session";
        answerBalance(100000, 0);
        openPage();
        answerGame(scheduled(kGame));
        engine.services().keyValueStore().set("spin_do_not_show", "True");
        panel()->openPanel();
        runner.advance(1);
        sent.clear();
    }

    Panel* panel() const { return page()->spinToGetInPanelTransform->getComponent<Panel>(); }
    std::size_t spins() const { return sent.sentOf("TrySpinToJoin").size(); }
    void pressSpin()
    {
        panel()->onBtnClickedForSpin(Panel::ActionType::Spin);
        runner.frames(2);
    }
    void answerCards(const std::string& cards, bool won = false, int32_t game = kGame)
    {
        answer("SpinToJoinResult", R"({"gameNumber": )" + std::to_string(game) + R"(, "result": {"cards": )" + cards
                + (won ? R"(, "joiningResult": {})" : "") + "}}");
    }
    std::vector<int32_t> targets() const
    {
        std::vector<int32_t> found;
        for (const SlotMachine::Column* reel : panel()->rows) {
            found.push_back(reel->cardValue);
        }
        return found;
    }
    bool boxShown() const { return !box()->getHidden(); }
};

TEST_F(SpinToGetInTest, TheReelStopsOnEverySymbolAndOnlyTheNewestRotationCounts)
{
    SlotMachine::Column* reel = panel()->rows[0];
    for (int32_t symbol = 0; symbol < SlotMachine::Column::kSymbolCount; ++symbol) {
        reel->StartRotating();
        runner.frames(3);
        EXPECT_FALSE(reel->ColumnStopped());
        reel->UpdateCard(symbol);
        reel->SetFireWating();
        reel->ForwardRotating();
        runner.frames(1);
        ASSERT_TRUE(reel->ColumnStopped()) << symbol;
        EXPECT_EQ(reel->offset(), -102.0F * static_cast<float>(symbol));
        EXPECT_EQ(reel->currentSlot, symbol);
    }

    // Forcing before the symbol is known keeps it turning; a second start drops the first target.
    reel->StartRotating();
    reel->ForwardRotating();
    runner.frames(70);
    EXPECT_FALSE(reel->ColumnStopped());
    reel->UpdateCard(7);
    reel->StartRotating();
    runner.frames(3);
    EXPECT_FALSE(reel->ColumnStopped());
    EXPECT_EQ(reel->cardValue, -1);

    // Armed with 1.5 s to wait it turns about that long, wrapping at 19 rows, then shows its row.
    reel->waitTiming = 1.5F;
    reel->UpdateCard(3);
    reel->SetFireWating();
    runner.advance(1.4);
    EXPECT_FALSE(reel->ColumnStopped());
    EXPECT_GT(reel->offset(), -1938.0F - 30.0F);
    runner.advance(0.2);
    EXPECT_TRUE(reel->ColumnStopped());
    EXPECT_EQ(reel->currentSlot, 3);
}

TEST_F(SpinToGetInTest, AWinShowsTheWinAndClosesUntilUnregistered)
{
    pressSpin();
    ASSERT_EQ(spins(), 1u);
    EXPECT_EQ(sent.sentOf("TrySpinToJoin")[0].payload.dump(), R"({"gameNumber":1,"currency":{"type":"Cash","value":10}})");
    EXPECT_EQ(panel()->CurrentState(), Panel::State::Playing);
    answerCards(R"(["Ks", "Kh", "Kd"])", true);
    EXPECT_EQ(targets(), (std::vector<int32_t>{0, 5, 10}));
    EXPECT_TRUE(panel()->IsEnabledBtn(Panel::BtnType::Forward));
    runner.advance(3);
    EXPECT_EQ(panel()->CurrentState(), Panel::State::WinningAni);
    EXPECT_TRUE(panel()->winningAni->activeSelf());
    EXPECT_TRUE(panel()->isWin);
    runner.advance(6);
    EXPECT_EQ(panel()->CurrentState(), Panel::State::None);
    panel()->openPanel();
    runner.frames(2);
    EXPECT_FALSE(panel()->body->activeInHierarchy());
    panel()->onSocketMessage(Json::parse(R"({"header": {"type": "UnjoinResult"}, "payload": {}})"));
    panel()->openPanel();
    runner.frames(2);
    EXPECT_TRUE(panel()->body->activeInHierarchy());
}

TEST_F(SpinToGetInTest, ALossOrAnotherGamesSeatEndsInReady)
{
    pressSpin();
    answerCards(R"(["Ac", "Th", "Qs"])");
    EXPECT_EQ(targets(), (std::vector<int32_t>{19, 8, 1}));
    // Forward brings the reels to rest at once; a second press does nothing more.
    panel()->onBtnClickedForSpin(Panel::ActionType::Forward);
    panel()->onBtnClickedForSpin(Panel::ActionType::Forward);
    runner.frames(3);
    EXPECT_EQ(panel()->CurrentState(), Panel::State::Ready);
    EXPECT_TRUE(panel()->failBorderAni->activeSelf());
    EXPECT_EQ(panel()->rows[0]->currentSlot, 19);
    runner.advance(1);
    EXPECT_FALSE(panel()->failBorderAni->activeSelf());

    pressSpin();
    answerCards(R"(["9h", "Ks", "Ks"])", true, 77);
    EXPECT_EQ(targets(), (std::vector<int32_t>{5, 0, 0}));
    runner.advance(3);
    EXPECT_EQ(panel()->CurrentState(), Panel::State::Ready);
    EXPECT_FALSE(panel()->isWin);
    EXPECT_EQ(spins(), 2u);
}

TEST_F(SpinToGetInTest, EachFailureStopsTheReelsAndShowsAtMostOneBox)
{
    struct Case {
        const char* type;
        const char* payload;
        bool panelBox;
    };
    const std::vector<Case> cases{
        {"SpinToJoinResult", R"({"failure": "714 closed"})", false},
        {"SpinToJoinResult", R"({"failure": "615 busy"})", false},
        {"SpinToJoinResult", R"({"failure": "610 busy"})", true},
        {"SpinToJoinResult", R"({"result": {"joiningFailure": "defaultError"}})", true},
        {"TrySpinToJoin", R"({"failure": "777 no spin"})", false},
        {"SpinToJoinResult", R"({})", true},
    };
    for (const Case& failure : cases) {
        box()->closePopUp();
        runner.advance(1);
        pressSpin();
        ASSERT_EQ(panel()->CurrentState(), Panel::State::Playing) << failure.payload;
        panel()->SpinToJoinResultFailure(Json::parse(R"({"header": {"type": ")" + std::string(failure.type) + R"("}, "payload": )"
            + failure.payload + "}"));
        runner.advance(3);
        EXPECT_EQ(panel()->CurrentState(), Panel::State::Ready) << failure.payload;
        EXPECT_FALSE(panel()->isSpining) << failure.payload;
        EXPECT_EQ(boxShown(), failure.panelBox) << failure.payload;
        // Close works again.
        EXPECT_TRUE(panel()->IsEnabledBtn(Panel::BtnType::Close)) << failure.payload;
    }

    // A closed game's spin closes the machine at once.
    pressSpin();
    panel()->SpinToJoinResultFailure(Json::parse(R"({"header": {"type": "SpinToJoinResult"}, "payload": {"failure": "609 closed"}})"));
    runner.frames(2);
    EXPECT_EQ(panel()->CurrentState(), Panel::State::None);
    EXPECT_FALSE(panel()->body->activeInHierarchy());
}

TEST_F(SpinToGetInTest, AnswersWithTooFewCardsOrNoneStopTheReelsAndReport)
{
    pressSpin();
    answerCards(R"(["Ks"])");
    runner.advance(3);
    EXPECT_EQ(panel()->CurrentState(), Panel::State::Ready);
    EXPECT_TRUE(boxShown());

    box()->closePopUp();
    runner.advance(1);
    pressSpin();
    runner.advance(Panel::kAnswerTimeoutSeconds + 3);
    EXPECT_EQ(panel()->CurrentState(), Panel::State::Ready);
    EXPECT_FALSE(panel()->isSpining);
    EXPECT_TRUE(boxShown());
    EXPECT_TRUE(std::all_of(panel()->rows.begin(), panel()->rows.end(), [](const SlotMachine::Column* reel) { return reel->ColumnStopped(); }));
    EXPECT_EQ(spins(), 2u);
}

TEST_F(SpinToGetInTest, TenAutomaticSpinsStopAfterThree)
{
    panel()->onBtnClickedForSpin(Panel::ActionType::ShowSettingView);
    runner.frames(2);
    panel()->chooseOption(Panel::ToggleBtnType::AutoSpin, 2);
    ASSERT_EQ(panel()->currentAutoSpinNum_, 10);
    panel()->onBtnClickedForSpin(Panel::ActionType::HideSettingView);
    EXPECT_TRUE(panel()->isAutoPlayMode);
    EXPECT_EQ(panel()->autoSpinPlayingCnt, 10);
    pressSpin();
    for (int spin = 1; spin <= 3; ++spin) {
        ASSERT_EQ(spins(), static_cast<std::size_t>(spin));
        answerCards(R"(["Ks", "Qh", "Jd"])");
        // The last reel stops 1.5 s after the answer and the next spin starts 0.7 s later.
        runner.advance(spin < 3 ? 3.0 : 1.8);
    }
    // Stopped during the pause after the third spin: nothing more is sent.
    panel()->onBtnClickedForSpin(Panel::ActionType::Stop);
    runner.advance(5);
    EXPECT_EQ(spins(), 3u);
    EXPECT_FALSE(panel()->isRunningAutoPlay);
    EXPECT_FALSE(panel()->isAutoPlayMode);

    // A stop with nothing spinning, as on going to the background while confirming, sends nothing.
    engine.services().keyValueStore().set("spin_do_not_show", "False");
    pressSpin();
    panel()->onApplicationPause(true);
    runner.advance(1);
    EXPECT_EQ(spins(), 3u);
}

TEST_F(SpinToGetInTest, BetSizesFollowTheCashAndTheBuyIn)
{
    // Buy-in 10000 and fee 900: bets of 5450 and more are too large.
    EXPECT_EQ(panel()->minBuyInAmountForSpin, 5450.0F);
    EXPECT_TRUE(panel()->betSizeToggleBtns[5].isEnabled);

    // With 60 in cash only 10 and 50 can be chosen, and 100 is refused.
    answerBalance(60, 0);
    panel()->onBtnClickedForSpin(Panel::ActionType::ShowSettingView);
    runner.advance(1);
    panel()->chooseOption(Panel::ToggleBtnType::BetSize, 2);
    EXPECT_EQ(panel()->currentBetSizeAmount_, 10);
    panel()->chooseOption(Panel::ToggleBtnType::BetSize, 1);
    EXPECT_EQ(panel()->currentBetSizeAmount_, 50);
    EXPECT_FALSE(panel()->betSizeToggleBtns[2].isEnabled);
    // Ten automatic spins of 50 are more than the cash: the first option comes back.
    panel()->chooseOption(Panel::ToggleBtnType::AutoSpin, 2);
    panel()->checkAutoSpinBtn();
    EXPECT_EQ(panel()->currentAutoSpinNum_, 1);

    // With 5 in cash no bet can be paid: the Spin button stays off and nothing is sent.
    answerBalance(5, 0);
    panel()->onBtnClickedForSpin(Panel::ActionType::HideSettingView);
    panel()->onBtnClickedForSpin(Panel::ActionType::ShowSettingView);
    runner.advance(1);
    EXPECT_TRUE(panel()->IsDisabledSpinButton());
    panel()->onBtnClickedForSpin(Panel::ActionType::HideSettingView);
    pressSpin();
    EXPECT_EQ(spins(), 0u);
}

} // namespace
} // namespace testtournaments
