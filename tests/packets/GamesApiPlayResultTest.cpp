// The end of a hand: high and low winners summed per seat, the second board's winners after the
// first's, the shown hands turned after 1.5 s, the ready answer carrying the result's time stamp
// on every path, and an aborted hand's bets returned with one ready answer.
#include "HandPacketsFixture.h"

#include "packets/GamesApiPlay.h"
#include "platform/scene/Node.h"
#include "table/scene/GrivelPoints.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace testtable {
namespace {

using engine::Json;

class GamesApiPlayResultTest : public HandPacketsFixture {
protected:
    static std::vector<std::string> recordsOf(const std::vector<Json>& list)
    {
        std::vector<std::string> records;
        for (const Json& record : list) {
            records.push_back(std::to_string(record["seat"].asInt()) + ":" + std::to_string(record["winChip"].asInt()));
        }
        return records;
    }
    std::vector<std::string> readyStamps() const
    {
        std::vector<std::string> stamps;
        for (const testsupport::SentPacket& sent : bridge.sentOf("ReadyForNextHand")) {
            stamps.push_back(sent.payload["timestamp"].asString());
        }
        return stamps;
    }
    static constexpr const char* kOnePot = R"({"timestamp": "r-1", "lastChips": {"0": 9000, "2": 11345},
        "potResults": [{"winners": [{"seat": 0, "playerChip": 9000, "winChip": 1000}]}]})";
};

TEST_F(GamesApiPlayResultTest, WinnersAreCollectedPerSeatAndListWithTheSecondBoardAfterTheFirst)
{
    const GamesApiPlay::Winners winners = GamesApiPlay::winnersOf(Json::parse(R"([
        {"winners": [{"seat": 2, "winChip": 600}, {"seat": 5, "highWinChip": 300, "lowWinChip": 300}],
         "winnersInRunItMore": [[{"seat": 0, "winChip": 500}], [{"seat": 4, "winChip": 1}]]},
        {"winners": [{"seat": 2, "playerChip": 7, "winChip": 200}, {"seat": 0, "lowWinChip": 50, "winChip": 50}]}])"));
    EXPECT_EQ(winners.potCount, 2);
    // Main and side pot of seat 2 make one record; a hi-lo pot's two halves of seat 5 make one
    // high and one low record; only the first further board counts.
    EXPECT_EQ(recordsOf(winners.high), (std::vector<std::string>{"2:800", "5:300", "0:500"}));
    EXPECT_EQ(recordsOf(winners.low), (std::vector<std::string>{"5:300", "0:50"}));
    EXPECT_EQ(GamesApiPlay::winnersOf(Json::array()).potCount, 0);
}

TEST_F(GamesApiPlayResultTest, TheWinnersAreMarkedOnArrivalBeforeTheResultHasItsTurn)
{
    sendHandStart(40);
    // A deal in progress holds the queue; the result waits behind it, its winners known.
    setOption("show-animations", true);
    dealHands({"Ah", "Kd"});
    deliver("BoardCards", kChannel, Json::parse(R"({"cards": ["Qs", "Jh", "2c"]})"));
    deliver("HandResult", kChannel, Json::parse(R"({"timestamp": "r-0", "potResults": [
        {"winners": [{"seat": 2, "highWinChip": 10}, {"seat": 5, "highWinChip": 0, "lowWinChip": 10}],
         "winnersInRunItMore": [[{"seat": 5}, {"seat": 0}]]}]})"));
    EXPECT_EQ(table()->winner, (std::vector<int32_t>{2}));
    EXPECT_EQ(table()->runItMoreWinner, (std::vector<int32_t>{0, 5}));
}

TEST_F(GamesApiPlayResultTest, AResultWithoutShownHandsPaysAtOnceAndAnswersWithItsTimeStamp)
{
    sendHandStart(41);
    dealHands({"Ah", "Kd"});
    deliver("HandResult", kChannel, Json::parse(kOnePot));
    sendProbe();
    // The win-chip flight is gated off here, so the hand finish starts at once; it answers once
    // its one-second check has passed.
    EXPECT_EQ(table()->handResultTimeStemp, "r-1");
    EXPECT_FALSE(table()->isParticipant);
    EXPECT_TRUE(table()->prevHandIsParticipant);
    EXPECT_TRUE(readyStamps().empty());
    EXPECT_FALSE(isTurnBack());
    runner.advance(1.05);
    EXPECT_EQ(readyStamps(), (std::vector<std::string>{"r-1"}));
    EXPECT_TRUE(isTurnBack());
    EXPECT_EQ(seats()->getPlayerAmount(0), 9000);

    // No pots: the hand finishes without paying anything, with this result's stamp.
    sendHandStart(42);
    deliver("HandResult", kChannel, Json::parse(R"({"timestamp": "r-2", "potResults": []})"));
    runner.advance(1.05);
    EXPECT_EQ(readyStamps(), (std::vector<std::string>{"r-1", "r-2"}));
}

TEST_F(GamesApiPlayResultTest, ShownHandsTurnOverAfterOneAndAHalfSecondsBeforeThePotsArePaid)
{
    sendHandStart(43);
    dealHands({"Ah", "Kd"});
    Json payload = Json::parse(kOnePot);
    payload.set("winnerHands", Json::parse(R"([{"seat": 0, "holeCards": ["Ah", "Kd"]}])"));
    payload.set("loserHands", Json::parse(R"([{"seat": 2, "holeCards": ["7c", "7d"]}, {"seat": 2, "holeCards": ["7c", "7d"]},
        {"seat": 3, "holeCards": ["2c", "2d"]}, {"seat": 5, "holeCards": []}])"));
    deliver("HandResult", kChannel, payload);
    sendProbe();
    runner.advance(GamesApiPlay::kResultFlipWait - 0.05);
    EXPECT_TRUE(isFaceDown(holeCard(2, 0)));
    EXPECT_TRUE(table()->handResultTimeStemp.empty());
    // The hands turn, and once the last has turned the pots are paid.
    runner.advance(Card::kUnanimatedFlipReportSeconds + 0.1);
    EXPECT_EQ(seats()->player(2)->GetPlayerCard(), (std::vector<std::string>{"7c", "7d"}));
    EXPECT_TRUE(isFaceDown(holeCard(5, 0)));
    EXPECT_EQ(table()->handResultTimeStemp, "r-1");
    runner.advance(3);
    EXPECT_EQ(readyStamps(), (std::vector<std::string>{"r-1"}));
    EXPECT_TRUE(isTurnBack());
}

TEST_F(GamesApiPlayResultTest, LoyaltyPointsShowAtTheirSeatsExceptAtFastFoldTables)
{
    state->preference["general"].set("other-options", Json::parse(R"({"show-grivel-points": true})"));
    const auto isShown = [this](int32_t seat) { return seats()->player(seat)->grivelPointGroup()->node()->activeSelf(); };
    table()->category = std::string(inc_mode::CATEGORY_RUSH);
    deliver("HandResult", kChannel, Json::parse(R"({"timestamp": "r-3", "bonusPoints": {"0": 4}})"));
    EXPECT_FALSE(isShown(0));
    runner.advance(2);
    table()->category = std::string(inc_mode::CATEGORY_CASH);
    deliver("HandResult", kChannel, Json::parse(R"({"timestamp": "r-4", "bonusPoints": {"0": 4, "5": 0}})"));
    EXPECT_TRUE(isShown(0));
    EXPECT_FALSE(isShown(5));
}

TEST_F(GamesApiPlayResultTest, AnAbortReturnsTheBetsAndAnswersOnceAtOnce)
{
    sendHandStart(44);
    seats()->setPlayerAction(2, "Bet", 400, 11945, false);
    deliver("HandAbort", kChannel, Json::parse(R"({"timestamp": "a-1",
        "uncalledChips": [{"seat": 2, "betChip": 0, "playerChip": 12345}]})"));
    sendProbe();
    EXPECT_EQ(readyStamps(), (std::vector<std::string>{"a-1"}));
    EXPECT_EQ(seats()->getPlayerAmount(2), 12345);
    EXPECT_EQ(seats()->getBetAmount(2), 0);
    EXPECT_EQ(table()->handNumber, -1);
    EXPECT_FALSE(isTurnBack());
    runner.advance(1.05);
    EXPECT_TRUE(isTurnBack());
    EXPECT_EQ(readyStamps(), (std::vector<std::string>{"a-1"}));
}

} // namespace
} // namespace testtable
