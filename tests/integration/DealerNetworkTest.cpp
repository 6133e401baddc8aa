// The client plays hands against the local network's dealer through the real stack: the table
// scene connects through the connector page, the dealer seats the player at a six-seat table and
// deals; the player's turns are answered through the client's own selection sender (or left to
// the time-out), and every hand's result is answered with the client's ready-for-next-hand.
#include "core/Global.h"
#include "localnet/dealer/Dealer.h"
#include "packets/GamesApiSelection.h"
#include "platform/device/DeviceInfo.h"
#include "platform/webview/ConnectorPageSettings.h"
#include "popups/CommonUiPopup.h"
#include "table/scene/GameScene.h"
#include "table/scene/GameView.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"
#include "table/seats/PlayView.h"

#include "tests/integration/DealerTableFixture.h"

#include <gtest/gtest.h>

#include <set>

namespace testintegration {
namespace {

using engine::Json;

const char* kScenario = R"({
    "accounts": [{"id": "demo", "internalToken": "internal-demo", "profile": {"externalId": "ext-1001", "nickname": "Demo"}}],
    "gameServer": {"dealer": {"seed": 41, "tables": [{
        "gameNumber": 100, "tableNumber": 7, "title": "Mistvale 7", "seats": 6, "userSeat": 0,
        "smallBlind": 50, "bigBlind": 100, "buyIn": 10000,
        "timeout": 4, "dealPause": 0.5, "actionPause": 0.3, "streetPause": 0.3, "handPause": 6,
        "opponents": 5}]}}})";

class DealerNetworkTest : public DealerTableFixture {
protected:
    void openTheTable() { DealerTableFixture::openTheTable(kScenario); }
    localnet::dealer::DealerTable& table() { return *network.dealer()->table(100); }
};

TEST_F(DealerNetworkTest, TheClientPlaysFiveHandsAgainstTheDealerThroughTheRealSocket)
{
    openTheTable();
    ASSERT_TRUE(frameUntil([&] { return view() != nullptr && view()->model()->mySeat == 0; }, 10));
    EXPECT_EQ(view()->playerView()->seatPlaceCount(), 6);

    // Hands go by; the player's turns are answered: the first by the client's own time-out,
    // the later ones through the selection sender with what the dealer offers.
    std::set<std::string> answered;
    int sent = 0;
    int timedOut = 0;
    const auto readies = [&] { return network.receivedPackets("ReadyForNextHand").size(); };
    while (readies() < 5) {
        ASSERT_TRUE(frameUntil([&] {
            const localnet::dealer::Hand* hand = table().hand();
            const bool clientsTurn = hand != nullptr && hand->toAct() == 0 && view()->model()->isRequestSelectionIng;
            return readies() >= 5 || (clientsTurn && !answered.contains(view()->model()->playTimeStamp));
        }, 120)) << "after " << readies() << " hands";
        if (readies() >= 5) {
            break;
        }
        const std::string stamp = view()->model()->playTimeStamp;
        answered.insert(stamp);
        if (answered.size() == 1) {
            // Left alone: the client's turn timer runs out and the dealer checks or folds.
            ++timedOut;
            continue;
        }
        const localnet::dealer::Offer offer = table().hand()->offer();
        GamesApiSelection::gamesApiSelection->sendMessage_Selection(0, offer.canCheck ? "Check" : "Call", offer.callAmount, "", false);
        ++sent;
    }
    EXPECT_EQ(timedOut, 1);
    EXPECT_GE(sent, 1);
    EXPECT_GE(table().handsPlayed(), 5);
    // The time-out went out as the client's own packet.
    EXPECT_GE(network.receivedPackets("SelectionTimeout").size(), 1U);
    // Every answer the client sent was taken: no error reached the table's message box.
    const std::vector<Json> selections = network.receivedPackets("Selection");
    EXPECT_EQ(static_cast<int>(selections.size()), sent);
    for (const Json& selection : selections) {
        EXPECT_EQ(selection["header"]["channel"].asInt(), 0);
        EXPECT_TRUE(answered.contains(selection["payload"]["timestamp"].asString())) << selection.dump();
    }
    EXPECT_TRUE(view()->messagePopup()->getHidden());

    // Each hand's result was answered once, with that result's time stamp.
    std::set<std::string> results;
    for (const Json& ready : network.receivedPackets("ReadyForNextHand")) {
        EXPECT_TRUE(results.insert(ready["payload"]["timestamp"].asString()).second) << ready.dump();
        EXPECT_EQ(ready["header"]["channel"].asInt(), 0);
    }
    EXPECT_EQ(results.size(), readies());

    // Between hands the client's seats show the dealer's stacks, and the felt its hand number.
    ASSERT_FALSE(table().isHandRunning());
    for (int seat = 0; seat < 6; ++seat) {
        ASSERT_TRUE(table().player(seat).has_value());
        EXPECT_EQ(view()->playerView()->getPlayerBalance(seat), table().player(seat)->stack) << "seat " << seat;
    }
    EXPECT_EQ(view()->model()->handNumber, table().handNumber());
    EXPECT_EQ(table().chipsOnTable() + table().chipsTakenOut(), table().chipsBroughtIn());
}

} // namespace
} // namespace testintegration
