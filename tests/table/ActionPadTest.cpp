// The action pad's game buttons for a request, the buttons' presses and the bet slider, driven by
// the table's own packets.
#include "SeatedTableFixture.h"

#include "core/TypedAmount.h"
#include "core/inc_mode.h"
#include "packets/GamesApiSelection.h"
#include "platform/scene/Node.h"
#include "platform/ui/Toggle.h"
#include "server/LogController.h"
#include "table/controls/GameButton.h"
#include "table/controls/PotButton.h"
#include "table/controls/PreCheckButton.h"
#include "table/controls/padViewController.h"
#include "table/controls/sliderController.h"
#include "table/scene/gameModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace testtable {
namespace {

using engine::Json;

// Feeds the pad game-server requests and checks which buttons come up, what the bet slider holds
// and what a press sends. A request goes in as the JSON of its actions, the pad turns it into
// buttons and slider limits, and a press ends as a "Selection" packet on the recording bridge.
// Amounts are in cents throughout. Table category, pot, round and big blind are read from the
// table model, so a test sets them before it delivers the request.
class ActionPadTest : public SeatedTableFixture {
protected:
    void SetUp() override
    {
        SeatedTableFixture::SetUp();
        // Failures while building buttons are reported to this controller, and its queue is where
        // a test can read them.
        reports = root->addComponent<LogController>();
        // The player on seat 0 with 8,000 behind.
        sendTableState(1);
        // A big blind of 100 cents makes one big blind equal one whole unit, which the key pad
        // test relies on.
        table()->bblindAmount = 100;
        bridge.clear();
    }

    // A request of the game server with its actions (flag and amounts as JSON text).
    void request(const std::string& actions, const std::string& attributes = "{}")
    {
        deliverRequest(actions, attributes);
        // One frame runs after the delivery, so callers can look at the buttons straight away.
        runner.frame();
    }

    GameButton* button(std::string_view path) const { return pad()->gameButton(path); }
    bool isShown(std::string_view path) const
    {
        const GameButton* found = button(path);
        // Asks for the whole chain of parents, not just the button's own flag: a button left on
        // inside a lowered group is not shown. A path without a button counts as not shown.
        return found != nullptr && found->node()->activeInHierarchy();
    }
    sliderController* slider() const { return pad()->sliderLayer(); }

    // The "Selection" packets sent so far, as "flag chip" (chip -1 when absent) and the mark.
    std::vector<std::string> selections() const
    {
        std::vector<std::string> found;
        for (const testsupport::SentPacket& sent : bridge.sentOf("Selection")) {
            const Json action = sent.payload["action"];
            // The " pre" mark appears when the answer came from a box ticked in advance, as in
            // "Call 200 pre"; an answer by hand has no mark. A missing chip reads -1.
            found.push_back(action["flag"].asString() + " " + std::to_string(action.has("chip") ? action["chip"].asInt() : -1)
                + (sent.payload["usedPreAction"].asBool() ? " pre" : ""));
        }
        return found;
    }

    void setMyBet(int64_t behind, int64_t bet)
    {
        // Seat 0 is the player's own. The two amounts are kept apart because a call is measured
        // against the chips behind, while a raise is measured against those plus the bet already
        // in front.
        PlayerArea* mine = seats()->player(0);
        mine->model_maxamount = behind;
        mine->model_betamount = bet;
    }

    // Belongs to root as one of its components, so it is not deleted here; null until SetUp has
    // run.
    LogController* reports = nullptr;
};

TEST_F(ActionPadTest, ARequestShowsOneButtonPerActionWithItsAmountAndThePressSendsIt)
{
    request(R"([{"flag":"Fold"},{"flag":"Call","chip":200},{"flag":"RaiseTo","min":400,"max":8000}])");
    EXPECT_FALSE(pad()->getHiddenGameButton());
    EXPECT_TRUE(isShown(padViewController::BTN_ACTION_FOLD));
    EXPECT_TRUE(isShown(padViewController::BTN_ACTION_CALL));
    EXPECT_TRUE(isShown(padViewController::BTN_ACTION_RAISE));
    EXPECT_FALSE(isShown(padViewController::BTN_ACTION_CHECK));
    EXPECT_FALSE(isShown(padViewController::BTN_ACTION_ALLIN));
    // The amount is 200 cents and is shown without empty decimals.
    EXPECT_EQ(button(padViewController::BTN_ACTION_CALL)->amountText(), "2");
    EXPECT_EQ(pad()->callValue, 200);
    // The raise opens the slider on its first press.
    EXPECT_EQ(button(padViewController::BTN_ACTION_RAISE)->currentOptionMode, GameButton::BTN_OPTION_MODE::OPTION);
    EXPECT_FALSE(pad()->isSliderShown());

    button(padViewController::BTN_ACTION_CALL)->onClickBtn();
    EXPECT_EQ(selections(), std::vector<std::string>{"Call 200"});
    // Answering takes the game buttons down, so the same request cannot be answered twice by hand.
    EXPECT_TRUE(pad()->getHiddenGameButton());
}

TEST_F(ActionPadTest, TheFirstRaisePressOpensTheSliderAndTheSecondSendsItsValue)
{
    request(R"([{"flag":"Fold"},{"flag":"Call","chip":200},{"flag":"RaiseTo","min":400,"max":8000}])");
    GameButton* raise = button(padViewController::BTN_ACTION_RAISE);
    // A raise with a range takes two presses. This one only opens the slider, so nothing may be
    // sent yet.
    raise->onClickBtn();
    EXPECT_TRUE(pad()->isSliderShown());
    EXPECT_TRUE(selections().empty());
    slider()->SetPotAmount("allin");
    // The slider copies its value into the button, and it is the button's amount that the second
    // press sends.
    EXPECT_EQ(raise->betAmount, 8000);
    raise->onClickBtn();
    EXPECT_EQ(selections(), std::vector<std::string>{"RaiseTo 8000"});
    EXPECT_FALSE(pad()->isSliderShown());
}

TEST_F(ActionPadTest, ATickedWaitForBigBlindBoxAnswersTheRequestAndShowsNoButton)
{
    // The boxes for this offer are set up before one is ticked, and both happen before the request
    // arrives, which then finds the answer waiting.
    pad()->setCustomPreActionForWaitForBB();
    pad()->preCheckButton(padViewController::kWaitForBB)->setButtonChecked(true);
    request(R"([{"flag":"PostBlind","chip":100},{"flag":"WaitForBigBlind"},{"flag":"SitOut"}])");
    // Exactly one answer goes out: the ticked box wins over posting the blind, although the blind
    // comes first in the list.
    EXPECT_EQ(selections(), std::vector<std::string>{"WaitForBigBlind -1"});
    EXPECT_FALSE(isShown(padViewController::BTN_ACTION_POSTBLIND));
    EXPECT_FALSE(isShown(padViewController::BTN_ACTION_SIT_OUT));
}

TEST_F(ActionPadTest, AnUntickedWaitForBigBlindOfferShowsTheBlindInsteadOfPostingIt)
{
    // A blind is normally posted without asking. When the server also offers to wait, the choice
    // is the player's, so both buttons come up and nothing is sent.
    request(R"([{"flag":"PostBlind","chip":100},{"flag":"WaitForBigBlind"}])");
    EXPECT_TRUE(selections().empty());
    EXPECT_TRUE(isShown(padViewController::BTN_ACTION_POSTBLIND));
    EXPECT_TRUE(isShown(padViewController::BTN_ACTION_WAIT_FOR_BBLIND));
    EXPECT_FALSE(table()->isAutoPost);

    // Without the offer the blind is posted at once.
    request(R"([{"flag":"PostBlind","chip":100}])");
    // The first request sent nothing, so this one packet belongs to the second.
    EXPECT_EQ(selections(), std::vector<std::string>{"PostBlind 100"});
}

TEST_F(ActionPadTest, TheBigBlindIsPostedUnlessTheBookSitsOutNextBigBlindAwayFromFastFold)
{
    struct Case {
        bool isFastFold;
        bool isSittingOut;
        std::string sent;
    };
    // Of the four combinations just one sits out: the box is ticked and the table is not
    // fast-fold. On a fast-fold table the tick is ignored and the blind is posted.
    for (const Case& each : {Case{false, false, "BigBlind 100"}, Case{false, true, "SitOut -1"},
             Case{true, false, "BigBlind 100"}, Case{true, true, "BigBlind 100"}}) {
        SCOPED_TRACE(std::to_string(each.isFastFold) + " " + std::to_string(each.isSittingOut));
        table()->category = std::string(each.isFastFold ? inc_mode::CATEGORY_RUSH : inc_mode::CATEGORY_CASH);
        book()->setButtonChecked(BookView::kSitOutNextBB, each.isSittingOut);
        bridge.clear();
        request(R"([{"flag":"BigBlind","chip":100}])");
        EXPECT_EQ(selections(), std::vector<std::string>{each.sent});
    }
}

TEST_F(ActionPadTest, AllThePlayerHasTurnsTheCallOrRaiseIntoTheAllInButton)
{
    // 3,000 behind and 500 in front: all in is a call of 3,000 or a raise to 3,500.
    setMyBet(3000, 500);
    // A call of all the chips behind.
    request(R"([{"flag":"Fold"},{"flag":"Call","chip":3000}])");
    EXPECT_FALSE(isShown(padViewController::BTN_ACTION_CALL));
    ASSERT_TRUE(isShown(padViewController::BTN_ACTION_ALLIN));
    EXPECT_EQ(button(padViewController::BTN_ACTION_ALLIN)->amountText(), "30");
    button(padViewController::BTN_ACTION_ALLIN)->onClickBtn();
    // The all-in button changes the look and not the action: the packet keeps the flag the server
    // offered, here "Call" and below "RaiseTo".
    EXPECT_EQ(selections(), std::vector<std::string>{"Call 3000"});

    // A raise whose only amount is the stack plus the bet.
    bridge.clear();
    // "Raise to" counts the bet already made, so the limit is 3000 + 500 = 3500 and not the 3,000
    // behind.
    request(R"([{"flag":"Fold"},{"flag":"RaiseTo","min":3500,"max":3500}])");
    EXPECT_FALSE(isShown(padViewController::BTN_ACTION_RAISE));
    ASSERT_TRUE(isShown(padViewController::BTN_ACTION_ALLIN));
    button(padViewController::BTN_ACTION_ALLIN)->onClickBtn();
    EXPECT_EQ(selections(), std::vector<std::string>{"RaiseTo 3500"});

    // Below it the raise button keeps the amount and no slider opens.
    bridge.clear();
    request(R"([{"flag":"Fold"},{"flag":"RaiseTo","min":2000,"max":2000}])");
    EXPECT_TRUE(isShown(padViewController::BTN_ACTION_RAISE));
    EXPECT_FALSE(isShown(padViewController::BTN_ACTION_ALLIN));
    // Minimum and maximum are equal, so there is nothing to choose: the button skips the slider
    // mode and sends on its first press.
    EXPECT_EQ(button(padViewController::BTN_ACTION_RAISE)->currentOptionMode, GameButton::BTN_OPTION_MODE::NONE);
    button(padViewController::BTN_ACTION_RAISE)->onClickBtn();
    EXPECT_EQ(selections(), std::vector<std::string>{"RaiseTo 2000"});
    EXPECT_FALSE(pad()->isSliderShown());
}

TEST_F(ActionPadTest, AnActionWithoutItsAmountIsReportedAndTheOthersAreStillShown)
{
    // Two actions are unusable: the call has no chip, and the raise has its minimum as text
    // instead of a number. Each is skipped with a report of its own, and the check after them is
    // still built.
    request(R"([{"flag":"Fold"},{"flag":"Call"},{"flag":"RaiseTo","min":"400","max":800},{"flag":"Check"}])");
    EXPECT_TRUE(isShown(padViewController::BTN_ACTION_FOLD));
    EXPECT_TRUE(isShown(padViewController::BTN_ACTION_CHECK));
    EXPECT_FALSE(isShown(padViewController::BTN_ACTION_CALL));
    ASSERT_EQ(reports->logQueue.size(), 2U);
    for (const Json& report : reports->logQueue) {
        EXPECT_EQ(report["errorCode"].asInt(), GamesApiSelection::kSetGButtonsFailure);
        // rfind() with position 0 tests for a prefix, since it can match only at the very start.
        EXPECT_EQ(report["description"].asString().rfind("setGButtons Exception: ", 0), 0U);
    }
}

TEST_F(ActionPadTest, ABetIsKeptInsideItsRange)
{
    request(R"([{"flag":"Check"},{"flag":"Bet","min":200,"max":5000}])");
    GameButton* bet = button(padViewController::BTN_ACTION_BET);
    pad()->UpdateOptionMode(padViewController::kActionMode);
    struct Case {
        int64_t max;
        int64_t bet;
        std::string sent;
    };
    // Too low goes up to the minimum, 150 to 200, and too high comes down to the maximum, 8000 to
    // 5000. A maximum of 0 means no upper limit, so the 8,000 passes unchanged.
    for (const Case& each : {Case{5000, 150, "Bet 200"}, Case{5000, 8000, "Bet 5000"}, Case{0, 8000, "Bet 8000"}}) {
        bridge.clear();
        // The three rows answer one and the same request, so the record of the stamp already
        // answered is cleared before each.
        table()->sendTimeStap.clear();
        bet->min = 200;
        bet->max = each.max;
        bet->ActionForBtn(false, "Bet", each.bet);
        EXPECT_EQ(selections(), std::vector<std::string>{each.sent});
    }
}

TEST_F(ActionPadTest, FoldAndStayFoldsAndOffersANewHand)
{
    // The fold-and-stay button belongs to fast-fold tables, so the category is set before the
    // request is delivered.
    table()->category = std::string(inc_mode::CATEGORY_RUSH);
    request(R"([{"flag":"Fold"},{"flag":"Check"}])");
    ASSERT_TRUE(isShown(padViewController::BTN_ACTION_FOLD_STAY));
    button(padViewController::BTN_ACTION_FOLD_STAY)->ActionForBtn(false, "FoldAndStay", 0);
    // "FoldAndStay" is known to the pad alone; the server gets a plain "Fold". Staying means that
    // the new-hand button comes up instead of a new hand starting by itself.
    EXPECT_EQ(selections(), std::vector<std::string>{"Fold -1"});
    EXPECT_FALSE(pad()->isHiddenShowBtn("NewHand"));
    EXPECT_TRUE(pad()->getHiddenGameButton());
}

TEST_F(ActionPadTest, NewHandWaitsForAQueuedHandResult)
{
    table()->category = std::string(inc_mode::CATEGORY_RUSH);
    pad()->setSButtons("NewHand", -1);
    // The lookup by path includes inactive nodes, so it does not depend on whether the button is
    // up.
    GameButton* newHand = pad()->node()->find("SitButtons/NewHand", engine::Lookup::IncludeInactive)->getComponent<GameButton>();
    Json queued = Json::object();
    queued.set("header", Json::parse(R"({"type":"HandResult"})"));
    queued.set("payload", Json::object());
    // A hand result still waiting in the view's queue has not been shown to the player yet, and
    // leaving for a new hand would cut it off.
    view(0)->delayQueue.pushQueue(queued);
    newHand->onClickBtn();
    EXPECT_TRUE(bridge.sentOf("GiveUpPlayNow").empty());

    view(0)->delayQueue.clearQueue();
    newHand->onClickBtn();
    // One packet, not two: the press held back earlier is dropped and not sent later.
    EXPECT_EQ(bridge.sentOf("GiveUpPlayNow").size(), 1U);
}

TEST_F(ActionPadTest, TheSliderWithoutAttributesHalvesThePotToWholeHundreds)
{
    // Half of 1,250 is 625, which comes down to 600 as whole hundreds. The full pot keeps its
    // 1,250.
    table()->totalPot = 1250;
    table()->round = "Turn";
    request(R"([{"flag":"Check"},{"flag":"Bet","min":200,"max":8000}])");
    EXPECT_EQ(slider()->valueOfHalfPot, 600);
    EXPECT_EQ(slider()->valueOfPot, 1250);
    EXPECT_EQ(pad()->tmpPotValue, 1250);
    // Without attributes no quarter is known.
    EXPECT_FALSE(slider()->potButton("threeQuartersPot")->getEnabled());
    EXPECT_FALSE(slider()->potButton("oneQuartersPot")->getEnabled());
}

TEST_F(ActionPadTest, TheSliderTakesThePotFractionsOfTheAttributes)
{
    table()->round = "Turn";
    table()->bPreRaise = true;
    // BetChips is added to each fraction, because the amounts are totals to raise to: 3000 + 100 =
    // 3100, 1500 + 100 = 1600, and likewise for the quarters.
    request(R"([{"flag":"Fold"},{"flag":"RaiseTo","min":400,"max":8000}])",
        R"({"PotBet":3000,"HalfPotBet":1500,"ThreeQuartersPotBet":2250,"OneQuartersPotBet":750,"BetChips":100})");
    EXPECT_EQ(slider()->valueOfPot, 3100);
    EXPECT_EQ(slider()->valueOfHalfPot, 1600);
    EXPECT_EQ(slider()->valueOfThreeQuartersPot, 2350);
    EXPECT_EQ(slider()->valueOfOneQuartersPot, 850);
    EXPECT_TRUE(slider()->potButton("oneQuartersPot")->node()->activeSelf());
    // The minimum button gives way here to the one-quarter button.
    EXPECT_FALSE(slider()->potButton("min")->node()->activeSelf());
    pad()->UpdateOptionMode(padViewController::kActionMode);
    slider()->potButton("halfpot")->onClickBtn();
    EXPECT_EQ(button(padViewController::BTN_ACTION_RAISE)->betAmount, 1600);
    EXPECT_TRUE(slider()->potButton("halfpot")->isPressedTint());
    // The pressed tint fades by time and not by the next press, so advancing by exactly its
    // duration must clear it.
    runner.advance(PotButton::kTintResetSeconds);
    EXPECT_FALSE(slider()->potButton("halfpot")->isPressedTint());
}

TEST_F(ActionPadTest, AHalfPotAtOrAboveTheMaximumIsHidden)
{
    table()->round = "Turn";
    // A half pot of 1,500 against a maximum of 1,000 would be no different from all in, so its
    // button is hidden. With a maximum of 8,000 it returns, which shows that the hiding is decided
    // afresh for each request.
    request(R"([{"flag":"Check"},{"flag":"Bet","min":200,"max":1000}])", R"({"PotBet":3000,"HalfPotBet":1500})");
    EXPECT_FALSE(slider()->potButton("halfpot")->node()->activeSelf());
    request(R"([{"flag":"Check"},{"flag":"Bet","min":200,"max":8000}])", R"({"PotBet":3000,"HalfPotBet":1500})");
    EXPECT_TRUE(slider()->potButton("halfpot")->node()->activeSelf());
    EXPECT_EQ(slider()->valueOfHalfPot, 1500);
}

TEST_F(ActionPadTest, ADragMapsThePositionOntoTheRange)
{
    request(R"([{"flag":"Check"},{"flag":"Bet","min":200,"max":10000}])");
    pad()->UpdateOptionMode(padViewController::kActionMode);
    // Positions count only between the begin and end calls; the last part of this test moves the
    // handle without them.
    slider()->OnBeginDragEventTriggerForSlider();
    EXPECT_TRUE(slider()->isBubbleShown());
    // The handle runs from 0 to 1 over the range 200 to 10,000: 0.5 gives 200 + 0.5 * 9800 = 5100.
    // Positions past either end are held at that end, so 1.6 gives 10,000 and -0.1 gives 200.
    for (const auto& [y, value] : {std::pair{0.5, 5100}, std::pair{1.6, 10000}, std::pair{-0.1, 200}}) {
        slider()->OnScrollValueChanged(y);
        EXPECT_EQ(slider()->_value, value) << y;
        EXPECT_EQ(button(padViewController::BTN_ACTION_BET)->betAmount, value) << y;
    }
    slider()->OnEndDdragEventTriggerForSlider();
    // Outside a drag a moved handle changes nothing.
    slider()->OnScrollValueChanged(0.5);
    // 200 is left from the last row of the loop.
    EXPECT_EQ(slider()->_value, 200);
    // The bubble outlives the drag by this delay.
    runner.advance(sliderController::delayTimeForScrollBox);
    EXPECT_FALSE(slider()->isBubbleShown());
}

TEST_F(ActionPadTest, WholeChipTablesRoundTheSliderHalfToEven)
{
    table()->category = std::string(inc_mode::CATEGORY_SCHEDULED);
    request(R"([{"flag":"Check"},{"flag":"Bet","min":200,"max":10000}])");
    // Ties go to the even number of whole chips: 12.5 becomes 12 and 13.5 becomes 14. Rounding
    // half up would give 1300 for the first, so the pair tells the two methods apart.
    for (const auto& [set, shown] : {std::pair{1250, 1200}, std::pair{1350, 1400}}) {
        slider()->_value = set;
        slider()->UpdateValue();
        EXPECT_EQ(slider()->_value, shown);
    }
}

TEST_F(ActionPadTest, TheJackpotRaiseRowRoundsItsThreeQuartersToWholeChips)
{
    table()->category = std::string(inc_mode::CATEGORY_SITNGO);
    view(0)->tournament()->isJackpot = true;
    for (const auto& [quarters, shown] : {std::pair{1250, 1200}, std::pair{1350, 1400}}) {
        request(R"([{"flag":"Fold"},{"flag":"RaiseTo","min":400,"max":8000}])",
            R"({"ThreeQuartersPotBet":)" + std::to_string(quarters - 100) + R"(,"BetChips":100})");
        GameButton* threeQuarters = button(padViewController::BTN_ACTION_THREE_QUARTERS_RAISE);
        EXPECT_TRUE(isShown(padViewController::BTN_ACTION_THREE_QUARTERS_RAISE));
        EXPECT_EQ(threeQuarters->betAmount, shown);
        // The row has buttons of its own, but they still send the flag of the server's action.
        EXPECT_EQ(threeQuarters->btnType, "RaiseTo");
        // Not all in: the stack of 8,000 is not above the maximum.
        EXPECT_TRUE(isShown(padViewController::BTN_ACTION_ALL_IN_RAISE));
        EXPECT_FALSE(isShown(padViewController::BTN_ACTION_RAISE));
    }
    button(padViewController::BTN_ACTION_THREE_QUARTERS_RAISE)->onClickBtn();
    // The amount is that of the last request in the loop.
    EXPECT_EQ(selections(), std::vector<std::string>{"RaiseTo 1400"});
}

TEST_F(ActionPadTest, TheKeyPadReadsTypedAmountsAsExactDecimals)
{
    request(R"([{"flag":"Check"},{"flag":"Bet","min":10,"max":10000}])");
    // Binary fractions would lose a cent on some of these: 1.15 * 100 comes out just below 115 and
    // 0.29 * 100 just below 29, so cutting off the decimals would give 114 and 28. The minimum of
    // 10 keeps the small amounts inside the range.
    for (const auto& [typed, cents] : {std::pair{"1.15", 115}, std::pair{"0.29", 29}, std::pair{"12.34", 1234}}) {
        slider()->onKeyPadConfirmed(*TypedAmount::read(typed));
        EXPECT_EQ(slider()->_value, cents) << typed;
        EXPECT_EQ(button(padViewController::BTN_ACTION_BET)->betAmount, cents) << typed;
    }
    // In big blinds (100 cents) 2.33 is 233 cents.
    table()->isShowChipsBB = true;
    slider()->onKeyPadConfirmed(*TypedAmount::read("2.33"));
    EXPECT_EQ(slider()->_value, 233);
}

TEST_F(ActionPadTest, PotButtonsClampIntoTheRange)
{
    request(R"([{"flag":"Check"},{"flag":"Bet","min":400,"max":6000}])");
    // The button's own amount may lie outside the range, and it is limited when it is applied: -1
    // goes up to 400, and the pot of 9,000 set below comes down to 6,000.
    slider()->setPotInfo("halfpot", -1);
    slider()->SetPotAmount("halfpot");
    EXPECT_EQ(slider()->_value, 400);
    slider()->SetPotAmount("allin");
    EXPECT_EQ(slider()->_value, 6000);
    slider()->setPotInfo("pot", 9000);
    slider()->SetPotAmount("pot");
    EXPECT_EQ(slider()->_value, 6000);
}

TEST_F(ActionPadTest, KeyboardShortcutsPressTheShownButtons)
{
    request(R"([{"flag":"Fold"},{"flag":"Check"},{"flag":"Bet","min":200,"max":8000}])");
    // F3 opens the slider, Enter sends its value.
    EXPECT_TRUE(pad()->pressShortcut(padViewController::Shortcut::BetOrRaise));
    EXPECT_TRUE(pad()->isSliderShown());
    // Two steps of 100 each lift the opening value of 200 to 400.
    slider()->nudge(2);
    EXPECT_EQ(slider()->_value, 400);
    EXPECT_TRUE(pad()->pressShortcut(padViewController::Shortcut::Confirm));
    EXPECT_EQ(selections(), std::vector<std::string>{"Bet 400"});
    // Nothing is up any more.
    EXPECT_FALSE(pad()->pressShortcut(padViewController::Shortcut::Fold));

    bridge.clear();
    request(R"([{"flag":"Fold"},{"flag":"Check"},{"flag":"Bet","min":200,"max":8000}])");
    // Unlike the bet key, this one needs no second press: it takes the maximum of 8,000 and sends
    // it as the "Bet" the server offered.
    EXPECT_TRUE(pad()->pressShortcut(padViewController::Shortcut::AllIn));
    EXPECT_EQ(selections(), std::vector<std::string>{"Bet 8000"});
}

} // namespace
} // namespace testtable
