// The client at the local network's fast-fold pool through the real stack: the table scene opens
// the pool's entry, the dealer seats it at a table of the pool, and the player's fold moves it to
// a new table on the same server channel: the old seats slide out, the new ones slide in.
#include "core/Global.h"
#include "core/inc_mode.h"
#include "localnet/dealer/Dealer.h"
#include "packets/GamesApiSelection.h"
#include "popups/CommonUiPopup.h"
#include "table/scene/GameView.h"
#include "table/scene/gameModel.h"
#include "table/seats/PlayView.h"
#include "table/seats/PlayerArea.h"

#include "tests/integration/DealerTableFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace testintegration {
namespace {

using engine::Json;

const char* kScenario = R"({
    "accounts": [{"id": "demo", "internalToken": "internal-demo", "profile": {"externalId": "ext-1001", "nickname": "Demo"}}],
    "gameServer": {"dealer": {"seed": 46, "fastFoldPools": [{
        "gameNumber": 900, "tableNumber": 1, "title": "Fleetor Mistvale", "seats": 6,
        "smallBlind": 50, "bigBlind": 100, "buyIn": 10000, "minBuyIn": 4000, "maxBuyIn": 10000,
        "timeout": 8, "dealPause": 0.5, "actionPause": 0.3, "streetPause": 0.3, "handPause": 2,
        "players": ["Ava", "Bram", "Cato", "Dita", "Elin", "Fenn", "Gus", "Hale", "Iris", "Juno", "Kip"]}]}}})";

class FastFoldNetworkTest : public DealerTableFixture {
protected:
    void openThePool()
    {
        startNetwork(kScenario);
        engine.services().pageSettings().serverUrls["local"] = network.gameServerUrl();
        Global* state = engine.scenes().createRoot("Global")->addComponent<Global>();
        runner.frame();
        state->internalToken = "internal-demo";
        state->externalId = "ext-1001";
        state->profile = Json::parse(R"({"externalId": "ext-1001", "nickname": "Demo"})");
        state->preference = Json::parse(R"({"general": {"game-options": {"show-animations": true}}})");
        // What the lobby's join leaves for the table scene: the pool and the entry it was given.
        state->gameNumber = 900;
        state->isRush = true;
        state->playType = "Cash";
        state->entryIndexes = Json::parse("[1]");
        engine.scenes().loadScene("GameScene");
    }

    localnet::dealer::FastFoldPool& pool() { return *network.dealer()->pool(900); }
    localnet::dealer::DealerTable* poolTable() { return pool().tableOf("ext-1001"); }

    // The opponents' names.
    static std::set<std::string> playersOf(const localnet::dealer::DealerTable& table)
    {
        std::set<std::string> ids;
        for (int seat = 0; seat < table.seatCount(); ++seat) {
            if (table.player(seat) && table.player(seat)->id != "ext-1001") {
                ids.insert(table.player(seat)->name);
            }
        }
        return ids;
    }

    // The client shows the dealer table's players in their seats.
    bool showsTable(const localnet::dealer::DealerTable& table) const
    {
        const gameModel* model = view()->model();
        if (model->tableNumber != table.rules().tableNumber || model->mySeat != table.seatOf("ext-1001")) {
            return false;
        }
        for (int seat = 0; seat < table.seatCount(); ++seat) {
            const PlayerArea* area = view()->playerView()->player(seat);
            if (area == nullptr || area->isMovedSeat || !table.player(seat).has_value() || area->externalId != table.player(seat)->id) {
                return false;
            }
        }
        return true;
    }
};

TEST_F(FastFoldNetworkTest, AFoldMovesThePlayerToANewTableOfThePoolWhoseSeatsTheClientShows)
{
    openThePool();
    ASSERT_TRUE(frameUntil([&] { return view() != nullptr && poolTable() != nullptr && showsTable(*poolTable()); }, 15));
    EXPECT_EQ(view()->model()->category, inc_mode::CATEGORY_RUSH);
    ASSERT_EQ(network.receivedPackets("Enter").size(), 1U);
    EXPECT_EQ(network.receivedPackets("Enter")[0]["payload"]["entryIndex"].asInt(), 1);
    const int64_t firstTable = poolTable()->rules().tableNumber;
    const std::set<std::string> firstPlayers = playersOf(*poolTable());

    // The player's first turn is a fold.
    ASSERT_TRUE(frameUntil([&] {
        const localnet::dealer::Hand* hand = poolTable()->hand();
        const int seat = poolTable()->seatOf("ext-1001");
        return hand != nullptr && hand->toAct() == seat && view()->model()->isRequestSelectionIng;
    }, 30));
    GamesApiSelection::gamesApiSelection->sendMessage_Selection(0, "Fold", 0, "", false);
    ASSERT_TRUE(frameUntil([&] { return pool().movesOf("ext-1001") == 1; }, 5));
    const localnet::dealer::DealerTable& second = *poolTable();
    EXPECT_NE(second.rules().tableNumber, firstTable);

    // The old table's seats slide out, then the new table's slide in around the player's seat,
    // which stays; the same table view then shows the new table.
    const std::set<std::string> secondPlayers = playersOf(second);
    bool slidOut = false;
    bool slidIn = false;
    bool ownSeatSlid = false;
    ASSERT_TRUE(frameUntil([&] {
        for (int seat = 0; seat < 6; ++seat) {
            const PlayerArea* area = view()->playerView()->player(seat);
            if (area == nullptr || !area->isMovedSeat) {
                continue;
            }
            ownSeatSlid = ownSeatSlid || area->externalId == "ext-1001";
            // A seat on its way out keeps its player's name but no longer its id.
            slidOut = slidOut || (firstPlayers.contains(area->nickname) && !slidIn);
            slidIn = slidIn || (secondPlayers.contains(area->nickname) && area->externalId.starts_with("dealer-"));
        }
        return showsTable(*poolTable());
    }, 15));
    EXPECT_TRUE(slidOut);
    EXPECT_TRUE(slidIn);
    EXPECT_FALSE(ownSeatSlid);
    EXPECT_EQ(view()->model()->gameNumber, 900);
    EXPECT_EQ(view()->playerView()->getSeatPlayerCount(), 6);
    const int mySeat = poolTable()->seatOf("ext-1001");
    EXPECT_EQ(view()->playerView()->getPlayerBalance(mySeat), poolTable()->player(mySeat)->stack);
    EXPECT_TRUE(view()->messagePopup()->getHidden());
}

} // namespace
} // namespace testintegration
