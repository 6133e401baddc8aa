// The start of a hand and its dealing: the hand start's early hand-back, the deal of every seat
// with face-down placeholders and its 0.5 s, the suggestion's flip, a one-card show that keeps
// its slot, the fold-and-show that holds the queue, and the notices and statistics of the hand.
#include "HandPacketsFixture.h"

#include "packets/GamesApiPlay.h"
#include "table/seats/PlayerArea.h"
#include "popups/CommonUi.h"
#include "popups/CommonUiSystemWidePopup.h"
#include "table/scene/FrameView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace testtable {
namespace {

using engine::Json;

class GamesApiPlayTest : public HandPacketsFixture {
protected:
    CommonUiSystemWidePopup* banner() const { return CommonUi::ofChannel<CommonUiSystemWidePopup>(0); }
    std::vector<std::string> shownCards(int32_t seat) const { return seats()->player(seat)->GetPlayerCard(); }
};

TEST_F(GamesApiPlayTest, AHandStartResetsTheHandAndHandsTheTurnBackBeforeMarkingTheFirstCard)
{
    table()->round = "FourthBet";
    table()->isReceivedFirstCard = false;
    deliver("HandStart", kChannel, Json::parse(R"({"handNumber": 12, "isParticipant": true})"));
    sendProbe();
    EXPECT_TRUE(isTurnBack());
    // No dealer seat places no button, and no participants give an empty list.
    EXPECT_EQ(table()->dealerSeat, -1);
    EXPECT_TRUE(table()->participants.isArray());
    EXPECT_EQ(table()->participants.size(), 0U);
    EXPECT_EQ(table()->round, "NoRound");
    EXPECT_TRUE(table()->isParticipant);
    EXPECT_TRUE(table()->isOriginParticipant);
    EXPECT_TRUE(table()->isgaming);
    EXPECT_TRUE(table()->checkHandStartFlag);
    EXPECT_TRUE(table()->isFirstHandStarted);
    EXPECT_TRUE(table()->isReceivedFirstCard);
    EXPECT_EQ(table()->handNumber, 12);
}

TEST_F(GamesApiPlayTest, HoleCardsAreDealtToEverySeatAndTheTurnComesBackHalfASecondAfterTheLastLanding)
{
    sendHandStart(13);
    deliver("HoleCards", kChannel, Json::parse(R"({"holeCards": [
        {"seat": 0, "cards": ["Ah", "Kd"]},
        {"seat": 2, "cards": ["As", "Ad"], "placeholderCards": 4},
        {"seat": 4, "cards": ["2c", "3c"]}]})"));
    sendProbe();
    EXPECT_FALSE(isTurnBack());
    EXPECT_TRUE(table()->checkHandStartFlag);
    // Each seat's cards come half a second apart, every seat at the same time.
    runner.advance(PlayerArea::kDealGap * 3 + 0.01);
    // Placeholders stand for four cards that are not shown, whatever the cards say.
    for (std::size_t index = 0; index < 4; ++index) {
        SCOPED_TRACE(index);
        EXPECT_TRUE(isFaceDown(holeCard(2, index)));
    }
    EXPECT_EQ(holeCard(2, 4), nullptr);
    EXPECT_EQ(shownCards(0), (std::vector<std::string>{"Ah", "Kd"}));
    EXPECT_FALSE(isFaceDown(holeCard(0, 0)));

    EXPECT_FALSE(isTurnBackAfter(GamesApiPlay::kHoleCardsPause - 0.05));
    EXPECT_TRUE(isTurnBackAfter(0.1));
    EXPECT_FALSE(table()->checkHandStartFlag);
}

TEST_F(GamesApiPlayTest, ASuggestionTurnsTheFirstHandFaceUpAndResumesAfterHalfASecond)
{
    sendHandStart(14);
    dealHands({"-", "-"});
    ASSERT_TRUE(isFaceDown(holeCard(0, 0)));
    deliver("HoleCards", kChannel, Json::parse(R"({"suggestion": true, "holeCards": [{"seat": 0, "cards": ["9h", "9d"]}]})"));
    sendProbe();
    EXPECT_FALSE(isTurnBackAfter(GamesApiPlay::kHoleCardsPause - 0.05));
    EXPECT_TRUE(isTurnBackAfter(0.1));
    EXPECT_EQ(shownCards(0), (std::vector<std::string>{"9h", "9d"}));
}

TEST_F(GamesApiPlayTest, HoleCardsAreSortedForDisplayWhereThePreferenceAsks)
{
    setOption("hole-card-sorting", true);
    sendHandStart(15);
    dealHands({"4c", "Qs"});
    EXPECT_EQ(shownCards(0), (std::vector<std::string>{"Qs", "4c"}));
    EXPECT_EQ(table()->myHoleCards.size(), 2U);
    EXPECT_EQ(table()->myHoleCards[0]["cardIndex"].asInt(), 1);
}

TEST_F(GamesApiPlayTest, AOneCardShowOfThePlayersOwnHandKeepsTheShownCardInItsSlot)
{
    setOption("hole-card-sorting", true);
    sendHandStart(16);
    dealHands({"Ah", "7d"});
    ASSERT_EQ(shownCards(0), (std::vector<std::string>{"Ah", "7d"}));
    struct Row {
        const char* holeCards;
        std::vector<std::string> arranged;
    };
    for (const Row& row : {
             Row{R"(["-", "Ah"])", {"Ah", "-"}}, // the left card on screen stays on the left
             Row{R"(["Ah", "-"])", {"Ah", "-"}}, // already in its slot
             Row{R"(["-", "7d"])", {"-", "7d"}},
             Row{R"(["7d", "-"])", {"-", "7d"}},
             Row{R"(["-", "Qc"])", {}}, // not the player's card: nothing turns
         }) {
        SCOPED_TRACE(row.holeCards);
        const Json payload = Json::object().set("seat", 0).set("holeCards", Json::parse(row.holeCards));
        EXPECT_EQ(GamesApiPlay::arrangementHoleCards(0, payload), cardsOf(row.arranged));
    }
}

TEST_F(GamesApiPlayTest, AnOrdinaryShowResumesAtOnceWhileAFoldAndShowHoldsTheQueueToItsEnd)
{
    sendHandStart(17);
    dealHands({"Ah", "7d"});
    deliver("CardHand", kChannel, Json::parse(R"({"seat": 2, "holeCards": ["Ks", "Kh"]})"));
    sendProbe();
    EXPECT_TRUE(isTurnBack());
    EXPECT_EQ(shownCards(2), (std::vector<std::string>{"Ks", "Kh"}));
    // Shown again while already open: nothing turns, and the turn still comes back at once.
    deliver("CardHand", kChannel, Json::parse(R"({"seat": 2, "holeCards": ["Ks", "Kh"]})"));
    sendProbe();
    EXPECT_TRUE(isTurnBack());

    deliver("CardHand", kChannel, Json::parse(R"({"seat": 5, "holeCards": ["Qs", "Qh"], "isDrawByeShowCards": true})"));
    sendProbe();
    EXPECT_FALSE(isTurnBack());
    // The cards turn, come forward and go back before the queue goes on.
    runner.advance(Card::kUnanimatedFlipReportSeconds);
    EXPECT_FALSE(isTurnBack());
    runner.advance(8);
    EXPECT_TRUE(isTurnBack());
}

TEST_F(GamesApiPlayTest, TheBombPotStartHoldsTheQueueUntilTheFrameAnimationEnds)
{
    setOption("show-animations", true);
    deliver("BombPotHandStart", kChannel, Json::parse(R"({"dealerSeat": 5})"));
    sendProbe();
    EXPECT_EQ(table()->dealerSeat, 5);
    EXPECT_FALSE(isTurnBack());
    runner.advance(10);
    EXPECT_TRUE(isTurnBack());
}

TEST_F(GamesApiPlayTest, TheBombPotWaitingNoticeShowsOnlyAtAFullTable)
{
    state->langCommonMessage.set("GC-bombpot-waiting-message", "Waiting for the bomb pot.");
    table()->maxSeat = 6;
    deliver("BombPotWaiting", kChannel, Json::parse(R"({"isWaiting": true})"));
    EXPECT_FALSE(banner()->isOpened());
    table()->maxSeat = seats()->getSeatPlayerCount();
    deliver("BombPotWaiting", kChannel, Json::parse(R"({"isWaiting": true})"));
    EXPECT_TRUE(banner()->isOpened());
    deliver("BombPotWaiting", kChannel, Json::parse(R"({})"));
    EXPECT_FALSE(banner()->isOpened());
    sendProbe();
    EXPECT_TRUE(isTurnBack());
}

TEST_F(GamesApiPlayTest, CashStatisticsKeepEveryCountAndTheBuyInOnlyWhenSent)
{
    table()->cashStatistics["totalBuyin"] = 5000;
    deliver("CashStatistic", kChannel, Json::parse(R"({"handPlayCount": 40, "winNloss": -1250, "sawFlopCount": 9})"));
    EXPECT_EQ(table()->cashStatistics["handPlayCount"], 40);
    EXPECT_EQ(table()->cashStatistics["potsWonCount"], 0);
    EXPECT_EQ(table()->cashStatistics["winNloss"], -1250);
    EXPECT_EQ(table()->cashStatistics["totalBuyin"], 5000);
    deliver("CashStatistic", kChannel, Json::parse(R"({"totalBuyin": 8000000000})"));
    EXPECT_EQ(table()->cashStatistics["totalBuyin"], 8000000000);
    EXPECT_EQ(table()->cashStatistics["handPlayCount"], 0);
}

} // namespace
} // namespace testtable
