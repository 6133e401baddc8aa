// A table closed and opened again in the middle of a hand of the local network's dealer: the
// table scene loads anew, connects through the real socket, and the dealer's snapshot rebuilds
// the hand as it stands.
#include "localnet/dealer/Cards.h"
#include "localnet/dealer/Dealer.h"
#include "localnet/dealer/Hand.h"
#include "table/scene/BoardCardLayer.h"
#include "table/scene/Card.h"
#include "table/scene/GameView.h"
#include "table/scene/gameModel.h"
#include "table/seats/PlayView.h"
#include "table/seats/PlayerArea.h"

#include "tests/integration/DealerTableFixture.h"

#include <gtest/gtest.h>

namespace testintegration {
namespace {

const char* kScenario = R"({
    "accounts": [{"id": "demo", "internalToken": "internal-demo", "profile": {"externalId": "ext-1001", "nickname": "Demo"}}],
    "gameServer": {"dealer": {"seed": 41, "tables": [{
        "gameNumber": 100, "tableNumber": 7, "title": "Mistvale 7", "seats": 6, "userSeat": 0,
        "smallBlind": 50, "bigBlind": 100, "buyIn": 10000,
        "timeout": 30, "dealPause": 0.5, "actionPause": 0.3, "streetPause": 0.3, "handPause": 6,
        "opponents": 5}]}}})";

class TableReentryNetworkTest : public DealerTableFixture {
protected:
    localnet::dealer::DealerTable& table() { return *network.dealer()->table(100); }
};

TEST_F(TableReentryNetworkTest, ATableOpenedAgainInTheMiddleOfAHandShowsTheHandAsItStands)
{
    openTheTable(kScenario);
    // The first hand runs until the player is asked to act.
    ASSERT_TRUE(frameUntil([&] {
        const localnet::dealer::Hand* hand = table().hand();
        return view() != nullptr && hand != nullptr && hand->toAct() == 0 && view()->model()->isRequestSelectionIng;
    }, 60));

    // The table is closed and opened again: a new table scene, a new connection.
    tessary = nullptr;
    engine.scenes().loadScene("GameScene");
    ASSERT_TRUE(frameUntil([&] {
        return view() != nullptr && view()->model()->mySeat == 0 && view()->model()->isRequestSelectionIng;
    }, 20));
    runner.advance(1);

    const localnet::dealer::Hand* hand = table().hand();
    ASSERT_NE(hand, nullptr);
    ASSERT_EQ(hand->toAct(), 0);
    const gameModel* model = view()->model();
    PlayView* seats = view()->playerView();
    EXPECT_EQ(model->handNumber, table().handNumber());
    EXPECT_EQ(model->dealerSeat, hand->button());
    EXPECT_EQ(model->currentSeat, 0);
    EXPECT_TRUE(seats->isRunningTimer(0));
    for (int seat = 0; seat < 6; ++seat) {
        SCOPED_TRACE(seat);
        ASSERT_TRUE(table().player(seat).has_value());
        EXPECT_EQ(seats->getPlayerBalance(seat), hand->stack(seat));
        EXPECT_EQ(seats->getBetAmount(seat), hand->bet(seat));
    }
    // The player's own cards, face up and in the dealer's order.
    const PlayerArea* mine = seats->player(0);
    const std::vector<localnet::dealer::Card>& cards = hand->holeCards(0);
    ASSERT_EQ(cards.size(), 2U);
    for (std::size_t index = 0; index < cards.size(); ++index) {
        ASSERT_GT(mine->playercards.size(), index);
        EXPECT_EQ(mine->playercards[index]->myCard, localnet::dealer::cardText(cards[index]));
    }
    EXPECT_EQ(view()->boardCardLayer()->cardCount, static_cast<int32_t>(hand->board().size()));
}

} // namespace
} // namespace testintegration
