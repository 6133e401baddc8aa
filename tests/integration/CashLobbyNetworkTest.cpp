// The cash list through the real stack against the run command's scenario: the demonstration
// account logs in through the form, the no-limit hold'em list fills from the local game server,
// and a pressed row opens its table, which the game server binds to a server channel; back from a
// table through its top bar's Home button, the list shows that table at its stakes chip.
#include "core/Global.h"
#include "lobby/BodyRowController.h"
#include "lobby/CashGamesController.h"
#include "lobby/LobbyBuilder.h"
#include "lobby/LobbyController.h"
#include "lobby/LoginButton.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "server/SocketController.h"
#include "table/controls/TableInfoViewBuilder.h"
#include "table/scene/GameScene.h"
#include "table/scene/GameView.h"
#include "table/scene/gameModel.h"
#include "table/scene/Tessary.h"

#include "tests/integration/NetworkFixture.h"
#include "tests/support/ScopedSettingsStore.h"

#include <gtest/gtest.h>

namespace testintegration {
namespace {

using testsupport::sourceDir;

class CashLobbyNetworkTest : public NetworkFixture {
protected:
    CashLobbyNetworkTest()
    {
        engine.scenes().registerScene("IntroScene", [this](engine::Engine& owner) { lobby = LobbyBuilder::buildScene(owner); });
        GameScene::registerIn(engine, GameScene::Options(), [this](const GameScene::Parts& parts) { tessary = parts.tessary; });
    }

    ~CashLobbyNetworkTest() override { engine.scenes().destroyAll(); }

    engine::ScopedService<engine::HttpClient, engine::CurlHttpClient> http{engine.services(), engine};
    testsupport::ScopedSettingsStore stores{engine.services()};
    LobbyController* lobby = nullptr;
    Tessary* tessary = nullptr;
};

TEST_F(CashLobbyNetworkTest, TheListFillsFromTheLocalNetworkAndARowOpensItsTable)
{
    ASSERT_TRUE(network.startFile(sourceDir() / "localnet/scenarios/default.json"));
    network.attach(engine);
    packageForNetwork();
    ASSERT_NO_FATAL_FAILURE(logInThroughTheForm(lobby));

    lobby->OnClickCashGames();
    lobby->OnClickNoLimit();
    CashGamesController* list = lobby->cashGamesView->getComponent<CashGamesController>();
    ASSERT_TRUE(frameUntil([&] { return list->isGetFirstData; }));
    runner.advance(1.0);
    ASSERT_GE(list->shownRowCount(), 10);
    for (engine::Node* node : list->tableList) {
        const engine::Json row = node->getComponent<BodyRowController>()->getDataSet();
        EXPECT_EQ(row["betLimitType"].asString(), "No Limit") << row.dump();
        EXPECT_GE(row["smallBlind"].asInt(), 500) << row.dump();
    }

    BodyRowController* first = list->tableList[0]->getComponent<BodyRowController>();
    const int64_t gameNumber = first->getDataSet()["gameNumber"].asInt();
    ASSERT_TRUE(engine.services().events().press(first->btnFrame->node()));
    ASSERT_TRUE(frameUntil([&] { return tessary != nullptr && tessary->channelList.size() == 1 && tessary->channelList[0].isBound(); }));
    EXPECT_EQ(tessary->channelList[0].gameNumber, gameNumber);
    EXPECT_EQ(tessary->channelList[0].connectChannel, 0);
}

TEST_F(CashLobbyNetworkTest, TheHomeButtonOfATableOpensTheListAtItsStakesChipWithItsRowWhichOpensItAgain)
{
    // The dealer's table 7 of game 100 plays at 0.50 / 1 (the Low chip); the stored chip is High.
    ASSERT_TRUE(network.startFile(sourceDir() / "localnet/scenarios/play.json"));
    network.attach(engine);
    packageForNetwork();
    ASSERT_NO_FATAL_FAILURE(logInThroughTheForm(lobby));
    Global* state = Global::global;
    state->gameNumber = 100;
    state->tableNumber = 7;
    state->playType = "Cash";
    engine.scenes().loadScene("GameScene");
    ASSERT_TRUE(frameUntil([&] {
        const GameView* view = tessary != nullptr ? tessary->viewAt(0) : nullptr;
        return view != nullptr && view->model()->gameNumber == 100 && view->model()->minStakes == 50;
    }));

    lobby = nullptr;
    const std::string home = "GameRoot/TableInfoView/" + std::string(TableInfoViewBuilder::kHomeButton);
    ASSERT_TRUE(engine.services().events().press(engine.scenes().find(home)));
    ASSERT_TRUE(frameUntil([&] { return lobby != nullptr; }));
    CashGamesController* list = lobby->cashGamesView->getComponent<CashGamesController>();
    ASSERT_TRUE(frameUntil([&] { return list->isGetFirstData && list->shownRowCount() > 0; }));
    EXPECT_EQ(state->currentIntroView, LobbyMenu::CashGames);
    EXPECT_TRUE(list->filter["stakesTypeV2"]["holdem"]["low"].asBool()) << list->filter.dump();
    EXPECT_FALSE(list->filter["stakesTypeV2"]["holdem"]["high"].asBool()) << list->filter.dump();
    BodyRowController* row = nullptr;
    for (engine::Node* node : list->tableList) {
        if (node->activeInHierarchy() && node->getComponent<BodyRowController>()->getDataSet()["gameNumber"].asInt() == 100) {
            row = node->getComponent<BodyRowController>();
        }
    }
    ASSERT_NE(row, nullptr) << "the table's row is not shown";

    // The chip was a hand-over from the table: the next showing keeps the player's chip.
    EXPECT_EQ(state->selectedLastSmallStakes, 0);

    tessary = nullptr;
    ASSERT_TRUE(engine.services().events().press(row->btnFrame->node()));
    ASSERT_TRUE(frameUntil([&] { return tessary != nullptr && tessary->channelList.size() == 1 && tessary->channelList[0].isBound(); }));
    EXPECT_EQ(tessary->channelList[0].gameNumber, 100);
}

} // namespace
} // namespace testintegration
