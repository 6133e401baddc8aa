// The client's own scenes: the table scene it registers loads, and the table actions of a table's
// message box act on that table.
#include "app/ClientScenes.h"

#include "core/Broadcasts.h"
#include "core/Global.h"
#include "core/SceneNames.h"
#include "core/inc_mode.h"
#include "platform/webview/FakeWebView.h"
#include "popups/CommonUiPopup.h"
#include "server/SocketController.h"
#include "session/GamesApiConnect.h"
#include "table/scene/GameView.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"
#include "tests/support/ClientFixture.h"
#include "tests/support/RecordingBridge.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace {

// Runs the client's registered scenes inside the test engine, with a fake web view and a Global
// that already names game 300 at table 4. The tests load scenes, let two frames pass and then
// inspect the live nodes and singletons. Those that need a table go through enterTables, which
// also attaches the recorder to the socket manager, so a test can check what a click sends.
class ClientScenesTest : public testsupport::ClientFixture {
protected:
    ClientScenesTest()
    {
        // The chosen game and table must outlive the scene load, since the table scene is loaded
        // after they are set.
        root->setSurvivesSceneLoad(true);
        state = root->addComponent<Global>();
        state->setEnabled(false);
        state->gameNumber = 300;
        state->tableNumber = 4;
        registerClientScenes(engine);
    }

    // Loads the client's table scene and records what its bridge sends.
    void enterTables()
    {
        ASSERT_TRUE(engine.scenes().loadScene(std::string(SceneNames::kTableScene)));
        runner.frames(2);
        ASSERT_NE(SocketController::socketManager, nullptr);
        // The recorder needs a live socket manager, so it is attached after the load and the null
        // check.
        sent.attach(SocketController::socketManager);
    }

    Global* state = nullptr;
    engine::ScopedService<engine::WebViewFactory> views{
        engine.services(), [] { return std::unique_ptr<engine::WebView>(std::make_unique<engine::FakeWebView>()); }};
    testsupport::RecordingBridge sent;
};

TEST_F(ClientScenesTest, EveryBroadcastHasAReceiverInTheClientsScenes)
{
    // Shared by both scenes, so a receiver in either one is enough; as a set it makes the later
    // count 0 or 1.
    std::set<std::string_view> received;
    // A std::function, because the lambda calls itself by name to walk down the tree.
    const std::function<void(const engine::Node&)> visit = [&](const engine::Node& node) {
        for (const auto& component : node.components()) {
            for (std::string_view name : Broadcasts::kAll) {
                if (component->hasMessageReceiver(name)) {
                    received.insert(name);
                }
            }
        }
        for (const engine::Node* child : node.children()) {
            visit(*child);
        }
    };
    for (std::string_view scene : {SceneNames::kLobbyScene, SceneNames::kTableScene}) {
        ASSERT_TRUE(engine.scenes().loadScene(std::string(scene)));
        // The nodes are searched inside the loop, while this scene is still the loaded one.
        runner.frames(2);
        for (const engine::Node* sceneRoot : engine.scenes().roots()) {
            visit(*sceneRoot);
        }
    }
    for (std::string_view name : Broadcasts::kAll) {
        EXPECT_EQ(received.count(name), 1U) << "nothing receives \"" << name << "\"";
    }
}

TEST_F(ClientScenesTest, TheTableSceneLoadsWithTheChosenTableInSlotZero)
{
    enterTables();
    EXPECT_EQ(engine.scenes().activeSceneName(), "GameScene");
    ASSERT_NE(Tessary::tessary, nullptr);
    ASSERT_EQ(Tessary::tessary->channelList.size(), 1U);
    EXPECT_EQ(Tessary::tessary->channelList[0].gameNumber, 300);
    const GameView* first = Tessary::tessary->viewAt(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->model()->channel, 0);
    EXPECT_NE(first->messagePopup(), nullptr);
    EXPECT_EQ(SocketController::socketManager->scene, "GameScene");
    EXPECT_NE(SocketController::socketManager->webView, nullptr);
}

TEST_F(ClientScenesTest, ATablesBoxLeavesTheWaitingListOfItsOwnTable)
{
    enterTables();
    const int32_t slot = GamesApiConnect::gamesApiConnect->addNewChannel(301, 9, -1, false, -1, "Cash");
    ASSERT_EQ(slot, 1);
    // Different connection channels tell the two tables apart: a box acting for slot 0 would send
    // on 40.
    Tessary::tessary->channelList.bySlot(0)->connectChannel = 40;
    Tessary::tessary->channelList.bySlot(1)->connectChannel = 41;
    // Drops what was sent while the tables were set up, so the single Unjoin expected below comes
    // from the box.
    sent.clear();

    CommonUiPopup* box = Tessary::tessary->viewAt(1)->messagePopup();
    box->openPopUpWithTwoButtons("A seat is free.", inc_mode::TWO_WAIT_LIST, {}, {}, 0);
    box->OnClickTwoButtonRight();
    // Fatal on purpose, as the next lines read element 0.
    ASSERT_EQ(sent.sentOf("Unjoin").size(), 1U);
    EXPECT_EQ(sent.sentOf("Unjoin")[0].channel, 41);
    // Game 301 and table 9 are the values given to slot 1, not the 300 and 4 held by Global. The
    // payload is compared as text, so a differing field or an extra one fails.
    EXPECT_EQ(sent.sentOf("Unjoin")[0].payload.dump(), R"({"gameNumber":301,"request":{"tableNumber":9}})");
}

} // namespace
