// A hand against the local network's dealer played to its result through the real stack: the
// board's win chip flies from the pot to the winner's seat, the seat then shows the dealer's
// stack, and the result is answered once before the next hand starts.
#include "localnet/dealer/Dealer.h"
#include "table/scene/BoardCardLayer.h"
#include "table/scene/gameModel.h"
#include "table/seats/PlayView.h"

#include "tests/integration/DealerTableFixture.h"

#include <gtest/gtest.h>

namespace testintegration {
namespace {

const char* kScenario = R"({
    "accounts": [{"id": "demo", "internalToken": "internal-demo", "profile": {"externalId": "ext-1001", "nickname": "Demo"}}],
    "gameServer": {"dealer": {"seed": 7, "tables": [{
        "gameNumber": 100, "tableNumber": 7, "title": "Mistvale 7", "seats": 6, "userSeat": 0,
        "smallBlind": 50, "bigBlind": 100, "buyIn": 10000,
        "timeout": 2, "dealPause": 0.5, "actionPause": 0.3, "streetPause": 0.3, "handPause": 6,
        "opponents": 3}]}}})";

class DealerHandResultNetworkTest : public DealerTableFixture {
protected:
    localnet::dealer::DealerTable& table() { return *network.dealer()->table(100); }
    BoardCardLayer* board() const { return view()->boardCardLayer(); }
};

TEST_F(DealerHandResultNetworkTest, TheWinnersChipFliesToItsSeatAndTheResultIsAnsweredOnce)
{
    openTheTable(kScenario);
    ASSERT_TRUE(frameUntil([&] { return view() != nullptr && view()->model()->mySeat == 0; }, 10));
    // The player's turns run out; the hand goes on to its result and the win chip's flight.
    ASSERT_TRUE(frameUntil([&] { return board()->winChipNode() != nullptr; }, 120));
    EXPECT_EQ(network.receivedPackets("ReadyForNextHand").size(), 0U);
    ASSERT_TRUE(frameUntil([&] { return board()->winChipNode() == nullptr; }, 10));
    ASSERT_TRUE(frameUntil([&] { return network.receivedPackets("ReadyForNextHand").size() == 1; }, 10));
    const std::string stamp = network.receivedPackets("ReadyForNextHand")[0]["payload"]["timestamp"].asString();
    EXPECT_FALSE(stamp.empty());
    // Between the hands the seats show the dealer's stacks, the board is clear.
    ASSERT_FALSE(table().isHandRunning());
    for (int seat = 0; seat < 6; ++seat) {
        if (table().player(seat).has_value()) {
            EXPECT_EQ(view()->playerView()->getPlayerBalance(seat), table().player(seat)->stack) << "seat " << seat;
        }
    }
    EXPECT_EQ(board()->cardCount, 0);
    EXPECT_EQ(view()->model()->totalPot, 0);
}

} // namespace
} // namespace testintegration
