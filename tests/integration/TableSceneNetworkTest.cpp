// Two tables through the real stack: the table scene connects through the connector page, the
// local game server binds the entered table to server channel 0 and a registered table to
// channel 1, the player swipes to the second table and closes it.
#include "core/Global.h"
#include "platform/device/DeviceInfo.h"
#include "platform/webview/ConnectorPageSettings.h"
#include "platform/ui/Camera.h"
#include "platform/ui/EventSystem.h"
#include "popups/CommonUiPopup.h"
#include "server/SocketController.h"
#include "table/scene/GameScene.h"
#include "table/scene/GameView.h"
#include "table/scene/MultiTableBarView.h"
#include "table/scene/Tessary.h"
#include "table/seats/PlayView.h"
#include "table/seats/PlayerArea.h"
#include "platform/engine/Runners.h"
#include "platform/ui/Text.h"

#include "tests/integration/NetworkFixture.h"

#include <gtest/gtest.h>

namespace testintegration {
namespace {

using engine::Json;

// A table state for each game's row request, and the second table among the registered games.
std::string scenario()
{
    Json document = Json::parse(R"({
        "accounts": [{"id": "demo", "internalToken": "internal-demo", "profile": {"externalId": "ext-1"}}],
        "gameServer": {"rules": [
            {"on": "login", "actions": [{"packet": {"header": {"type": "RegisteredGames"},
                "payload": {"elements": [{"gameNumber": 101, "tableNumber": 1, "playType": "Cash"}]}}}]}
        ]}})");
    for (const auto& [game, table, channel, seats] : {std::tuple{100, 7, 0, 6}, std::tuple{101, 1, 1, 9}}) {
        Json classes = Json::array();
        for (const std::string word : {std::string("tables"), std::string("cash"), std::to_string(game), std::to_string(table)}) {
            classes.push(word);
        }
        Json rule = Json::parse(R"({"on": "packet", "type": "DataSet", "payload": {}, "actions": [{"delay": 0.2, "packet":
            {"header": {"type": "TableState"}, "payload": {}}}]})");
        rule["payload"].set("classes", classes);
        Json packet = rule["actions"][0]["packet"];
        packet["header"].set("channel", channel);
        packet["payload"].set("gameNumber", game);
        packet["payload"].set("tableNumber", table);
        packet["payload"].set("maxSeatCount", seats);
        document["gameServer"]["rules"].push(rule);
    }
    return document.dump();
}

class TableSceneNetworkTest : public NetworkFixture {
protected:
    TableSceneNetworkTest()
    {
        engine.services().device().setScreenSize({500, 1000});
        engine.scenes().registerScene("IntroScene", [](engine::Engine&) {});
        GameScene::registerIn(engine, GameScene::Options(), [this](const GameScene::Parts& parts) {
            tessary = parts.tessary;
            bridge = parts.bridge;
        });
    }

    ~TableSceneNetworkTest() override { engine.scenes().destroyAll(); }

    // The lobby chose table 7 of cash game 100.
    void openTheTableScene()
    {
        const std::string document = scenario();
        startNetwork(document.c_str());
        engine.services().pageSettings().serverUrls["local"] = network.gameServerUrl();
        Global* state = engine.scenes().createRoot("Global")->addComponent<Global>();
        runner.frame();
        state->internalToken = "internal-demo";
        state->gameNumber = 100;
        state->tableNumber = 7;
        state->playType = "Cash";
        engine.scenes().loadScene("GameScene");
    }

    void swipe(engine::Vec2 from, engine::Vec2 to)
    {
        engine.services().events().touchBegan(from);
        runner.frame();
        engine.services().events().touchEnded(to);
        runner.frame();
    }

    Tessary* tessary = nullptr;
    SocketController* bridge = nullptr;
};

TEST_F(TableSceneNetworkTest, TwoTablesOpenAndThePlayerSwipesToTheSecondAndClosesIt)
{
    openTheTableScene();
    ASSERT_TRUE(frameUntil([&] { return tessary != nullptr && tessary->channelList.size() == 2
        && tessary->channelList[1].isBound(); }));
    // The entered table is bound to server channel 0, the registered one to 1.
    EXPECT_EQ(tessary->channelList[0].connectChannel, 0);
    EXPECT_EQ(tessary->channelList[1].gameNumber, 101);
    EXPECT_EQ(tessary->channelList[1].connectChannel, 1);
    ASSERT_TRUE(frameUntil([&] { return tessary->viewAt(1)->playerView()->seatPlaceCount() == 9; }));
    EXPECT_EQ(tessary->viewAt(0)->playerView()->seatPlaceCount(), 6);
    EXPECT_NE(tessary->multiTableBarView->miniTable(1), nullptr);

    // A swipe to the left shows the next table.
    swipe({300, 500}, {150, 500});
    ASSERT_TRUE(tessary->isChannelChanging);
    runner.advance(Tessary::kCameraAniDuration);
    EXPECT_EQ(tessary->gameChannel, 1);
    EXPECT_FLOAT_EQ(tessary->mainCamera()->position().x, 6);

    // An upward swipe on the table asks to close it; yes leaves it on its server channel.
    swipe({250, 400}, {250, 700});
    CommonUiPopup* box = tessary->viewAt(1)->messagePopup();
    ASSERT_FALSE(box->getHidden());
    box->OnClickTwoButtonRight();
    EXPECT_EQ(tessary->viewAt(1), nullptr);
    EXPECT_EQ(tessary->channelList.size(), 1U);
    ASSERT_TRUE(frameUntil([&] { return !network.receivedPackets("Leave").empty(); }));
    const std::vector<Json> leaves = network.receivedPackets("Leave");
    ASSERT_EQ(leaves.size(), 1U);
    EXPECT_EQ(leaves[0]["header"]["channel"].asInt(), 1);
    // The focus goes back to the first table, which stays open.
    runner.advance(Tessary::kCameraAniDuration);
    EXPECT_EQ(tessary->gameChannel, 0);
    EXPECT_FLOAT_EQ(tessary->mainCamera()->position().x, 0);
    EXPECT_EQ(tessary->multiTableBarView->miniTable(1), nullptr);
    EXPECT_FALSE(engine.scenes().isLoadPending());
}

TEST_F(TableSceneNetworkTest, AnIdleTableSleepsAndATurnTimerWakesItOnceASecond)
{
    openTheTableScene();
    ASSERT_TRUE(frameUntil([&] { return tessary != nullptr && tessary->channelList.size() == 2 && tessary->channelList[1].isBound()
        && tessary->viewAt(1)->playerView()->seatPlaceCount() == 9; }));
    runner.advance(2.0);
    // Ten seconds at the frame rate are 600 frames; with nothing moving the tables wake at the
    // idle limit and for what is due, as the lobby does.
    const int idleFrames = runner.advanceAsPlanned(10.0);
    EXPECT_LE(idleFrames, 100);
    EXPECT_GE(idleFrames, 10 * 1'000'000 / static_cast<int>(engine::RealTimeRunner::kIdleMicros));

    // A seat's turn ring moves a few times a second and counts down without keeping the frame
    // rate.
    PlayerArea* seat = tessary->viewAt(0)->playerView()->player(2);
    ASSERT_NE(seat, nullptr);
    seat->runTimerAnimation(8, false, false);
    const engine::Node* timer = seat->node()->find(PlayerArea::kTimerText, engine::Lookup::IncludeInactive);
    ASSERT_NE(timer, nullptr);
    runner.frame();
    EXPECT_EQ(timer->getComponent<engine::Text>()->text(), "8");
    const int timerFrames = runner.advanceAsPlanned(5.0);
    EXPECT_LE(timerFrames, 50);
    EXPECT_TRUE(timer->activeSelf());
    EXPECT_EQ(timer->getComponent<engine::Text>()->text(), "3");
    EXPECT_TRUE(SocketController::socketManager->isConnected);
}

} // namespace
} // namespace testintegration
