// The table snapshot through the dispatcher: a hand in progress rebuilt at once, its board, second
// board, pots and hole cards, and the turn that comes back after the snapshot's pause.
#include "packets/GamesApiCo.h"

#include "table/scene/BoardCardLayer.h"
#include "table/scene/Card.h"
#include "table/scene/ChipAmount.h"
#include "table/seats/PlayView.h"
#include "table/seats/PlayerArea.h"
#include "platform/ui/Text.h"
#include "tests/table/TableFixture.h"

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

} // namespace
