// The server bridge against the real connector page and the local network: connect, welcome,
// send and receive a packet in pieces, lose the connection and come back by the scene reload.
#include "core/Global.h"
#include "lobby/LobbyController.h"
#include "platform/http/FakeHttpClient.h"
#include "platform/webview/ConnectorPageSettings.h"
#include "popups/CommonUiLoading.h"
#include "popups/CommonUiPopup.h"
#include "server/RestConfiguration.h"
#include "server/SocketController.h"
#include "session/GamesApiDataSet.h"
#include "table/scene/GameScene.h"
#include "tests/support/FakeBackEnd.h"
#include "tests/support/RecordingDataSet.h"

#include "tests/integration/NetworkFixture.h"

#include <gtest/gtest.h>


namespace testintegration {
namespace {

using engine::Json;

// A note as a player types it, with every character a script literal must escape.
const std::string kNote = "it's \"mine\" \\ back\nslash\r\xE2\x80\xA8 end";

// Builds a game server that answers Ping with a large Pong. The 40 row texts alone come to 950
// characters (ten of 23 and thirty of 24), so with pieces of 200 bytes the answer needs at least
// five. The quotes, ampersands and angle brackets must survive the cutting and joining.
std::string scenario()
{
    Json rows = Json::object();
    for (int index = 0; index < 40; ++index) {
        rows.set(std::to_string(index), "row " + std::to_string(index) + " & <more> \"quoted\"");
    }
    Json pong = Json::parse(R"({"header": {"type": "Pong"}, "payload": {}})");
    pong["payload"].set("rows", rows);
    Json document = Json::parse(R"({
        "accounts": [{"id": "demo", "password": "demo1234", "internalToken": "internal-demo"}],
        "routes": [],
        "gameServer": {"serverTimeOffsetMillis": 1500, "joined": {}, "rules": [
            {"on": "packet", "type": "Ping", "actions": []}
        ]}})");
    Json action = Json::object();
    action.set("packet", pong);
    // The Ping rule starts with no actions; the finished Pong is added here because its rows are
    // made in code.
    document["gameServer"]["rules"][0]["actions"].push(action);
    return document.dump();
}

class SocketControllerNetworkTest : public NetworkFixture {
protected:
    // Registers both scenes but starts nothing. HTTP is answered by a fake, while the socket
    // traffic goes to the local network once startAll has run.
    SocketControllerNetworkTest()
    {
        http.answer("GET", "http://127.0.0.1:18080/frontend/attributes/7301", engine::FakeHttpClient::Answer::ok("{}"));
        engine.scenes().registerScene("IntroScene", [this](engine::Engine& owner) {
            owner.scenes().createRoot("Global")->addComponent<Global>();
            engine::Node* lobby = owner.scenes().createRoot("Lobby");
            lobby->addComponent<LobbyController>();
            lobby->addComponent<RestConfiguration>();
            bridge = lobby->addComponent<SocketController>();
            engine::Node* commonUi = lobby->createChild("CommonUi");
            commonUi->addComponent<CommonUiLoading>();
            commonUi->addComponent<CommonUiPopup>();
            // Must follow the assignment of bridge, since watch subscribes to whichever bridge is
            // current.
            watch();
        });
        // The recording data set takes the place of the real one, which is what lets the cast
        // below succeed and the table requests be counted.
        GameScene::registerIn(engine, GameScene::Options().replace<GamesApiDataSet, testsupport::RecordingDataSet>(),
            [this](const GameScene::Parts& parts) {
                bridge = parts.bridge;
                dataSet = dynamic_cast<testsupport::RecordingDataSet*>(GamesApiDataSet::gamesApiDataSet);
                // Counts builds of the table scene; a second build is how the test recognises the
                // reload.
                ++tableScenes;
                watch();
            });
    }

    ~SocketControllerNetworkTest() override { engine.scenes().destroyAll(); }

    // Call before loading a scene, so that the connector page finds the local address and the
    // piece size. The address can be read only after the network has started.
    void startAll()
    {
        // Held in a variable because c_str() points into it and must stay valid during the call.
        std::string document = scenario();
        startNetwork(document.c_str());
        engine::ConnectorPageSettings& settings = engine.services().pageSettings();
        // The packaged skin names the environment "local".
        settings.serverUrls["local"] = network.gameServerUrl();
        // Small enough to force the Pong to be split.
        settings.maxPieceBytes = 200;
    }

    // Follows the current bridge and forgets earlier packets. Each scene has a new bridge, so a
    // subscription made on the last one would hear nothing from it.
    void watch()
    {
        received.clear();
        bridge->onPacketReceived.connect([this](const Json& packet) { received.push_back(packet); });
    }

    testsupport::FakeBackEnd backEnd{engine};
    // Declared after backEnd because members are initialised in that order and this reference is
    // taken from it.
    engine::FakeHttpClient& http = backEnd.http();
    SocketController* bridge = nullptr;
    testsupport::RecordingDataSet* dataSet = nullptr;
    int tableScenes = 0;
    std::vector<Json> received;
};

TEST_F(SocketControllerNetworkTest, TheLobbyConnectsAfterLoginAndExchangesPackets)
{
    startAll();
    engine.scenes().loadScene("IntroScene");
    runner.frames(3);
    ASSERT_NE(bridge, nullptr);
    ASSERT_TRUE(bridge->webViewLoaded);
    // The page is loaded but no client has connected: the connection waits for the login.
    EXPECT_EQ(network.gameClients(), 0U);

    // The front-end login stores the token and asks the bridge to connect.
    Global::global->internalToken = "internal-demo";
    bridge->node()->broadcastMessage("OpenWebViewForSocketIO");
    // A connected socket is not enough; the clock offset shows that the welcome has been handled
    // too. It starts at 0 and becomes the scenario's 1500.
    ASSERT_TRUE(frameUntil([&] { return bridge->isConnected && Global::global->diffServerTime != 0; }));
    EXPECT_EQ(Global::global->diffServerTime, 1500);
    EXPECT_TRUE(frameUntil([&] { return !network.receivedPackets("LiveConnectivity").empty(); }));
    EXPECT_FALSE(CommonUiLoading::loading->isSpinning());

    Json payload = Json::object();
    payload.set("note", kNote);
    bridge->sendCorePacket("Ping", payload);
    ASSERT_TRUE(frameUntil([&] { return !received.empty(); }));
    std::vector<Json> pings = network.receivedPackets("Ping");
    ASSERT_EQ(pings.size(), 1U);
    // Compares what the server parsed with the original note, so a quote, backslash or line break
    // lost in the script literal would fail here.
    EXPECT_EQ(pings[0]["payload"]["note"].asString(), kNote);
    // The answer is far longer than one piece and arrives joined.
    EXPECT_EQ(received[0]["header"]["type"].asString(), "Pong");
    // Row 39 is the last one added, so finding it intact shows that the answer was not cut short.
    EXPECT_EQ(received[0]["payload"]["rows"]["39"].asString(), "row 39 & <more> \"quoted\"");
    // The joining buffer must be empty again, or leftovers would run into the next packet.
    EXPECT_TRUE(bridge->combinedString.empty());

    network.dropClients();
    ASSERT_TRUE(frameUntil([&] { return !bridge->isConnected; }));
}

TEST_F(SocketControllerNetworkTest, TheTableSceneReloadsItselfAfterALostConnection)
{
    startAll();
    engine.scenes().loadScene("IntroScene");
    // Lets the intro scene create Global before its fields are set.
    runner.frames(2);
    Global::global->internalToken = "internal-demo";
    // Starts above zero so that the later check for 0 proves that connecting resets the counter.
    Global::global->reloadGCcnt = 2;
    engine.scenes().loadScene("GameScene");
    // tableScenes is tested first: dataSet is null until the table scene has been built.
    ASSERT_TRUE(frameUntil([&] { return tableScenes == 1 && bridge->isConnected && dataSet->gameRequests.size() == 1; }));
    EXPECT_EQ(bridge->scene, "GameScene");
    EXPECT_EQ(Global::global->reloadGCcnt, 0);
    EXPECT_EQ(Global::global->diffServerTime, 1500);
    ASSERT_TRUE(frameUntil([&] { return network.receivedPackets("LiveConnectivity").size() == 1; }));

    network.dropClients();
    ASSERT_TRUE(frameUntil([&] { return tableScenes == 2; }));
    // The lost connection raised the counter from 0 to 1, and it is read before the new connection
    // resets it.
    EXPECT_EQ(Global::global->reloadGCcnt, 1);
    // The new scene's bridge connects anew and asks the entered table again.
    ASSERT_TRUE(frameUntil([&] { return bridge->isConnected && dataSet->gameRequests.size() == 1; }));
    EXPECT_EQ(Global::global->reloadGCcnt, 0);
    // The network keeps counting across connections: one packet from each makes two.
    EXPECT_TRUE(frameUntil([&] { return network.receivedPackets("LiveConnectivity").size() == 2; }));
    // Still two, so the recovered connection did not set off another reload.
    EXPECT_EQ(tableScenes, 2);
}

} // namespace
} // namespace testintegration
