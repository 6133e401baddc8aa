// A fixture for the server bridge: a lobby scene and a table scene whose bridges get fake web
// views, a scripted HTTP client, the repository's packaged files and a global state object.
#pragma once

#include "core/Global.h"
#include "lobby/LobbyController.h"
#include "lobby/SideNaviController.h"
#include "platform/device/DeviceInfo.h"
#include "platform/http/FakeHttpClient.h"
#include "platform/json/Json.h"
#include "platform/net/UrlCoding.h"
#include "platform/webview/FakeWebView.h"
#include "platform/webview/ScriptCall.h"
#include "popups/CommonUiLoading.h"
#include "popups/CommonUiPopup.h"
#include "server/RestCash.h"
#include "server/RestConfiguration.h"
#include "server/SocketController.h"
#include "server/restAccount.h"
#include "session/GamesApiDataSet.h"
#include "table/scene/GameView.h"
#include "table/scene/PokerModel.h"
#include "table/scene/GameScene.h"
#include "table/scene/Tessary.h"
#include "tests/support/FakeBackEnd.h"
#include "tests/support/RecordingBridge.h"
#include "tests/support/RecordingDataSet.h"
#include "tests/support/ClientFixture.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace testserver {

// Counts the named broadcasts that reach the bridge's node.
class BroadcastProbe : public engine::Component {
public:
    int connectedServer = 0;
    int initWsPageLoad = 0;

protected:
    void awake() override
    {
        onMessage("ConnectedServer", [this](const std::any&) { ++connectedServer; });
        onMessage("initWsPageLoad", [this](const std::any&) { ++initWsPageLoad; });
    }
};

class BridgeFixture : public testsupport::ClientFixture {
protected:
    static constexpr const char* kApiHost = testsupport::FakeBackEnd::kApiHost;

    BridgeFixture()
    {
        engine.services().device().setScreenSize({1080, 1920});
        http.answer("GET", std::string(kApiHost) + "/frontend/attributes/7301", engine::FakeHttpClient::Answer::ok("{}"));
        engine.scenes().registerScene("IntroScene", [this](engine::Engine& owner) { buildLobby(owner); });
        // The client's table scene with its bridge running on a fake web view.
        GameScene::registerIn(engine, GameScene::Options().replace<GamesApiDataSet, testsupport::RecordingDataSet>(),
            [this](const GameScene::Parts& parts) { onTableSceneBuilt(parts); });
        state = engine.scenes().createRoot("Global")->addComponent<Global>();
    }

    ~BridgeFixture() override { engine.scenes().destroyAll(); }

    void buildLobby(engine::Engine& owner)
    {
        engine::Node* lobby = owner.scenes().createRoot("Lobby");
        lobbyRoot = lobby->addComponent<LobbyController>();
        lobby->addComponent<RestConfiguration>();
        lobby->addComponent<restAccount>();
        lobby->addComponent<RestCash>();
        bridge = lobby->addComponent<SocketController>();
        probe = lobby->createChild("Lists")->addComponent<BroadcastProbe>();
        sideNavigation = lobby->createChild("SideNavigation")->addComponent<SideNaviController>();
        engine::Node* commonUi = lobby->createChild("CommonUi");
        loading = commonUi->addComponent<CommonUiLoading>();
        popup = commonUi->addComponent<CommonUiPopup>();
    }

    // Tables in slots 0 and 1 with slot 1 in focus, so the focused table's popups are not the
    // ones the static fields hold by chance.
    void onTableSceneBuilt(const GameScene::Parts& scene)
    {
        tessary = scene.tessary;
        bridge = scene.bridge;
        dataSet = dynamic_cast<testsupport::RecordingDataSet*>(GamesApiDataSet::gamesApiDataSet);
        probe = scene.root->createChild("Probe")->addComponent<BroadcastProbe>();
        tessary->addGameView(1);
        tessary->gameChannel = 1;
        engine::Node* focused = tessary->viewAt(1)->node();
        loading = focused->getComponentInChildren<CommonUiLoading>(engine::Lookup::IncludeInactive);
        popup = focused->getComponentInChildren<CommonUiPopup>(engine::Lookup::IncludeInactive);
        lobbyRoot = nullptr;
        sideNavigation = nullptr;
    }

    // Loads the scene and runs the frames that build it and start its components.
    void enterScene(const std::string& name)
    {
        engine.scenes().loadScene(name);
        runner.frames(2);
        received.clear();
        bridge->onPacketReceived.connect([this](const engine::Json& packet) { received.push_back(packet); });
        recorder.clear();
        recorder.attach(bridge);
    }

    // Enters the scene with a login token and the page loaded, and forgets the scripts so far.
    void enterLoaded(const std::string& name, const std::string& token = "internal-demo")
    {
        state->internalToken = token;
        enterScene(name);
        view()->finishLoading();
        view()->clearScripts();
    }

    engine::FakeWebView* view() const { return views.empty() ? nullptr : views.back(); }

    void message(const std::string& path, std::map<std::string, std::string> arguments = {})
    {
        view()->injectMessage(path, std::move(arguments));
    }

    int acknowledgements() const { return view()->countScript("window.pushPacket();"); }

    // The arguments of the last call of a page function, as the page reads them.
    std::vector<engine::ScriptValue> lastCall(std::string_view function) const
    {
        std::vector<std::string> calls = view()->callsOf(function);
        if (calls.empty()) {
            return {};
        }
        std::optional<engine::ScriptCall> call = engine::ScriptCall::parse(calls.back());
        return call ? call->arguments : std::vector<engine::ScriptValue>{};
    }

    const std::vector<testsupport::SentPacket>& sentPackets() const { return recorder.sent; }
    std::vector<testsupport::SentPacket> sentOfType(const std::string& type) const { return recorder.sentOf(type); }

    testsupport::FakeBackEnd backEnd{engine};
    engine::FakeHttpClient& http = backEnd.http();
    std::vector<engine::FakeWebView*> views;
    engine::ScopedService<engine::WebViewFactory> viewFactory{engine.services(), [this]() {
        auto view = std::make_unique<engine::FakeWebView>();
        views.push_back(view.get());
        return std::unique_ptr<engine::WebView>(std::move(view));
    }};
    Global* state = nullptr;
    SocketController* bridge = nullptr;
    LobbyController* lobbyRoot = nullptr;
    SideNaviController* sideNavigation = nullptr;
    Tessary* tessary = nullptr;
    BroadcastProbe* probe = nullptr;
    testsupport::RecordingDataSet* dataSet = nullptr;
    CommonUiLoading* loading = nullptr;
    CommonUiPopup* popup = nullptr;
    std::vector<engine::Json> received;
    testsupport::RecordingBridge recorder;
};

} // namespace testserver
