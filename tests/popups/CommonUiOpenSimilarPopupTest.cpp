// The play-again offer: its countdown and refusal, its texts, the keep-watching check box, the
// answers it sends and how the server's answer reads the check box.
#include "TablePopupFixture.h"

#include "core/inc_mode.h"
#include "platform/ui/Toggle.h"
#include "popups/CommonUiOpenSimilarPopup.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testpopups::kFocusedSlot;

// Drives the offer of the focused table: SetUp enters a table and fills its models, then each test
// opens the offer, lets time pass or presses a button, and checks what is shown or sent. Model
// values are set before openPopup, so a test that changes them opens the offer again. Acceptance
// and refusal both travel as ReplayConfirmation packets, told apart by the currencies list that an
// acceptance carries. The last test hands server results to GamesApiTournament and reads them off
// the table's message box.
class CommonUiOpenSimilarPopupTest : public testpopups::TablePopupFixture {
protected:
    void SetUp() override
    {
        enterTableWithPopups();
        offer = at<CommonUiOpenSimilarPopup>(kFocusedSlot);
        gameModel* model = modelOf(kFocusedSlot);
        model->category = "sit-and-go";
        model->mode = "real";
        model->tableTitle = "Sunday";
        tournamentModel* tournament = tournamentAt(kFocusedSlot);
        tournament->timeout = 3;
        tournament->timestamp = 555;
        // Amounts count in cents: 900 + 100 makes an entry of 1000, shown as $10.00, and the 5000
        // in cash covers it.
        tournament->buyIn = 900;
        tournament->buyInFee = 100;
        tournament->myRank = "2nd";
        state->cashAmount = 5000;
    }

    std::vector<testpopups::SentPacket> answers() const { return sentOfType("ReplayConfirmation"); }

    CommonUiOpenSimilarPopup* offer = nullptr;
};

TEST_F(CommonUiOpenSimilarPopupTest, TheCountdownShowsEachSecondAndRefusesWhenItEnds)
{
    offer->openPopup();
    EXPECT_TRUE(offer->isOpened);
    // The dim belongs to the offer's own table; the lobby's loading layer must stay clear.
    EXPECT_EQ(lobbyLoading->isDim(), false);
    EXPECT_TRUE(at<CommonUiLoading>(kFocusedSlot)->isDim());
    EXPECT_EQ(at<CommonUiLoading>(kFocusedSlot)->dimColor().toHtml(), "#000000C8");
    std::vector<std::string> seen{textOf(offer->remainTimeText())};
    // With a timeout of 3 the text reads "3 s" at opening, and two steps bring it to "1 s" with
    // nothing sent yet. The refusal comes with the third step.
    for (int second = 0; second < 2; ++second) {
        runner.advance(1);
        seen.push_back(textOf(offer->remainTimeText()));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"3 s", "2 s", "1 s"}));
    EXPECT_TRUE(answers().empty());
    runner.advance(1);
    ASSERT_EQ(answers().size(), 1U);
    EXPECT_EQ(answers()[0].payload.dump(), R"({"timestamp":"555"})");
    EXPECT_FALSE(offer->isOpened);
    EXPECT_FALSE(offer->openSimilarPopupPanel()->activeSelf());
    EXPECT_FALSE(at<CommonUiLoading>(kFocusedSlot)->isDim());
    // The countdown must stop with the refusal: five more seconds may not send a second one.
    runner.advance(5);
    EXPECT_EQ(answers().size(), 1U);
}

TEST_F(CommonUiOpenSimilarPopupTest, AnOfferOutOfTimeIsRefusedAtOnceAndStaysClosed)
{
    // With no time left there is no tick to wait for, so openPopup itself has to send the refusal
    // and leave the panel and the dim off.
    tournamentAt(kFocusedSlot)->timeout = 0;
    offer->openPopup();
    EXPECT_EQ(answers().size(), 1U);
    EXPECT_FALSE(offer->openSimilarPopupPanel()->activeSelf());
    EXPECT_FALSE(at<CommonUiLoading>(kFocusedSlot)->isDim());
}

TEST_F(CommonUiOpenSimilarPopupTest, TheTextsFollowTheCurrencyBuyInAndRank)
{
    offer->openPopup();
    EXPECT_EQ(textOf(offer->questionText()), "Join again for $10.00?");
    EXPECT_EQ(textOf(offer->gameTitleText()), "Sunday  $9.00 + $1.00");
    EXPECT_EQ(textOf(offer->rankText()), "You finished 2nd");
    EXPECT_EQ(textOf(offer->popupTitle()), "Play again");
    EXPECT_EQ(textOf(offer->yesBtnText()), "Yes");
    offer->closePopup();

    // An entry of 0 + 0 turns the question into the free roll one and drops the amounts from the
    // title, leaving "Sunday " with its trailing space. The prize type is appended to the rank
    // line.
    tournamentAt(kFocusedSlot)->buyIn = 0;
    tournamentAt(kFocusedSlot)->buyInFee = 0;
    tournamentAt(kFocusedSlot)->prizeType = "Ticket";
    offer->openPopup();
    EXPECT_EQ(textOf(offer->questionText()), "Join the free roll again?");
    EXPECT_EQ(textOf(offer->gameTitleText()), "Sunday ");
    EXPECT_EQ(textOf(offer->rankText()), "You finished 2nd Prize:Ticket");
}

TEST_F(CommonUiOpenSimilarPopupTest, KeepWatchingIsOfferedOnlyWithAnotherPlayerAtTheTable)
{
    // The player's own seat does not count as somebody to watch, so the check box stays hidden
    // until seat 4 is taken.
    seatsOf[kFocusedSlot]->players[1] = {"me", "Me"};
    offer->openPopup();
    EXPECT_FALSE(offer->checkBoxPanel()->activeSelf());
    offer->closePopup();
    seatsOf[kFocusedSlot]->players[4] = {"other", "Other"};
    offer->openPopup();
    EXPECT_TRUE(offer->checkBoxPanel()->activeSelf());
    EXPECT_EQ(textOf(offer->checkBoxText()), "Keep watching this table");
}

TEST_F(CommonUiOpenSimilarPopupTest, YesSendsTheEntryCurrenciesAndTheCloseButtonLeavesWithoutAnswer)
{
    // Tournament dollars are spent first and cash pays the rest: of the 1000 due, 300 come from
    // tournament dollars and 700 from cash, although Cash is listed first.
    state->cashAmount = 1000;
    state->tournamentDollars = 300;
    offer->openPopup();
    ASSERT_TRUE(press(at<CommonUiPopup>(kFocusedSlot), "OpenSimilarPopupPanel/YesButton"));
    ASSERT_EQ(answers().size(), 1U);
    EXPECT_EQ(answers()[0].payload.dump(),
        R"({"timestamp":"555","currencies":[{"type":"Cash","value":700},{"type":"Tournament Dollars","value":300}]})");
    EXPECT_FALSE(offer->isOpened);

    // An entry that nothing can pay sends no acceptance.
    state->cashAmount = 0;
    state->tournamentDollars = 0;
    // The count stays at 1, which is the acceptance sent before the balances were emptied.
    offer->openPopup();
    offer->OnClickYesButton();
    EXPECT_EQ(answers().size(), 1U);

    // Drops the earlier acceptance, so the list below holds just what the close button sends.
    bridge.clear();
    offer->openPopup();
    offer->OnClickXBtn();
    EXPECT_EQ(packetTypes(), (std::vector<std::string>{"Leave"}));
}

TEST_F(CommonUiOpenSimilarPopupTest, OpeningClosesTheTablesMessageBox)
{
    auto* box = at<CommonUiPopup>(kFocusedSlot);
    box->openPopUpWithOneButton("Ranked", inc_mode::ONE_CLOSE);
    offer->openPopup();
    EXPECT_TRUE(box->getHidden());
}

TEST_F(CommonUiOpenSimilarPopupTest, TheServersAnswerReadsTheKeepWatchingBox)
{
    auto* box = at<CommonUiPopup>(kFocusedSlot);
    offer->openPopup();
    // The box is read when the result arrives, not when the offer is answered: ticked gives
    // ONE_CLOSE, unticked gives ONE_WINDOWCLOSE for the same registration.
    offer->checkBox()->setIsOn(true);
    const engine::Json registered = engine::Json::parse(R"({"registration": {"gameNumber": 9100}})");
    GamesApiTournament::gamesApiTournament->receiveMessage_ReplayConfirmationResult(kFocusedSlot, registered);
    EXPECT_EQ(box->shownMessage(), "Registered again");
    EXPECT_EQ(box->shownType(), inc_mode::ONE_CLOSE);
    EXPECT_EQ(modelOf(kFocusedSlot)->gameNumber, 9100);
    offer->checkBox()->setIsOn(false);
    GamesApiTournament::gamesApiTournament->receiveMessage_ReplayConfirmationResult(kFocusedSlot, registered);
    EXPECT_EQ(box->shownType(), inc_mode::ONE_WINDOWCLOSE);
    // A failure replaces the message; with the box still unticked the kind remains
    // ONE_WINDOWCLOSE.
    GamesApiTournament::gamesApiTournament->receiveMessage_ReplayConfirmationResult(
        kFocusedSlot, engine::Json::parse(R"({"failure": {"code": 1}})"));
    EXPECT_EQ(box->shownMessage(), "Interrupted");
    EXPECT_EQ(box->shownType(), inc_mode::ONE_WINDOWCLOSE);
}

} // namespace
