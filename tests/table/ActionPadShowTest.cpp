// The action pad's between-hands group, its show-card row, the play-it-safe offer and the
// for-the-win view of fast-fold satellites.
#include "SeatedTableFixture.h"

#include "popups/CommonUiPopup.h"
#include "platform/scene/Node.h"
#include "table/controls/FtwView.h"
#include "table/controls/GameButton.h"
#include "table/controls/PlayItSafeView.h"
#include "table/controls/ShowCardButton.h"
#include "table/scene/gameModel.h"
#include "table/scene/tournamentModel.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace testtable {
namespace {

using engine::Json;
using Texts = std::vector<std::string>;

// Raises and lowers the pad's side offers on a seated table and checks what is shown and what is
// sent. Controls are called directly; results are read back from the nodes, from the table and
// tournament models, and from the packets the recording bridge has kept. Time moves when a test
// advances the runner, so countdowns, slides and tooltips are stepped by exact amounts. The
// fixtures below for the play-it-safe offer and the for-the-win view build on this one, and their
// set-up has to run this set-up first.
class ActionPadShowTest : public SeatedTableFixture {
protected:
    void SetUp() override
    {
        SeatedTableFixture::SetUp();
        sendTableState(1);
        // Emptied last, so a check that nothing was sent cannot trip over a packet from seating
        // the table.
        bridge.clear();
    }

    // Turns the pad's "hidden" query round; a code without a button reads as hidden and therefore
    // as not shown.
    bool isShown(const std::string& code) const { return !pad()->isHiddenShowBtn(code); }
    bool isGroupShown() const
    {
        // The lookup includes inactive nodes, so a lowered group is still found and judged by its
        // own flag. A missing group counts as not shown.
        const engine::Node* group = pad()->node()->find(padViewController::kSitButtons, engine::Lookup::IncludeInactive);
        return group != nullptr && group->activeSelf();
    }
    GameButton* showButton(const std::string& code) const
    {
        // Buttons sit directly under the group and are named by their code. A lowered button must
        // be found too, hence the inactive lookup; an unknown code gives null, so callers that
        // dereference the result must pass a code the layout has.
        const engine::Node* found = pad()->node()->find(
            std::string(padViewController::kSitButtons) + "/" + code, engine::Lookup::IncludeInactive);
        return found != nullptr ? found->getComponent<GameButton>() : nullptr;
    }

    // The "Selection" packets sent so far, as "flag chip" (chip -1 when absent).
    Texts selections() const
    {
        Texts found;
        for (const testsupport::SentPacket& sent : bridge.sentOf("Selection")) {
            const Json action = sent.payload["action"];
            // The -1 keeps a missing chip apart from a chip of 0: an accepted offer reads
            // "PlayItSafe 123456", a declined one "NoPlayItSafe -1".
            found.push_back(action["flag"].asString() + " " + std::to_string(action.has("chip") ? action["chip"].asInt() : -1));
        }
        return found;
    }
};

// ---- Between-hands group ----

TEST_F(ActionPadShowTest, RaisedButtonsStayUpTogetherUntilTheGroupIsLowered)
{
    pad()->setSButtons("Rebuy-In", -1);
    // The second call must add to the first, not replace it, so both buttons are checked
    // afterwards.
    pad()->setSButtons("ImBack", -1);
    EXPECT_TRUE(isGroupShown());
    EXPECT_TRUE(isShown("Rebuy-In"));
    EXPECT_TRUE(isShown("ImBack"));
    // The group and the book take turns: raising a button puts the book away, and lowering the
    // group brings it back at the end of this test.
    EXPECT_FALSE(book()->node()->activeSelf());
    // A code the layout lacks is hidden, and raising it shows nothing.
    EXPECT_TRUE(pad()->isHiddenShowBtn("NoSuchCode"));
    pad()->setSButtons("NoSuchCode", -1);
    EXPECT_TRUE(pad()->isHiddenShowBtn("NoSuchCode"));

    // Hiding the buttons leaves the group node itself up, unlike startDownSButtons() further down,
    // which lowers buttons and group together.
    pad()->hideShowBtnsAll();
    EXPECT_FALSE(isShown("Rebuy-In"));
    EXPECT_FALSE(isShown("ImBack"));
    EXPECT_TRUE(isGroupShown());

    // The overload with a list raises several codes in one call, and they show although the
    // buttons were hidden just before.
    pad()->setSButtons(std::vector<std::string>{"AddOn", "Skip"}, 9);
    EXPECT_TRUE(isShown("AddOn"));
    EXPECT_TRUE(isShown("Skip"));
    pad()->startDownSButtons();
    EXPECT_FALSE(isShown("AddOn"));
    EXPECT_FALSE(isShown("Skip"));
    EXPECT_FALSE(isGroupShown());
    // The seated player has the book again.
    EXPECT_TRUE(book()->node()->activeSelf());
}

// The second argument says whether to hide, so false brings a button back. hideRebuyBtn() follows
// the same sense for its one button and hides when called without an argument.
TEST_F(ActionPadShowTest, HidingAButtonHonoursItsFlag)
{
    pad()->setSButtons("Unregister", -1);
    pad()->setHiddenSButton("Unregister", true);
    EXPECT_FALSE(isShown("Unregister"));
    pad()->setHiddenSButton("Unregister", false);
    EXPECT_TRUE(isShown("Unregister"));

    pad()->setSButtons("Rebuy-In", -1);
    pad()->hideRebuyBtn();
    EXPECT_FALSE(isShown("Rebuy-In"));
    pad()->hideRebuyBtn(false);
    EXPECT_TRUE(isShown("Rebuy-In"));
    // A code the layout lacks stays hidden either way.
    pad()->setHiddenSButton("NoSuchCode", false);
    EXPECT_TRUE(pad()->isHiddenShowBtn("NoSuchCode"));
}

TEST_F(ActionPadShowTest, RaisingOneCodeClearsItsAmountAndRaisingSeveralKeepsThem)
{
    pad()->setSButtons("AddOn", 9);
    pad()->updateShowBtnAmount("AddOn", 2000);
    // The text is remembered instead of spelled out, so the test depends on the amount surviving
    // and not on how it is formatted.
    const std::string withAmount = showButton("AddOn")->amountText();
    EXPECT_FALSE(withAmount.empty());

    // The same button goes through both overloads: the list leaves the 2,000 on it, while the
    // single code a few lines down wipes it. A caller that wants an amount on a single button must
    // therefore set it after raising the button.
    pad()->setSButtons(std::vector<std::string>{"AddOn", "Skip"}, 9);
    EXPECT_EQ(showButton("AddOn")->amountText(), withAmount);
    pad()->setSButtons("AddOn", 9);
    EXPECT_EQ(showButton("AddOn")->amountText(), "");
}

// Either waiting-list button, the one to join or the one to leave, makes the query true.
TEST_F(ActionPadShowTest, TheWaitingListAndDiscardButtonsAreSeenThroughTheirButtons)
{
    EXPECT_FALSE(pad()->isShowJoinWaitingListButton());
    pad()->setSButtons("LeaveWaitList", 0);
    EXPECT_TRUE(pad()->isShowJoinWaitingListButton());
    // Lowered in between, so the second true can come only from the "WaitList" button.
    pad()->startDownSButtons();
    pad()->setSButtons("WaitList", 0);
    EXPECT_TRUE(pad()->isShowJoinWaitingListButton());

    EXPECT_FALSE(pad()->isShowSurvivorSatsBtns());
    // The node is switched on directly, without a call to the pad, which shows that the query
    // reads the node's state and not a flag kept beside it.
    pad()->node()->find(padViewController::kDiscard, engine::Lookup::IncludeInactive)->setActive(true);
    EXPECT_TRUE(pad()->isShowSurvivorSatsBtns());
}

// ---- Show-card row ----

TEST_F(ActionPadShowTest, AHoldemRowOffersEachCardAndBoth)
{
    // The game type has to be set before the row is built, because it decides between three card
    // buttons and one plain button.
    table()->gameType = "holdem";
    pad()->SetShowCardButton(Json(), {"Ah", "Kd"});
    ASSERT_TRUE(pad()->showCardButtons()->activeSelf());
    // The keys run against the order of the cards: "2" is the first card, "1" the second and "0"
    // both.
    ShowCardButton* first = pad()->showCardBtn("2");
    ShowCardButton* second = pad()->showCardBtn("1");
    ShowCardButton* both = pad()->showCardBtn("0");
    for (ShowCardButton* button : {first, second, both}) {
        EXPECT_TRUE(button->node()->activeSelf());
        EXPECT_TRUE(button->isCardsShown());
        EXPECT_FALSE(button->isPlainTextShown());
    }
    // The indices count from zero in the list of cards handed over, so Ah is 0 and Kd is 1.
    EXPECT_EQ(first->cardIndex, (std::vector<int32_t>{0}));
    EXPECT_EQ(second->cardIndex, (std::vector<int32_t>{1}));
    EXPECT_EQ(both->cardIndex, (std::vector<int32_t>{0, 1}));
    // Each button has two pictures, one per card position. A single-card button fills the picture
    // of its own position and leaves the other empty, so Kd appears in picture 1 of the second
    // button and not in picture 0.
    EXPECT_NE(first->shownCardSprite(0).find("_Ah"), std::string::npos) << first->shownCardSprite(0);
    EXPECT_EQ(first->shownCardSprite(1), "");
    EXPECT_NE(second->shownCardSprite(1).find("_Kd"), std::string::npos) << second->shownCardSprite(1);
    EXPECT_NE(both->shownCardSprite(0).find("normal"), std::string::npos);

    // A second build starts the indices afresh.
    pad()->SetShowCardButton(Json(), {"Ah", "Kd"});
    // Were the indices appended to the old ones, this would read 0, 1, 0, 1 and a press would send
    // each card twice.
    EXPECT_EQ(both->cardIndex, (std::vector<int32_t>{0, 1}));

    // The game buttons of the next request take the row away.
    pad()->startUpGButtons();
    // Both the row and its buttons go down, so a later row starts with no button left over from
    // this one.
    EXPECT_FALSE(pad()->showCardButtons()->activeSelf());
    EXPECT_FALSE(first->node()->activeSelf());
}

TEST_F(ActionPadShowTest, OtherGamesOfferOnePlainButtonAndNoCardsBuildNothing)
{
    table()->gameType = "omaha";
    // An empty hand leaves the row down, whatever the game.
    pad()->SetShowCardButton(Json(), {});
    EXPECT_FALSE(pad()->showCardButtons()->activeSelf());

    pad()->SetShowCardButton(Json(), {"Ah", "Kd", "2c", "3s"});
    ShowCardButton* only = pad()->showCardBtn("2");
    EXPECT_TRUE(only->node()->activeSelf());
    EXPECT_TRUE(only->isPlainTextShown());
    // Without indices the press names no cards; the packet then carries an empty list.
    EXPECT_TRUE(only->cardIndex.empty());
    EXPECT_FALSE(pad()->showCardBtn("1")->node()->activeSelf());
    EXPECT_FALSE(pad()->showCardBtn("0")->node()->activeSelf());
}

TEST_F(ActionPadShowTest, TheFullDeckColouringGivesTheFullFaces)
{
    // The preference is stored before the row is built, since the sprites are chosen while
    // building. Without it the faces come from the "normal" set, as in the hold'em test above.
    state->preference.set("mobileThemes", Json::parse(R"({"cardDeckColor":"full"})"));
    table()->gameType = "holdem";
    pad()->SetShowCardButton(Json(), {"Ah", "??"});
    EXPECT_NE(pad()->showCardBtn("2")->shownCardSprite(0).find("full"), std::string::npos);
    // A card without a face leaves its picture hidden.
    EXPECT_EQ(pad()->showCardBtn("1")->shownCardSprite(1), "");
}

TEST_F(ActionPadShowTest, AJackpotLayoutMovesTheRowByGame)
{
    // Both the tournament's flag and the jackpot display switch are on before the first row is
    // built.
    tournamentOf(0)->isJackpot = true;
    state->isJackpotUiOn = true;
    // Read before any row is built, so the last check can prove that the row really left its
    // starting place and did not merely happen to be there.
    const float before = pad()->showCardRowLeft();
    table()->gameType = "holdem";
    pad()->SetShowCardButton(Json(), {"Ah", "Kd"});
    EXPECT_EQ(pad()->showCardRowLeft(), padViewController::kShowCardRowLeftHoldem);
    // The game changes without a reset in between: the position has to be set anew by each build,
    // or the hold'em value would stay.
    table()->gameType = "omaha";
    pad()->SetShowCardButton(Json(), {"Ah", "Kd", "2c", "3s"});
    EXPECT_EQ(pad()->showCardRowLeft(), padViewController::kShowCardRowLeftOthers);
    EXPECT_NE(before, padViewController::kShowCardRowLeftOthers);
}

// The cards of the "ShowCards" selections sent so far, as "0,1".
Texts shownCards(const testsupport::RecordingBridge& bridge)
{
    Texts found;
    for (const testsupport::SentPacket& sent : bridge.sentOf("Selection")) {
        const Json action = sent.payload["action"];
        std::string cards;
        for (size_t at = 0; at < action["cards"].size(); ++at) {
            // The comma goes in front of each card but the first, so indices 0 and 1 give "0,1"
            // and an empty list gives "".
            cards += (cards.empty() ? "" : ",") + std::to_string(action["cards"][at].asInt());
        }
        found.push_back(action["flag"].asString() + " [" + cards + "]");
    }
    return found;
}

TEST_F(ActionPadShowTest, APressShowsItsCardsLowersTheRowAndForgetsTheIndices)
{
    table()->gameType = "holdem";
    struct Case {
        const char* key;
        const char* sent;
    };
    // Every button of the row is pressed once, each on a freshly built row, because a press takes
    // the row down.
    for (const Case& row : {Case{"2", "ShowCards [0]"}, Case{"1", "ShowCards [1]"}, Case{"0", "ShowCards [0,1]"}}) {
        SCOPED_TRACE(row.key);
        bridge.clear();
        // Gives the rounds the stamps "t2", "t1" and "t0", so no two presses answer under the same
        // one.
        table()->playTimeStamp = std::string("t") + row.key;
        pad()->SetShowCardButton(Json(), {"Ah", "Kd"});
        ShowCardButton* button = pad()->showCardBtn(row.key);
        button->ActionForBtn();
        EXPECT_EQ(shownCards(bridge), Texts{row.sent});
        EXPECT_FALSE(pad()->showCardButtons()->activeSelf());
        // The indices are emptied by the press itself, so they cannot leak into the next hand's
        // packet.
        EXPECT_TRUE(button->cardIndex.empty());
    }
}

TEST_F(ActionPadShowTest, OneShownCardGoesByTheServersIndexAndAPlainButtonSendsNone)
{
    table()->gameType = "holdem";
    // The server lists the cards the other way round: Kd has index 0 and Ah has index 1. The row
    // is built with Ah first, so button "2" holds position 0 but must send 1, the server's index
    // for the card it shows.
    table()->myHoleCards = {Json::parse(R"({"cards":"Kd","cardIndex":0})"), Json::parse(R"({"cards":"Ah","cardIndex":1})")};
    table()->playTimeStamp = "t1";
    pad()->SetShowCardButton(Json(), {"Ah", "Kd"});
    pad()->showCardBtn("2")->ActionForBtn();
    EXPECT_EQ(shownCards(bridge), Texts{"ShowCards [1]"});

    bridge.clear();
    table()->gameType = "omaha";
    // A new stamp, because this is a second answer in the same test.
    table()->playTimeStamp = "t2";
    pad()->SetShowCardButton(Json(), {"Ah", "Kd", "2c", "3s"});
    pad()->showCardBtn("2")->ActionForBtn();
    EXPECT_EQ(shownCards(bridge), Texts{"ShowCards []"});
}

// ---- Play it safe ----

class PlayItSafeTest : public ActionPadShowTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first: it seats the table whose stamp is changed here.
        ActionPadShowTest::SetUp();
        table()->playTimeStamp = "t1";
        // %1 is the place of the amount, and the button shows the filled text in capitals, which
        // is why the tests look for "TAKE".
        state->langGameView.set("playItSafe", Json::parse(R"({"take-now":"Take %1 now"})"));
    }

    PlayItSafeView* offer() const { return pad()->playItSafeLayer(); }
    static Json offerActions()
    {
        // The amount is in cents, so 123456 is shown as 1,234.56. The declining action carries no
        // chip.
        return Json::parse(R"([{"flag":"PlayItSafe","chip":123456},{"flag":"NoPlayItSafe"}])");
    }
};

// A countdown of n answers n + 1 seconds after opening: it shows 5 to 0 at one-second steps, and
// the zero stays up for a full second before the answer goes out.
TEST_F(PlayItSafeTest, ACountdownOfFiveShowsEachSecondAndAnswersOnceAtItsEnd)
{
    offer()->showPlayItSafeIt(offerActions(), 5);
    EXPECT_TRUE(offer()->node()->activeSelf());
    EXPECT_TRUE(offer()->isPlayerPanelShown());
    EXPECT_FALSE(offer()->isObserverPanelShown());
    EXPECT_EQ(offer()->playItSafeAmount, 123456);
    EXPECT_NE(offer()->runButtonText().find("TAKE"), std::string::npos) << offer()->runButtonText();
    EXPECT_NE(offer()->runButtonText().find("1,234.56"), std::string::npos) << offer()->runButtonText();
    // The first text is taken before time moves, so five steps give six texts.
    Texts shown{offer()->timeText()};
    for (int second = 0; second < 5; ++second) {
        runner.advance(1);
        shown.push_back(offer()->timeText());
    }
    EXPECT_EQ(shown, (Texts{"5", "4", "3", "2", "1", "0"}));
    // At zero the offer is still open and can still be answered by the player.
    EXPECT_TRUE(selections().empty());
    EXPECT_TRUE(offer()->isOpened);

    runner.advance(1);
    // Running out of time sends "NoShowCards", not the "NoPlayItSafe" of a declining press.
    EXPECT_EQ(selections(), Texts{"NoShowCards -1"});
    EXPECT_FALSE(offer()->isOpened);
    // The answer ends the offer at once, but its node is checked a second later, to leave time for
    // it to close.
    runner.advance(1);
    EXPECT_FALSE(offer()->node()->activeSelf());
    EXPECT_FALSE(offer()->isTimerRunning());
    // Extra time proves that the timer has stopped and does not answer again.
    runner.advance(5);
    EXPECT_EQ(selections(), Texts{"NoShowCards -1"});
}

TEST_F(PlayItSafeTest, ACountdownOfZeroAnswersOneSecondAfterOpening)
{
    offer()->showPlayItSafeIt(offerActions(), 0);
    // The same n + 1 rule with n = 0: nothing at 0.9 seconds, the answer at 1.0.
    runner.advance(0.9);
    EXPECT_TRUE(selections().empty());
    runner.advance(0.1);
    EXPECT_EQ(selections(), Texts{"NoShowCards -1"});
}

TEST_F(PlayItSafeTest, AcceptingSendsTheOfferAndWaitsWithoutATimeOutAnswer)
{
    offer()->showPlayItSafeIt(offerActions(), 5);
    // Half a second in, the timer is running but has not reached its first tick.
    runner.advance(0.5);
    offer()->OnClickRunButton();
    EXPECT_EQ(selections(), Texts{"PlayItSafe 123456"});
    EXPECT_FALSE(offer()->isPlayerPanelShown());
    // Accepting swaps the player's panel for the waiting one and leaves the layer open, because
    // the result is still to come.
    EXPECT_TRUE(offer()->isObserverPanelShown());
    EXPECT_FALSE(offer()->isTimerRunning());
    // Ten seconds is well past the sixth, when the time-out answer would have been sent.
    runner.advance(10);
    EXPECT_EQ(selections(), Texts{"PlayItSafe 123456"});
    EXPECT_TRUE(offer()->node()->activeSelf());

    // The board closes it.
    offer()->closeLayer();
    runner.advance(1);
    EXPECT_FALSE(offer()->node()->activeSelf());
}

TEST_F(PlayItSafeTest, DecliningSendsNoPlayItSafe)
{
    offer()->showPlayItSafeIt(offerActions(), 5);
    offer()->OnClickNoButton();
    // The second press must be ignored, since an offer takes one answer; the single entry below
    // covers both this press and the time-out.
    offer()->OnClickNoButton();
    runner.advance(10);
    EXPECT_EQ(selections(), Texts{"NoPlayItSafe -1"});
}

TEST_F(PlayItSafeTest, AClosedOfferSendsNothing)
{
    offer()->showPlayItSafeIt(offerActions(), 2);
    // Closing comes before the presses and before the time-out, due after 2 + 1 seconds, so both
    // ways of answering are tried on a closed offer.
    offer()->closeLayer();
    offer()->OnClickRunButton();
    offer()->OnClickNoButton();
    runner.advance(5);
    EXPECT_TRUE(selections().empty());
    EXPECT_FALSE(offer()->node()->activeSelf());

    // A stopped table's offer does not answer either.
    offer()->showPlayItSafeIt(offerActions(), 0);
    // Stopping the table has to stop this timer as well; with a countdown of 0 it would have
    // answered after one second.
    pad()->stopTimersAndAnimations();
    runner.advance(3);
    EXPECT_TRUE(selections().empty());
}

TEST_F(PlayItSafeTest, TheWaitingPanelShowsWithoutACountdownAndTheSlideEndsInTheGlow)
{
    // The special timeout together with an empty action list opens the panel for players who only
    // watch the offer.
    offer()->showPlayItSafeIt(Json(), PlayItSafeView::kWaitingTimeout);
    EXPECT_TRUE(offer()->isObserverPanelShown());
    EXPECT_FALSE(offer()->isPlayerPanelShown());
    EXPECT_FALSE(offer()->isTimerRunning());
    EXPECT_TRUE(offer()->isMoving);
    EXPECT_FALSE(offer()->isGlowing());
    // One second covers the whole slide. The glow is off while the panel moves and comes on when
    // it has arrived.
    runner.advance(1);
    EXPECT_FALSE(offer()->isMoving);
    EXPECT_EQ(offer()->slidePosition().x, offer()->openedPosition.x);
    EXPECT_TRUE(offer()->isGlowing());
    EXPECT_TRUE(selections().empty());
    // No offer was made, so nothing can be answered.
    offer()->OnClickRunButton();
    EXPECT_TRUE(selections().empty());
}

TEST_F(PlayItSafeTest, AnOfferWithoutAnAmountKeepsThePreviousOne)
{
    offer()->showPlayItSafeIt(offerActions(), 5);
    // The second offer names no chip, so the amount of the first stays instead of dropping to 0.
    offer()->showPlayItSafeIt(Json::parse(R"([{"flag":"PlayItSafe"},{"flag":"NoPlayItSafe"}])"), 5);
    EXPECT_EQ(offer()->playItSafeAmount, 123456);
}

TEST_F(PlayItSafeTest, ThePanelOfATableNotShownStaysHidden)
{
    // The offer belongs to table 0, and another table is on screen while it arrives. It is kept,
    // not dropped, and appears when its own table is selected.
    tessary()->gameChannel = 1;
    offer()->showPlayItSafeIt(offerActions(), 5);
    EXPECT_FALSE(offer()->node()->activeSelf());
    tessary()->gameChannel = 0;
    offer()->onChannel(0);
    EXPECT_TRUE(offer()->node()->activeSelf());
}

// ---- For the win ----

class FtwViewTest : public ActionPadShowTest {
protected:
    void SetUp() override
    {
        ActionPadShowTest::SetUp();
        tournamentOf(0)->isFleetorSatellite = true;
        // A prize of 1,000 plus a fee of 100 over 11,000 chips gives a rate of 1100 / 11000 = 0.1
        // per chip, on which the prices in these tests rest.
        setPrize(1000, 100, 11000);
        state->langCommonMessage.set("GC-confirm-ftw", "Pay %1 for %2?");
        state->langCommonMessage.set("GC-ftw-tooltip", "Pay to win now");
    }

    // Changes the prize for the tournament and the pad together, so that the two cannot disagree
    // within a test.
    void setPrize(int64_t buyIn, int64_t fee, int64_t target)
    {
        tournamentOf(0)->zonePrizeItem
            = Json::parse(R"({"type":"Ticket","value":{"buyIn":)" + std::to_string(buyIn) + R"(,"buyInFee":)"
                + std::to_string(fee) + R"(,"name":{"text":"Main   Event"}}})");
        // Prize and target are stored before the pad is told, so the new values are in place when
        // the view works out its rate.
        tournamentOf(0)->zonePrizeChip = target;
        pad()->enableAtmBtnForFleetorSatellite("Main   Event", target, 0);
    }

    FtwView* ftw() const { return pad()->ftwLayer(); }
};

TEST_F(FtwViewTest, ThePriceIsTheRateTimesTheMissingChipsAtLeastTenRoundedUpToFive)
{
    EXPECT_DOUBLE_EQ(tournamentOf(0)->ftwChip, 0.1);
    struct Case {
        int64_t stack;
        int64_t price;
    };
    // Price = 0.1 times the chips still missing from 11,000. A stack of 9,877 lacks 1,123, which
    // gives 112.3 and rounds up to 115. A stack at or above the target lacks nothing and still
    // costs the minimum of 10.
    for (const Case& row : {Case{10900, 10}, Case{10000, 100}, Case{9877, 115}, Case{11000, 10}, Case{12000, 10}}) {
        ftw()->setFtwButtonAmount(row.stack);
        EXPECT_EQ(tournamentOf(0)->ftwValue, row.price) << row.stack;
    }
    EXPECT_FALSE(ftw()->payText().empty());

    struct Rounding {
        int64_t product;
        int64_t price;
    };
    // With a rate of 1.0 the rounding stands alone: 120 and 125 are already multiples of five, 121
    // goes up to 125 and 126 to 130. The minimum then lifts 3 and the negative product to 10.
    for (const Rounding& row : {Rounding{120, 120}, Rounding{125, 125}, Rounding{126, 130}, Rounding{121, 125},
             Rounding{3, 10}, Rounding{-50, 10}}) {
        EXPECT_EQ(FtwView::priceFor(1.0, row.product), row.price) << row.product;
    }
    // A rate of zero or less has no price at all, which is different from the minimum price.
    EXPECT_EQ(FtwView::priceFor(0, 100), std::nullopt);
    EXPECT_EQ(FtwView::priceFor(-1, 100), std::nullopt);
    // A product too large for cents is clamped, not converted out of range.
    EXPECT_GT(FtwView::priceFor(1e300, 1000).value_or(0), 0);
}

TEST_F(FtwViewTest, ATargetOfZeroChipsShowsNoPriceAndSellsNothing)
{
    ftw()->setFtwButtonAmount(10000);
    // A real price is established first, so the zero further down shows that the old one was
    // cleared.
    ASSERT_EQ(tournamentOf(0)->ftwValue, 100);
    setPrize(1000, 100, 0);
    // A target of zero gives the rate 0 instead of a division by zero, and from there no price and
    // no text.
    EXPECT_EQ(tournamentOf(0)->ftwChip, 0);
    ftw()->setAtmAmountForFleetorSatellite(500);
    EXPECT_EQ(tournamentOf(0)->ftwValue, 0);
    EXPECT_EQ(ftw()->payText(), "");
    EXPECT_FALSE(ftw()->isBarShown() && ftw()->barX() != 0);

    // Sitting out is the state in which a reservation asks for confirmation at once, so the
    // missing popup is due to the missing price alone.
    table()->sitState = SitState::SitOut;
    ftw()->OnClickPayButton();
    EXPECT_TRUE(tournamentOf(0)->isReservedFtw);
    EXPECT_EQ(popupOf(0)->openCount(), 0);
    // A few frames give a purchase sent late the chance to show up.
    runner.frames(3);
    EXPECT_TRUE(bridge.sentOf("BuyPrize").empty());
}

TEST_F(FtwViewTest, TheBarFollowsTheStackTowardTheTarget)
{
    ftw()->setAtmAmountForFleetorSatellite(5500);
    EXPECT_TRUE(ftw()->isBarShown());
    // The full bar is 200 wide: 5,500 of 11,000 chips is half, hence 100. A stack above the target
    // stops at 200.
    EXPECT_EQ(ftw()->barX(), 100);
    EXPECT_EQ(ftw()->lineX(), ftw()->graphX() - 2);
    EXPECT_EQ(ftw()->currentTicketChips, 5500);
    ftw()->setAtmAmountForFleetorSatellite(20000);
    EXPECT_EQ(ftw()->barX(), 200);
    ftw()->setAtmAmountForFleetorSatellite(0);
    EXPECT_FALSE(ftw()->isBarShown());
    // A stack of zero hides the bar but does not overwrite the last known chips.
    EXPECT_EQ(ftw()->currentTicketChips, 20000);
}

TEST_F(FtwViewTest, TheToggleReservesAndShowsItsTooltipForAWhile)
{
    EXPECT_TRUE(ftw()->isPayBackgroundShown());
    ftw()->OnClickPayButton();
    EXPECT_TRUE(tournamentOf(0)->isReservedFtw);
    EXPECT_TRUE(ftw()->isCheckOn());
    EXPECT_TRUE(ftw()->isToolTipShown());
    // 3.4 and then 3.6 seconds after the press bracket the moment the tooltip goes away.
    runner.advance(3.4);
    EXPECT_TRUE(ftw()->isToolTipShown());
    runner.advance(0.2);
    EXPECT_FALSE(ftw()->isToolTipShown());

    // Three presses from the reserved state go off, on, off. The tooltip must go with the last
    // one, not wait for the time of the press before it.
    ftw()->OnClickPayButton();
    ftw()->OnClickPayButton();
    ftw()->OnClickPayButton();
    EXPECT_FALSE(tournamentOf(0)->isReservedFtw);
    EXPECT_FALSE(ftw()->isCheckOn());
    EXPECT_FALSE(ftw()->isToolTipShown());
    // Three players are seated and the player plays: the confirmation waits.
    EXPECT_EQ(popupOf(0)->openCount(), 0);
}

TEST_F(FtwViewTest, AReservationWhileSatOutAsksAtOnceAndYesEndsTheOffer)
{
    // A price has to exist before the press, because without one no confirmation opens.
    ftw()->setFtwButtonAmount(10000);
    table()->sitState = SitState::SitOut;
    ftw()->OnClickPayButton();
    ASSERT_EQ(popupOf(0)->openCount(), 1);
    EXPECT_EQ(popupOf(0)->mlKey, "GC-confirm-ftw");
    // The right button is the yes. It uses up the reservation and takes the pay area away, so the
    // same prize cannot be bought again from here.
    popupOf(0)->OnClickTwoButtonRight();
    EXPECT_FALSE(tournamentOf(0)->isReservedFtw);
    EXPECT_FALSE(ftw()->isCheckOn());
    EXPECT_FALSE(ftw()->isPayBackgroundShown());
}

TEST_F(FtwViewTest, TheSwitchOpensAndClosesTheView)
{
    engine::Node* button = pad()->node()->find(padViewController::kFtwSettingBtn, engine::Lookup::IncludeInactive);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->activeSelf());
    EXPECT_FALSE(ftw()->node()->activeSelf());
    pad()->OnClickFtwSettingBtn();
    EXPECT_TRUE(ftw()->node()->activeSelf());
    // The two pictures name what a press will do: "On" shows while the view is closed, "Off" while
    // it is open.
    EXPECT_FALSE(button->find("On", engine::Lookup::IncludeInactive)->activeSelf());
    EXPECT_TRUE(button->find("Off", engine::Lookup::IncludeInactive)->activeSelf());
    pad()->OnClickFtwSettingBtn();
    EXPECT_FALSE(ftw()->node()->activeSelf());
    EXPECT_TRUE(button->find("On", engine::Lookup::IncludeInactive)->activeSelf());
}

} // namespace
} // namespace testtable
