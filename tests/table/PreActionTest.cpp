// The choices a player makes before the turn: the pre-action boxes and what they answer, the
// custom wait-for-big-blind box, the all-in-or-fold box and the sit-out book.
#include "SeatedTableFixture.h"

#include "core/inc_mode.h"
#include "platform/scene/Node.h"
#include "table/controls/AOFLButton.h"
#include "table/controls/GameButton.h"
#include "table/controls/PreCheckButton.h"
#include "table/controls/padViewController.h"
#include "table/scene/gameModel.h"
#include "table/scene/tournamentModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace testtable {
namespace {

using engine::Json;
using Pad = padViewController;

// Drives the pad and the book of a seated player and judges them by what is shown, what is ticked
// and which packets the bridge has recorded. Pre-action offers go in through preActions, turns
// through request or aoflRequest.
class PreActionTest : public SeatedTableFixture {
protected:
    void SetUp() override
    {
        SeatedTableFixture::SetUp();
        sendTableState(1);
        table()->bblindAmount = 100;
        table()->limitType = std::string(inc_mode::LIMIT_NOLIMIT);
        // Cleared last, so packets recorded while the table was being set up do not count in tests
        // that expect nothing, or exactly one answer, to be sent.
        bridge.clear();
    }

    void request(const std::string& actions)
    {
        deliverRequest(actions);
        // The frame runs before the caller looks, so work the pad leaves for the next frame is
        // done when the checks read it.
        runner.frame();
    }

    // The selections sent, each as "flag chip" with " pre" when marked as a pre-action.
    std::vector<std::string> sent() const
    {
        std::vector<std::string> found;
        for (const testsupport::SentPacket& packet : bridge.sentOf("Selection")) {
            const Json action = packet.payload["action"];
            // A missing chip is written as -1 to keep it apart from a chip of 0. A fold without an
            // amount, marked as a pre-action, therefore reads "Fold -1 pre".
            const int64_t chip = action.has("chip") ? action["chip"].asInt() : -1;
            found.push_back(action["flag"].asString() + " " + std::to_string(chip)
                + (packet.payload["usedPreAction"].asBool() ? " pre" : ""));
        }
        return found;
    }

    PreCheckButton* box(std::string_view path) const { return pad()->preCheckButton(path); }
    bool isShown(std::string_view path) const
    {
        // Hidden nodes are included in the search, and a missing node gives the same answer as a
        // hidden one.
        const engine::Node* found = pad()->node()->find(path, engine::Lookup::IncludeInactive);
        return found != nullptr && found->activeInHierarchy();
    }
    // The boxes of the normal row that are shown, in their order.
    std::vector<std::string_view> shownBoxes() const
    {
        // The result follows the order of kNormalPreActions with the fold-now box last. Tests
        // compare whole vectors, so an expected list must keep that order and an extra box fails
        // as much as a missing one.
        std::vector<std::string_view> shown;
        for (std::string_view path : Pad::kNormalPreActions) {
            if (isShown(path)) {
                shown.push_back(path);
            }
        }
        if (isShown(Pad::BTN_FOLD_NOW)) {
            shown.push_back(Pad::BTN_FOLD_NOW);
        }
        return shown;
    }
    // The text is a list of entries, and each entry is itself a list of actions: one entry stands
    // for one box, so Fold and Check in the same entry make a single check-fold box.
    void preActions(const std::string& entries) { pad()->setPButtons(Json::parse(entries)); }

    // A request of the server that the all-in-or-fold box answers.
    std::string aoflRequest(const std::string& actions)
    {
        // Each request gets a playTimeStamp not used before in the test, aofl-1, then aofl-2, so
        // that it counts as a new turn. The counter starts again with each test, because
        // GoogleTest builds a new fixture object for each.
        table()->playTimeStamp = "aofl-" + std::to_string(++m_requests);
        return pad()->setAOFLButtons(Json::parse(actions), 1);
    }
    AOFLButton* aofl(AOFLButton::BTN_MODE mode) const { return pad()->AOFLBtns().at(static_cast<int32_t>(mode)); }

private:
    int m_requests = 0;
};

TEST_F(PreActionTest, AnEntryReducesToBitsAndTheAmountOfItsLastAmountAction)
{
    struct Case {
        const char* entry;
        int32_t bits;
        int64_t amount;
    };
    // Call and RaiseTo without a chip turn into the separate "any" bits, while Bet without a chip
    // keeps its own bit with amount 0. The amount follows the last amount action, not the largest:
    // Call 200 then RaiseTo 600 gives 600, but RaiseTo 600 then a bare Bet gives 0. An entry that
    // is not a list gives no bits at all.
    const Case cases[] = {
        {R"([{"flag":"Fold"}])", Pad::kBitFold, 0},
        {R"([{"flag":"Check"}])", Pad::kBitCheck, 0},
        {R"([{"flag":"Fold"},{"flag":"Check"}])", Pad::kBitFold | Pad::kBitCheck, 0},
        {R"([{"flag":"Bet","chip":300}])", Pad::kBitBet, 300},
        {R"([{"flag":"Bet"}])", Pad::kBitBet, 0},
        {R"([{"flag":"Call","chip":200}])", Pad::kBitCall, 200},
        {R"([{"flag":"RaiseTo","chip":400}])", Pad::kBitRaise, 400},
        {R"([{"flag":"Raise","chip":500}])", Pad::kBitRaise, 500},
        {R"([{"flag":"Call"}])", Pad::kBitCallAny, 0},
        {R"([{"flag":"RaiseTo"}])", Pad::kBitRaiseAny, 0},
        {R"([{"flag":"Call","chip":200},{"flag":"RaiseTo","chip":600}])", Pad::kBitCall | Pad::kBitRaise, 600},
        {R"([{"flag":"RaiseTo","chip":600},{"flag":"Bet"}])", Pad::kBitRaise | Pad::kBitBet, 0},
        // A broken amount drops its action, not the entry.
        {R"([{"flag":"Fold"},{"flag":"Bet","chip":"lots"}])", Pad::kBitFold, 0},
        {R"({"flag":"Fold"})", 0, 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.entry);
        // Starts at a value no case expects, so the rows with amount 0 prove that the call writes
        // the amount even when the entry has none.
        int64_t amount = -5;
        EXPECT_EQ(Pad::preActionBits(Json::parse(each.entry), amount), each.bits);
        EXPECT_EQ(amount, each.amount);
    }
}

TEST_F(PreActionTest, EachEntryShowsItsBoxAndCallsShowNone)
{
    struct Case {
        const char* entry;
        std::vector<std::string_view> shown;
        int64_t chip;
    };
    const Case cases[] = {
        {R"([{"flag":"Fold"}])", {Pad::PREACTION_FOLD}, 0},
        {R"([{"flag":"Fold"},{"flag":"Check"}])", {Pad::PREACTION_CHECKFOLD}, 0},
        {R"([{"flag":"Check"}])", {Pad::PREACTION_CHECK}, 0},
        {R"([{"flag":"Bet","chip":300}])", {Pad::PREACTION_BET}, 300},
        {R"([{"flag":"RaiseTo","chip":400}])", {Pad::PREACTION_RAISE}, 400},
        {R"([{"flag":"Call","chip":200}])", {}, 0},
        {R"([{"flag":"Call"}])", {}, 0},
        {R"([{"flag":"RaiseTo"}])", {}, 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.entry);
        // The cases share one pad, so comparing the exact list also proves that a new offer takes
        // down the boxes of the offer before it. The entry is wrapped once more because the pad
        // takes a list of entries.
        preActions(std::string("[") + each.entry + "]");
        // The group itself is up even for an offer of calls alone, where no box stands in it.
        EXPECT_TRUE(isShown(Pad::kPreActionButtons));
        EXPECT_EQ(shownBoxes(), each.shown);
        // The call and any-raise rows expect no box, and front() on an empty vector is undefined.
        if (!each.shown.empty()) {
            EXPECT_EQ(box(each.shown.front())->chip, each.chip);
        }
    }
    // Offers made in advance bring up only the pre-action row; the buttons for the turn itself
    // stay hidden throughout.
    EXPECT_TRUE(pad()->getHiddenGameButton());
}

TEST_F(PreActionTest, AnEmptyListChangesNothingAndASittingOutPlayerGetsNoGroup)
{
    preActions(R"([[{"flag":"Check"}]])");
    // An empty list is ignored rather than read as "offer nothing", so the Check box from the line
    // before stays up.
    preActions("[]");
    EXPECT_EQ(shownBoxes(), std::vector<std::string_view>{Pad::PREACTION_CHECK});

    // The row is taken down first. Otherwise the group left up by the earlier offer could not be
    // told from one raised by the offer made while sitting out.
    pad()->startDownPButtonsForced();
    table()->sitState = SitState::SitOut;
    preActions(R"([[{"flag":"Check"}]])");
    EXPECT_FALSE(isShown(Pad::kPreActionButtons));
}

TEST_F(PreActionTest, OneBoxIsTickedAtATimeAndTickingWaitForBigBlindSendsNothing)
{
    preActions(R"([[{"flag":"Fold"},{"flag":"Check"}],[{"flag":"Check"}],[{"flag":"Bet","chip":200}]])");
    box(Pad::PREACTION_CHECKFOLD)->onClickBtn();
    EXPECT_EQ(pad()->getCheckedPreActionButton(), "CheckFold");
    // Ticking a second box takes the tick from the first. Pressing the ticked box again, as below,
    // clears it and leaves an empty name.
    box(Pad::PREACTION_CHECK)->onClickBtn();
    EXPECT_FALSE(box(Pad::PREACTION_CHECKFOLD)->isChecked);
    EXPECT_EQ(pad()->getCheckedPreActionButton(), "Check");
    box(Pad::PREACTION_CHECK)->onClickBtn();
    EXPECT_EQ(pad()->getCheckedPreActionButton(), "");

    pad()->setCustomPreActionForWaitForBB();
    // The tick is cleared by hand, so the press that follows turns it on whatever state the call
    // before left it in.
    box(Pad::kWaitForBB)->setButtonChecked(false);
    box(Pad::kWaitForBB)->onClickBtn();
    EXPECT_TRUE(pad()->getCheckedWaitForBB());
    // Covers the whole test: the presses on the pre-action boxes sent nothing either, as a tick
    // waits for a request before it is answered.
    EXPECT_TRUE(bridge.sent.empty());
}

TEST_F(PreActionTest, AFoldOnlyEntryMovesTheCheckFoldTickToTheFoldBox)
{
    preActions(R"([[{"flag":"Fold"},{"flag":"Check"}]])");
    box(Pad::PREACTION_CHECKFOLD)->onClickBtn();
    // Check is no longer on offer, so what remains of the check-fold choice is the fold. The tick
    // moves to the box now shown and the player need not press again; the Call entry adds no box.
    preActions(R"([[{"flag":"Fold"}],[{"flag":"Call","chip":200}]])");
    EXPECT_TRUE(box(Pad::PREACTION_FOLD)->isChecked);
    EXPECT_FALSE(box(Pad::PREACTION_CHECKFOLD)->isChecked);
    EXPECT_EQ(pad()->getCheckedPreActionButton(), "Fold");
}

TEST_F(PreActionTest, AtAFastFoldTableAFoldEntryOffersFoldNowOrGivesUpAfterCheckFold)
{
    table()->category = std::string(inc_mode::CATEGORY_RUSH);
    preActions(R"([[{"flag":"Fold"}]])");
    EXPECT_EQ(shownBoxes(), std::vector<std::string_view>{Pad::BTN_FOLD_NOW});
    // Without a tick the fold is only offered. This zero also shows that the one packet counted
    // below comes from the later steps.
    EXPECT_TRUE(bridge.sentOf("GiveUpPlayNow").empty());

    preActions(R"([[{"flag":"Fold"},{"flag":"Check"}]])");
    box(Pad::PREACTION_CHECKFOLD)->onClickBtn();
    // With check-fold already ticked, the fold-only entry is acted on at once: one GiveUpPlayNow
    // goes out and the row comes down instead of offering fold-now.
    preActions(R"([[{"flag":"Fold"}]])");
    EXPECT_EQ(bridge.sentOf("GiveUpPlayNow").size(), 1U);
    EXPECT_FALSE(isShown(Pad::kPreActionButtons));
}

TEST_F(PreActionTest, ATickedCheckFoldChecksWhereItCanAndFoldsOtherwise)
{
    struct Case {
        const char* actions;
        std::string answer;
    };
    const Case cases[] = {
        {R"([{"flag":"Fold"},{"flag":"Check"},{"flag":"Bet","min":100,"max":8000}])", "Fold -1 pre"},
        {R"([{"flag":"Check"},{"flag":"Bet","min":100,"max":8000}])", "Check -1 pre"},
        {R"([{"flag":"Call","chip":200},{"flag":"Fold"}])", "Fold -1 pre"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.actions);
        // The bridge keeps its packets from case to case, so it is emptied for each one to leave a
        // single answer to compare.
        bridge.clear();
        preActions(R"([[{"flag":"Fold"},{"flag":"Check"}]])");
        // Ticked anew in each case, because an answered request uses up the tick, as the last
        // check of the loop shows.
        box(Pad::PREACTION_CHECKFOLD)->setButtonChecked(true);
        request(each.actions);
        EXPECT_EQ(sent(), std::vector<std::string>{each.answer});
        EXPECT_TRUE(pad()->getHiddenGameButton());
        EXPECT_EQ(pad()->getCheckedPreActionButton(), "");
    }
}

TEST_F(PreActionTest, ATickedBoxThatDoesNotFitTheRequestLeavesTheButtonsUp)
{
    preActions(R"([[{"flag":"Check"}]])");
    box(Pad::PREACTION_CHECK)->setButtonChecked(true);
    // The ticked Check is not among the actions of this request. It is not replaced by a fold or a
    // call: nothing is sent, and the player gets the normal buttons to decide.
    request(R"([{"flag":"Fold"},{"flag":"Call","chip":200}])");
    EXPECT_TRUE(sent().empty());
    EXPECT_FALSE(pad()->getHiddenGameButton());
    // The flag stays false, so the turn does not count as answered in advance.
    EXPECT_FALSE(table()->isPerformedPreAction);
}

TEST_F(PreActionTest, ATickedBetOrRaiseSendsItsAmountWithinThisRequestsBounds)
{
    // An earlier request left the raise button with other bounds and in its slider mode.
    request(R"([{"flag":"Fold"},{"flag":"Call","chip":100},{"flag":"RaiseTo","min":200,"max":600}])");
    pad()->startDownGButtons();
    struct Case {
        const char* ticked;
        const char* actions;
        std::string answer;
    };
    // The amount is the request's chip, or its min where there is no chip, held between min and
    // max. No chip and min 800 gives 800; chip 900 over max 700 gives 700; chip 300 under min 400
    // gives 400. Bet and Raise also stand in for each other: a ticked Bet answers an offered
    // RaiseTo, and a ticked Raise an offered Bet, and the packet carries the flag of the offered
    // action.
    const Case cases[] = {
        {"Raise", R"([{"flag":"Fold"},{"flag":"RaiseTo","min":800,"max":8000}])", "RaiseTo 800 pre"},
        {"Raise", R"([{"flag":"Fold"},{"flag":"RaiseTo","chip":900,"max":700}])", "RaiseTo 700 pre"},
        {"Bet", R"([{"flag":"Check"},{"flag":"Bet","chip":300,"min":400,"max":8000}])", "Bet 400 pre"},
        {"Bet", R"([{"flag":"Fold"},{"flag":"RaiseTo","min":1200,"max":8000}])", "RaiseTo 1200 pre"},
        {"Raise", R"([{"flag":"Check"},{"flag":"Bet","chip":5000,"min":100,"max":8000}])", "Bet 5000 pre"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.actions);
        bridge.clear();
        // The box is ticked without any offer, so the expected amounts have to come from the
        // request. The name is made a std::string because == on two char pointers would compare
        // addresses, not text.
        box(std::string(each.ticked) == "Bet" ? Pad::PREACTION_BET : Pad::PREACTION_RAISE)->setButtonChecked(true);
        request(each.actions);
        EXPECT_EQ(sent(), std::vector<std::string>{each.answer});
        // The automatic answer must not leave the slider of the raise button open, nor the tick
        // set for a later turn.
        EXPECT_FALSE(pad()->isSliderShown());
        EXPECT_TRUE(pad()->getHiddenGameButton());
        EXPECT_EQ(pad()->getCheckedPreActionButton(), "");
    }
}

TEST_F(PreActionTest, ATickedBetFacingABetWithoutAmountIsSkippedAndTheButtonsShow)
{
    box(Pad::PREACTION_BET)->setButtonChecked(true);
    // The Bet has neither chip nor min, so there is no amount to send. The max is not used in
    // their place: 8000 would be a far larger bet than the player asked for.
    request(R"([{"flag":"Check"},{"flag":"Bet","max":8000}])");
    EXPECT_TRUE(sent().empty());
    EXPECT_FALSE(pad()->getHiddenGameButton());
}

TEST_F(PreActionTest, TheCustomWaitForBigBlindBoxNeverShowsAtASevenCardTable)
{
    // With isWaitFor set, the box comes up already ticked.
    table()->isWaitFor = true;
    pad()->setCustomPreActionForWaitForBB();
    EXPECT_TRUE(isShown(Pad::kWaitForBB));
    EXPECT_TRUE(box(Pad::kWaitForBB)->isChecked);

    // Hidden before the game changes, so that the last check cannot be answered by the box shown
    // above. At the seven card table even the direct call to show it has no effect.
    pad()->showCustomPreActionForWaitForBB(false);
    table()->gameType = std::string(inc_mode::GAME_7STUD);
    pad()->setCustomPreActionForWaitForBB();
    pad()->showCustomPreActionForWaitForBB(true);
    EXPECT_FALSE(isShown(Pad::kWaitForBB));
}

// ---- The all-in-or-fold box ----

TEST_F(PreActionTest, ATickedAllInAnswersTheRaiseAfterTheFold)
{
    using Mode = AOFLButton::BTN_MODE;
    // In PRE_ACTION mode a press only sets a tick; in ACTION mode the same runAction sends the
    // choice at once.
    pad()->startUpAOFLButtons(static_cast<int32_t>(AOFLButton::ACTION_MODE::PRE_ACTION));
    aofl(Mode::ALL_IN)->runAction();
    EXPECT_EQ(pad()->getCheckedAOFLButton(), static_cast<int32_t>(Mode::ALL_IN));

    const std::string result = aoflRequest(R"([{"flag":"Fold"},{"flag":"RaiseTo","min":400,"max":8000}])");
    EXPECT_EQ(result, "AOFLButton action was performed");
    // All-in takes the max of the raise, 8000, and not its min of 400. Unlike the answers of the
    // pre-action row, this packet is not marked as a pre-action.
    EXPECT_EQ(sent(), std::vector<std::string>{"RaiseTo 8000"});
    EXPECT_TRUE(pad()->getPerformedStatusFORAOFL());
    EXPECT_TRUE(isShown(Pad::kAOFLButtons));
    // After the answer the box stays up, but its buttons are back in PRE_ACTION mode without a
    // tick, so the old choice cannot answer another turn.
    for (const auto& [mode, button] : pad()->AOFLBtns()) {
        EXPECT_EQ(button->actionMode, AOFLButton::ACTION_MODE::PRE_ACTION);
    }
    EXPECT_EQ(pad()->getCheckedAOFLButton(), -1);

    // After the choice of this turn was acted on, presses change nothing.
    aofl(Mode::FOLD)->runAction();
    EXPECT_EQ(pad()->getCheckedAOFLButton(), -1);
}

TEST_F(PreActionTest, ATickedFoldWithoutAFoldOnOfferSendsNothingAndArmsTheBox)
{
    using Mode = AOFLButton::BTN_MODE;
    pad()->startUpAOFLButtons(static_cast<int32_t>(AOFLButton::ACTION_MODE::PRE_ACTION));
    aofl(Mode::FOLD)->runAction();
    // No Fold is on offer, so the tick cannot be used. The result is empty, which tells the caller
    // that no answer was given, and the buttons switch to ACTION mode for the player to choose.
    const std::string result = aoflRequest(R"([{"flag":"Check"},{"flag":"Bet","min":100,"max":8000}])");
    EXPECT_EQ(result, "");
    EXPECT_TRUE(sent().empty());
    for (const auto& [mode, button] : pad()->AOFLBtns()) {
        EXPECT_EQ(button->actionMode, AOFLButton::ACTION_MODE::ACTION);
    }
    EXPECT_EQ(aofl(Mode::ALL_IN)->btnType, "Bet");
    // The button is armed with the max of the Bet, 8000, not with its min of 100. The press below
    // sends exactly this pair of type and amount.
    EXPECT_EQ(aofl(Mode::ALL_IN)->amount, 8000);
    aofl(Mode::ALL_IN)->runAction();
    EXPECT_EQ(sent(), std::vector<std::string>{"Bet 8000"});
    EXPECT_TRUE(pad()->wasPerformedAOFL);
}

TEST_F(PreActionTest, TheAllInButtonIsArmedWithTheRaiseWhereverTheCallStands)
{
    using Mode = AOFLButton::BTN_MODE;
    // The same actions in two orders: a raise must win over a call both when it comes after it and
    // when it comes before. Nothing is ticked, so no answer goes out and the armed values can be
    // read.
    for (const char* actions : {R"([{"flag":"Fold"},{"flag":"Call","chip":200},{"flag":"RaiseTo","min":400,"max":7000}])",
             R"([{"flag":"Fold"},{"flag":"RaiseTo","min":400,"max":7000},{"flag":"Call","chip":200}])"}) {
        SCOPED_TRACE(actions);
        pad()->setAOFLButtons(Json::parse(actions), 1);
        EXPECT_EQ(aofl(Mode::ALL_IN)->btnType, "RaiseTo");
        EXPECT_EQ(aofl(Mode::ALL_IN)->amount, 7000);
        EXPECT_EQ(aofl(Mode::FOLD)->btnType, "Fold");
    }
    // A call alone arms the call; an action without its amount is skipped.
    pad()->setAOFLButtons(Json::parse(R"([{"flag":"Fold"},{"flag":"Call","chip":2500}])"), 1);
    EXPECT_EQ(aofl(Mode::ALL_IN)->btnType, "Call");
    EXPECT_EQ(aofl(Mode::ALL_IN)->amount, 2500);
    // This RaiseTo has a min but no max, so it gives no all-in amount. The button keeps what the
    // offer before armed, Call 2500, instead of being reset.
    pad()->setAOFLButtons(Json::parse(R"([{"flag":"Fold"},{"flag":"RaiseTo","min":400}])"), 1);
    EXPECT_EQ(aofl(Mode::ALL_IN)->btnType, "Call");
    EXPECT_EQ(aofl(Mode::ALL_IN)->amount, 2500);
}

TEST_F(PreActionTest, PressesInAdvanceTickOneChoiceAtATime)
{
    using Mode = AOFLButton::BTN_MODE;
    // The book has to be up beforehand, or the next check on it would prove nothing about the box
    // taking its place.
    ASSERT_TRUE(book()->node()->activeSelf());
    pad()->startUpAOFLButtons(static_cast<int32_t>(AOFLButton::ACTION_MODE::PRE_ACTION));
    // The box takes the book's place while it is up.
    EXPECT_FALSE(book()->node()->activeSelf());
    aofl(Mode::FOLD)->runAction();
    EXPECT_TRUE(aofl(Mode::FOLD)->getChecked());
    // A second press on the same choice takes the tick back. The third press sets it again, so
    // that all-in then has a tick to take over.
    aofl(Mode::FOLD)->runAction();
    EXPECT_FALSE(aofl(Mode::FOLD)->getChecked());
    aofl(Mode::FOLD)->runAction();
    aofl(Mode::ALL_IN)->runAction();
    EXPECT_TRUE(aofl(Mode::ALL_IN)->getChecked());
    EXPECT_FALSE(aofl(Mode::FOLD)->getChecked());
    // Taking the box down also drops the tick and gives the book its place back.
    pad()->startDownAOFLButtons(true);
    EXPECT_EQ(pad()->getCheckedAOFLButton(), -1);
    EXPECT_FALSE(isShown(Pad::kAOFLButtons));
    EXPECT_TRUE(book()->node()->activeSelf());
}

TEST_F(PreActionTest, TheBoxIsNarrowWithoutCashOutInTournamentsAndAbsentWhileSittingOut)
{
    using Mode = AOFLButton::BTN_MODE;
    pad()->updateAOFButton();
    const engine::Node* group = pad()->node()->find(Pad::kAOFLButtons, engine::Lookup::IncludeInactive);
    // The width is read before the category changes and serves as the measure for the narrow one.
    // The check below uses the ratio 456 / 680, about 0.67, so it does not depend on the scale of
    // the node.
    const float wide = group->transform().size.x;
    EXPECT_TRUE(aofl(Mode::CASH_OUT)->node()->activeSelf());

    table()->category = std::string(inc_mode::CATEGORY_SITNGO);
    pad()->updateAOFButton();
    EXPECT_FLOAT_EQ(group->transform().size.x / wide, 456.0F / 680.0F);
    EXPECT_FALSE(aofl(Mode::CASH_OUT)->node()->activeSelf());
    EXPECT_TRUE(aofl(Mode::FOLD)->node()->activeSelf());
    EXPECT_TRUE(aofl(Mode::ALL_IN)->node()->activeSelf());

    // Sitting out wins over the mode: the box stays hidden even when it is started for a turn to
    // act.
    table()->sitState = SitState::SitOut;
    pad()->startUpAOFLButtons(static_cast<int32_t>(AOFLButton::ACTION_MODE::ACTION));
    EXPECT_FALSE(isShown(Pad::kAOFLButtons));
}

// ---- The sit-out book ----

TEST_F(PreActionTest, TheBookOffersTheBoxesTheTableAllows)
{
    struct Case {
        std::string_view category;
        std::string_view limit;
        std::string_view game;
        bool isRunItMore;
        bool nextHand, nextBigBlind, runItTwice;
    };
    // Next hand is offered in all rows. Next big blind needs a cash table and a game other than
    // seven card. Run it twice follows the limit at a cash table; in a tournament it also needs
    // isRunItMore, as rows four and five differ in nothing else, and all-in-or-fold still rules it
    // out in the last row.
    const Case cases[] = {
        {inc_mode::CATEGORY_CASH, inc_mode::LIMIT_NOLIMIT, inc_mode::GAME_HOLDEM, false, true, true, true},
        {inc_mode::CATEGORY_CASH, inc_mode::LIMIT_NORMAL, inc_mode::GAME_HOLDEM, false, true, true, false},
        {inc_mode::CATEGORY_CASH, inc_mode::LIMIT_NORMAL, inc_mode::GAME_7STUD, false, true, false, false},
        {inc_mode::CATEGORY_SITNGO, inc_mode::LIMIT_NOLIMIT, inc_mode::GAME_HOLDEM, false, true, false, false},
        {inc_mode::CATEGORY_SITNGO, inc_mode::LIMIT_NOLIMIT, inc_mode::GAME_HOLDEM, true, true, false, true},
        {inc_mode::CATEGORY_SITNGO, inc_mode::LIMIT_ALLINORFOLD, inc_mode::GAME_HOLDEM, true, true, false, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(each.category) + " " + std::string(each.limit) + " " + std::string(each.game));
        table()->category = std::string(each.category);
        table()->limitType = std::string(each.limit);
        table()->gameType = std::string(each.game);
        table()->isRunItMore = each.isRunItMore;
        // The book works out its boxes from the table's fields in this call, so it has to come
        // after all of them are set.
        book()->setBButton();
        EXPECT_EQ(book()->isBoxShown(BookView::kSitOutNextHand), each.nextHand);
        EXPECT_EQ(book()->isBoxShown(BookView::kSitOutNextBB), each.nextBigBlind);
        EXPECT_EQ(book()->isBoxShown(BookView::kRunItTwice), each.runItTwice);
    }
}

TEST_F(PreActionTest, TheTwoSitOutBoxesExcludeEachOtherWhenPressed)
{
    book()->setBButton();
    book()->box(BookView::kSitOutNextHand)->onClickBtn();
    EXPECT_TRUE(book()->getButtonChecked(BookView::kSitOutNextHand));
    book()->box(BookView::kSitOutNextBB)->onClickBtn();
    EXPECT_TRUE(book()->getButtonChecked(BookView::kSitOutNextBB));
    EXPECT_FALSE(book()->getButtonChecked(BookView::kSitOutNextHand));
    // Pressing the ticked box again clears it without handing the tick back to the other one, so
    // both may be off at once.
    book()->box(BookView::kSitOutNextBB)->onClickBtn();
    EXPECT_FALSE(book()->getButtonChecked(BookView::kSitOutNextBB));
    EXPECT_FALSE(book()->getButtonChecked(BookView::kSitOutNextHand));
    // A name that is not one of the book's boxes reads as unticked.
    EXPECT_FALSE(book()->getButtonChecked("Elsewhere"));

    // The book's boxes leave a ticked pre-action alone.
    preActions(R"([[{"flag":"Check"}]])");
    box(Pad::PREACTION_CHECK)->onClickBtn();
    book()->box(BookView::kRunItTwice)->onClickBtn();
    book()->box(BookView::kSitOutNextHand)->onClickBtn();
    EXPECT_EQ(pad()->getCheckedPreActionButton(), "Check");
}

TEST_F(PreActionTest, ReEnablingTheBookKeepsNextBigBlindDisabledOutOfTheHandAtACashTable)
{
    // Must be set before the book is enabled again, because that call decides which boxes stay
    // disabled. Next big blind stays off while the other two come back.
    table()->isParticipant = false;
    book()->SetAllBButtonsDisabled(true);
    book()->SetAllBButtonsDisabled(false);
    EXPECT_TRUE(book()->isBoxDisabled(BookView::kSitOutNextBB));
    EXPECT_FALSE(book()->isBoxDisabled(BookView::kSitOutNextHand));
    EXPECT_FALSE(book()->isBoxDisabled(BookView::kRunItTwice));

    // This call names the box by a code, where the checks use its path. It affects one box only,
    // and the call after it does not undo it.
    book()->setBButtonDisabled(BookView::kCodeSitOutNextHand, true);
    book()->setBButtonDisabled(7, false);
    EXPECT_TRUE(book()->isBoxDisabled(BookView::kSitOutNextHand));
}

} // namespace
} // namespace testtable
