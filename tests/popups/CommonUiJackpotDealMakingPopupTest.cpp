// The jackpot deal offer: the countdown from the server's request, Deal and No Deal and what
// each stops, the decision count, the prize texts, and each table counting on its own.
#include "TablePopupFixture.h"

#include "popups/CommonUiJackpotDealMakingPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testpopups::kFocusedSlot;
using testpopups::kOtherSlot;

// The fixture gives both tables the same jackpot setup, so an offer can be made at either one. The
// three seats are also the total in the "Decided: 0 / 3" text.
class CommonUiJackpotDealMakingPopupTest : public testpopups::TablePopupFixture {
protected:
    void SetUp() override
    {
        enterTableWithPopups();
        for (int32_t slot : {kFocusedSlot, kOtherSlot}) {
            modelOf(slot)->category = "sit-and-go";
            modelOf(slot)->maxSeat = 3;
            modelOf(slot)->mode = "real";
            tournamentAt(slot)->isJackpot = true;
        }
        deal = at<CommonUiJackpotDealMakingPopup>(kFocusedSlot);
    }

    void request(int32_t slot, const char* payload)
    {
        // The offer enters through the receiving method for the server's message, not through the
        // popup. That way the tournament's time stamp and isDealMaking flag are set together with
        // the countdown.
        GamesApiTournament::gamesApiTournament->receiveMessage_RequestDealMakingConfirmation(
            slot, engine::Json::parse(payload));
    }

    std::vector<std::string> answersOf(int32_t slot) const
    {
        std::vector<std::string> answers;
        for (const auto& packet : sentOfType("DealMakingConfirmation")) {
            // Packets carry the server's channel, not the table slot, so the slot has to be
            // translated before it is compared.
            if (packet.channel == testpopups::serverChannelOf(slot)) {
                answers.push_back(packet.payload.dump());
            }
        }
        return answers;
    }

    CommonUiJackpotDealMakingPopup* deal = nullptr;
};

TEST_F(CommonUiJackpotDealMakingPopupTest, TheRequestStartsTheCountdownWhichDeclinesWhenItEnds)
{
    request(kFocusedSlot, R"({"timestamp": 8800, "timeout": 2})");
    EXPECT_TRUE(tournamentAt(kFocusedSlot)->isDealMaking);
    EXPECT_EQ(tournamentAt(kFocusedSlot)->timestamp, 8800);
    EXPECT_EQ(textOf(deal->remainTime()), "2 s");
    // The text goes from "2 s" to "1 s", and the decline is sent as the second second ends. It
    // takes the time stamp along as text, although the request gave it as a number, and leaves -1
    // behind to mark it as spent.
    runner.advance(1);
    EXPECT_EQ(textOf(deal->remainTime()), "1 s");
    EXPECT_TRUE(answersOf(kFocusedSlot).empty());
    runner.advance(1);
    EXPECT_EQ(answersOf(kFocusedSlot), (std::vector<std::string>{R"({"accepted":false,"timestamp":"8800"})"}));
    EXPECT_EQ(tournamentAt(kFocusedSlot)->timestamp, -1);
    EXPECT_FALSE(deal->isCountingDown());
}

TEST_F(CommonUiJackpotDealMakingPopupTest, ANegativeTimeoutCountsFromThirtyAndZeroDeclinesAtOnce)
{
    deal->setTimeout(-5, true);
    EXPECT_EQ(textOf(deal->remainTime()), "30 s");
    // The thirty-second countdown is stopped here, so the decline checked next can come from the
    // second request alone.
    deal->stopTimersAndAnimations();
    request(kFocusedSlot, R"({"timestamp": 5, "timeout": 0})");
    // No time has passed since the request, so a timeout of 0 declines within the call. The label
    // still reads "30 s" because this path does not write a new time.
    EXPECT_EQ(answersOf(kFocusedSlot), (std::vector<std::string>{R"({"accepted":false,"timestamp":"5"})"}));
    EXPECT_EQ(textOf(deal->remainTime()), "30 s");
}

TEST_F(CommonUiJackpotDealMakingPopupTest, DealStopsTheCountdownSoNoDeclineFollows)
{
    request(kFocusedSlot, R"({"timestamp": 77, "timeout": 10})");
    deal->openPopup();
    // The panel comes up some time after openPopup(), so the test waits 3.1 seconds before it
    // taps. About 6.9 seconds of the offer are left then, and the later wait of 20 would expose a
    // countdown that Deal had failed to stop.
    runner.advance(3.1);
    EXPECT_TRUE(deal->jackpotDealMakingPopupPanel()->activeSelf());
    ASSERT_TRUE(engine.services().events().press(deal->dealBtn()));
    EXPECT_EQ(answersOf(kFocusedSlot), (std::vector<std::string>{R"({"accepted":true,"timestamp":"77"})"}));
    EXPECT_FALSE(deal->dealBtn()->activeSelf());
    EXPECT_FALSE(deal->noDealBtn()->activeSelf());
    // Deal takes away both buttons, so the player cannot answer twice, but leaves the panel up.
    // The popup closes when the final result arrives.
    EXPECT_TRUE(deal->jackpotDealMakingPopupPanel()->activeSelf());
    runner.advance(20);
    EXPECT_EQ(answersOf(kFocusedSlot).size(), 1U);
    // The time stamp is spent: an answer without a new request carries -1.
    GamesApiTournament::gamesApiTournament->sendMessage_DealMakingConfirmation(kFocusedSlot, false);
    EXPECT_EQ(answersOf(kFocusedSlot).back(), R"({"accepted":false,"timestamp":"-1"})");
}

TEST_F(CommonUiJackpotDealMakingPopupTest, NoDealAnswersOnceAndClosesThePopup)
{
    request(kFocusedSlot, R"({"timestamp": 78, "timeout": 10})");
    deal->openPopup();
    runner.advance(3.1);
    // This handler is the No Deal answer: it declines, closes the panel and ends the countdown
    // together. closePopup() on its own closes without sending anything.
    deal->onClickCloseBtn();
    EXPECT_EQ(answersOf(kFocusedSlot), (std::vector<std::string>{R"({"accepted":false,"timestamp":"78"})"}));
    EXPECT_FALSE(deal->isOpened);
    EXPECT_FALSE(deal->jackpotDealMakingPopupPanel()->activeSelf());
    runner.advance(20);
    EXPECT_EQ(answersOf(kFocusedSlot).size(), 1U);
}

TEST_F(CommonUiJackpotDealMakingPopupTest, APopupClosedBeforeItShowsNeitherShowsNorDeclines)
{
    request(kFocusedSlot, R"({"timestamp": 79, "timeout": 10})");
    deal->openPopup();
    runner.advance(1);
    deal->closePopup();
    // Fifteen seconds cover both the delayed showing of the panel and the rest of the ten-second
    // offer. Closing must cancel both, or the panel would appear later or a decline would go out
    // for a popup that is gone.
    runner.advance(15);
    EXPECT_FALSE(deal->jackpotDealMakingPopupPanel()->activeSelf());
    EXPECT_TRUE(answersOf(kFocusedSlot).empty());
}

TEST_F(CommonUiJackpotDealMakingPopupTest, EachTableCountsDownItsOwnOffer)
{
    request(kFocusedSlot, R"({"timestamp": 1, "timeout": 5})");
    request(kOtherSlot, R"({"timestamp": 2, "timeout": 2})");
    // The other table's popups are hidden while the focused table shows; its offer still ends.
    tessary->viewAt(kOtherSlot)->commonUiRootPanel()->setActive(false);
    runner.advance(2.5);
    EXPECT_EQ(answersOf(kOtherSlot), (std::vector<std::string>{R"({"accepted":false,"timestamp":"2"})"}));
    EXPECT_TRUE(answersOf(kFocusedSlot).empty());
    EXPECT_EQ(textOf(deal->remainTime()), "3 s");
    runner.advance(3);
    EXPECT_EQ(answersOf(kFocusedSlot), (std::vector<std::string>{R"({"accepted":false,"timestamp":"1"})"}));
}

TEST_F(CommonUiJackpotDealMakingPopupTest, TheCountAndThePrizesShowAsTheServerReportsThem)
{
    // The first entry is the split without a deal, the second the split with one. The values are
    // cents as text: "150000" shows as $1,500, "1250" as $12.50 and "500" as $5.
    tournamentAt(kFocusedSlot)->jackpotDealPrize = {engine::Json::parse(R"({"1": "150000", "2": "1250", "3": "500"})"),
        engine::Json::parse(R"({"1": "100000", "2": "50000", "3": "1750"})")};
    // Only the first ordinal is given a text, so the other two places show the fallback forms
    // "2nd" and "3rd".
    state->langCommonMessage.set("GC-ordinal-first", "First");
    deal->openPopup();
    EXPECT_EQ(textOf(deal->playerDecisions()), "Decided: 0 / 3");
    EXPECT_EQ(textOf(deal->noDealStructureText()), "First - $1,500 , 2nd - $12.50 , 3rd - $5");
    EXPECT_EQ(textOf(deal->dealStructureText()), "First - $1,000 , 2nd - $500 , 3rd - $17.50");
    // The server reports how many players are still to decide; with three seats, 2 remaining means
    // 1 decided.
    GamesApiTournament::gamesApiTournament->receiveMessage_DealMakingConfirmationResult(
        TableTurn::at(kFocusedSlot), engine::Json::parse(R"({"remained": 2})"));
    EXPECT_EQ(textOf(deal->playerDecisions()), "Decided: 1 / 3");
    // The final answer closes the popup.
    GamesApiTournament::gamesApiTournament->receiveMessage_DealMakingConfirmationResult(
        TableTurn::at(kFocusedSlot), engine::Json::parse(R"({"accomplished": false})"));
    // The result said accomplished: false, so a deal that fell through closes the popup and ends
    // the deal-making just the same.
    EXPECT_FALSE(deal->isOpened);
    EXPECT_FALSE(tournamentAt(kFocusedSlot)->isDealMaking);
}

TEST_F(CommonUiJackpotDealMakingPopupTest, PrizesOfAnotherShapeLeaveTheStructureEmpty)
{
    // This has one split where two are expected, and "x" is no amount. Both texts stay empty, so
    // nothing is shown from the part that could be read.
    tournamentAt(kFocusedSlot)->jackpotDealPrize = {engine::Json::parse(R"({"1": "150000", "2": "x"})")};
    deal->openPopup();
    EXPECT_EQ(textOf(deal->dealStructureText()), "");
    EXPECT_EQ(textOf(deal->noDealStructureText()), "");
}

TEST_F(CommonUiJackpotDealMakingPopupTest, TheDefaultTextsComeTwoSecondsAfterTheTableOpens)
{
    EXPECT_EQ(textOf(deal->part<engine::Text>("JackpotDealMakingPopupPanel/DealText")), "");
    // The texts are empty right after the table is entered; anything that reads them sooner than
    // two seconds later must expect that.
    runner.advance(2.1);
    EXPECT_EQ(textOf(deal->part<engine::Text>("JackpotDealMakingPopupPanel/WouldYouMakeADeal")), "Make a deal?");
    EXPECT_EQ(textOf(deal->part<engine::Text>("JackpotDealMakingPopupPanel/DealText")), "Deal");
    EXPECT_EQ(textOf(deal->part<engine::Text>("JackpotDealMakingPopupPanel/NoDealText")), "No deal");
}

} // namespace
