// The table snapshot through the dispatcher: a hand in progress rebuilt at once, its board, second
// board, pots and hole cards, the models it writes, the turn that comes back after the snapshot's
// pause, and a table re-entered in the middle of a hand of the local dealer.
#include "packets/GamesApiCo.h"

#include "localnet/dealer/DealerTable.h"
#include "table/scene/BoardCardLayer.h"
#include "table/scene/Card.h"
#include "table/scene/ChipAmount.h"
#include "table/seats/PlayView.h"
#include "table/seats/PlayerArea.h"
#include "platform/ui/Text.h"
#include "tests/localnet/DealerFixture.h"
#include "tests/table/TableFixture.h"
#include "table/seats/DealerChip.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Json;

class GamesApiCoTest : public testtable::TableFixture {
protected:
    void SetUp() override
    {
        openTables(1);
        model(0)->mode = "real";
    }

    BoardCardLayer* board() const { return view(0)->boardCardLayer(); }
    const Card* holeCard(int32_t seat, std::size_t index) const
    {
        return view(0)->playerView()->player(seat)->playercards[index].get();
    }
    static bool isFaceDown(const Card* card) { return card != nullptr && card->shownPicture() == "cards/card_back"; }
};

TEST_F(GamesApiCoTest, ASnapshotRebuildsTheHandAtOnceAndHandsTheTurnOnAfterItsPause)
{
    deliver("TableState", 40, Json::parse(R"({"maxSeatCount": 6, "mySeat": 0, "handNumber": 77, "play": {
        "round": "FourthBet", "dealerSeat": 3,
        "pots": [1500, 400], "potRakes": [100],
        "boardCards": ["Qs", "Jh", "2c", "Tc", "7d"], "boardCardsInRunItMore": [["Qs", "Jh", "2c", "4h", "5s"]],
        "holeCards": [{"seat": 0, "cards": ["Ah", "Kd"]}, {"seat": 3, "placeholderCards": 2}]}})"));
    deliver("LessThanFullStarted", 40);
    runner.frame();

    // The board shows every card face up without turning, and the second board's differing cards.
    ASSERT_EQ(board()->cardCount, 5);
    for (int32_t place = 0; place < 5; ++place) {
        SCOPED_TRACE(place);
        EXPECT_FALSE(isFaceDown(board()->boardCard(place)));
        EXPECT_FALSE(board()->boardCard(place)->isFlipping);
    }
    EXPECT_EQ(board()->secondBoardCard(2), nullptr);
    ASSERT_NE(board()->secondBoardCard(4), nullptr);
    EXPECT_TRUE(board()->secondBoardCard(4)->node()->activeSelf());
    EXPECT_EQ(board()->secondBoardCard(4)->myCard, "5s");
    // The pots less their rake: a main pot of 14 and a side pot of 4.
    EXPECT_EQ(board()->totalPotText()->text(), "$18");
    EXPECT_EQ(board()->mainPotText()->text(), "Pot: $14");
    EXPECT_EQ(board()->sidePotLabel(0)->text()->text(), "$4");
    // The seats' cards are dealt again a tenth of a second apart without flying: the player's own
    // face up, the other seat's face down.
    runner.advance(0.3);
    for (std::size_t index = 0; index < 2; ++index) {
        SCOPED_TRACE(index);
        ASSERT_NE(holeCard(0, index), nullptr);
        EXPECT_FALSE(isFaceDown(holeCard(0, index)));
        EXPECT_FALSE(holeCard(0, index)->isMoved);
        EXPECT_TRUE(isFaceDown(holeCard(3, index)));
    }

    EXPECT_EQ(view(0)->delayQueue.size(), 1U);
    runner.advance(GamesApiCo::kSnapshotWithCardsPause - 0.35);
    EXPECT_EQ(view(0)->delayQueue.size(), 1U);
    runner.advance(0.1);
    EXPECT_TRUE(view(0)->delayQueue.empty());
}

TEST_F(GamesApiCoTest, TheSnapshotsModelsAndItsPauseFollowWhatItHolds)
{
    struct Case {
        const char* payload;
        int32_t mySeat;
        bool isParticipant;
        bool isOriginParticipant;
        double pause;
    };
    const Case cases[] = {
        {R"({"tableNumber": 7, "maxSeatCount": 6})", -1, false, false, GamesApiCo::kSnapshotPause},
        {R"({"tableNumber": 7, "maxSeatCount": 6, "mySeat": 2, "isParticipant": false, "wasParticipantInCurrentHand": true})",
            2, true, false, GamesApiCo::kSnapshotPause},
        {R"({"tableNumber": 7, "maxSeatCount": 6, "mySeat": 1, "isParticipant": true,
            "play": {"round": "FirstBet", "holeCards": [{"seat": 1, "cards": ["Ah", "Kd"]}]}})",
            1, true, true, GamesApiCo::kSnapshotWithCardsPause},
    };
    for (const Case& snapshot : cases) {
        SCOPED_TRACE(snapshot.payload);
        deliver("TableState", 40, Json::parse(snapshot.payload));
        deliver("DealerSeat", 40, Json::parse(R"({"dealerSeat": 4})"));
        runner.frame();
        EXPECT_EQ(model(0)->mySeat, snapshot.mySeat);
        EXPECT_EQ(model(0)->isParticipant, snapshot.isParticipant);
        EXPECT_EQ(model(0)->isOriginParticipant, snapshot.isOriginParticipant);
        EXPECT_EQ(model(0)->tableNumber, 7);
        runner.advance(snapshot.pause - 0.05);
        EXPECT_EQ(view(0)->delayQueue.size(), 1U);
        runner.advance(0.1);
        EXPECT_TRUE(view(0)->delayQueue.empty());
        EXPECT_EQ(model(0)->dealerSeat, 4);
    }
}

TEST_F(GamesApiCoTest, ATableReenteredInTheMiddleOfAHandShowsTheDealersHandAsItStands)
{
    using namespace localnet::dealer;
    state->externalId = "ext-1001";
    auto link = std::make_shared<test::RecordingLink>();
    DealerTable dealer(test::sixSeats(), 41);
    test::StepClock clock;
    Entrant entrant;
    entrant.id = "ext-1001";
    entrant.name = "Demo";
    entrant.link = link;
    dealer.open(clock.now);
    dealer.enter(clock.now, entrant);
    // The hand runs until the player is asked to act; then the table is closed and opened again.
    ASSERT_TRUE(clock.runUntil(dealer, [&] { return link->count("RequestSelection") > 0; }));
    dealer.enter(clock.now, entrant);
    const Json snapshot = link->last("TableState");
    const Json play = snapshot["play"];
    ASSERT_TRUE(play.isObject());
    ASSERT_TRUE(play.has("holeCards"));

    deliver("TableState", 40, snapshot);
    deliver("DealerSeat", 40, Json::parse(R"({"dealerSeat": -1})"));
    runner.frame();
    runner.advance(0.3);

    const int32_t mySeat = static_cast<int32_t>(snapshot["mySeat"].asInt());
    EXPECT_EQ(model(0)->mySeat, mySeat);
    EXPECT_EQ(model(0)->sitState, SitState::SitIn);
    EXPECT_EQ(model(0)->handNumber, snapshot["handNumber"].asInt());
    PlayView* seats = view(0)->playerView();
    for (const Json& sitter : snapshot["sitters"].items()) {
        const auto seat = static_cast<int32_t>(sitter["seat"].asInt());
        SCOPED_TRACE(seat);
        EXPECT_EQ(seats->getPlayerExternalId(seat), sitter["id"].asString());
        EXPECT_EQ(seats->getPlayerBalance(seat), sitter["chip"].asInt());
        EXPECT_EQ(seats->getBetAmount(seat), play["betChips"][static_cast<std::size_t>(seat)].asInt());
    }
    // The player's own cards face up, in their order; every other dealt seat holds two backs.
    for (const Json& entry : play["holeCards"].items()) {
        const auto seat = static_cast<int32_t>(entry["seat"].asInt());
        for (std::size_t index = 0; index < 2; ++index) {
            SCOPED_TRACE(std::to_string(seat) + "/" + std::to_string(index));
            const ::Card* card = holeCard(seat, index);
            ASSERT_NE(card, nullptr);
            EXPECT_EQ(isFaceDown(card), seat != mySeat);
            if (seat == mySeat) {
                EXPECT_EQ(card->myCard, entry["cards"][index].asString());
            }
        }
    }
    EXPECT_EQ(board()->cardCount, static_cast<int32_t>(play["boardCards"].size()));
    EXPECT_EQ(model(0)->dealerSeat, play["dealerSeat"].asInt());
    ASSERT_NE(seats->dealerChip(), nullptr);
    EXPECT_TRUE(seats->dealerChip()->node()->activeSelf());
    const auto acting = static_cast<int32_t>(play["turnSeat"]["seats"][0].asInt());
    EXPECT_EQ(model(0)->currentSeat, acting);
    EXPECT_TRUE(seats->isRunningTimer(acting));

    // The next packet waits for the pause of a dealt hand.
    EXPECT_EQ(view(0)->delayQueue.size(), 1U);
    runner.advance(GamesApiCo::kSnapshotWithCardsPause);
    EXPECT_TRUE(view(0)->delayQueue.empty());
}

} // namespace
