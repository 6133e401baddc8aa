// The bridge's page messages: each line of the input is a message of the connector page as its
// URL after the scheme ("callback_socketMessage?packet=...&index=2"), delivered to the bridge of
// the lobby scene, with the acknowledgements, the reassembly of pieces and the lobby routing
// behind it (the registered-games tracker and the table opener among its receivers). A line
// "scene:GameScene" moves to the table scene, whose bridge hands packets to the dispatcher.
#include "core/Global.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzScenes.h"
#include "lobby/LobbyController.h"
#include "lobby/SideNaviController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Runners.h"
#include "platform/time/WallClock.h"
#include "platform/webview/FakeWebView.h"
#include "popups/CommonUi.h"
#include "server/RestCash.h"
#include "server/RestConfiguration.h"
#include "server/SocketController.h"
#include "server/restAccount.h"
#include "session/RegisteredGamesController.h"
#include "session/gameTable.h"
#include "session/ws_cash.h"
#include "session/ws_tournament.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// The views alive now, newest last; a view leaves the list when its bridge destroys it.
std::vector<engine::FakeWebView*> g_views;

class TrackedView : public engine::FakeWebView {
public:
    TrackedView() { g_views.push_back(this); }
    ~TrackedView() override { std::erase(g_views, this); }
};

void buildLobby(engine::Engine& owner)
{
    owner.scenes().createRoot("Global")->addComponent<Global>();
    engine::Node* lobby = owner.scenes().createRoot("Lobby");
    lobby->addComponent<LobbyController>();
    lobby->addComponent<RestConfiguration>();
    lobby->addComponent<restAccount>();
    lobby->addComponent<RestCash>();
    lobby->addComponent<SocketController>();
    lobby->addComponent<RegisteredGamesController>();
    lobby->addComponent<gameTable>();
    lobby->addComponent<ws_cash>();
    lobby->addComponent<ws_tournament>();
    lobby->createChild("SideNavigation")->addComponent<SideNaviController>();
    CommonUi::build(lobby);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::quietLogs();

    {
        engine::Engine engine(std::make_shared<engine::ManualWallClock>());
        engine::TestRunner runner(engine);
        fuzz::useRepositoryWithoutNetwork(engine);
        engine::ScopedService<engine::WebViewFactory> views(
            engine.services(), [] { return std::unique_ptr<engine::WebView>(std::make_unique<TrackedView>()); });
        engine.scenes().registerScene("IntroScene", buildLobby);
        fuzz::registerTableScene(engine, fuzz::TableBridge::Running);
        auto enter = [&](const char* scene) {
            engine.scenes().loadScene(scene);
            runner.frames(2);
            if (Global::global != nullptr) {
                Global::global->internalToken = "internal-fuzz";
            }
            if (SocketController::socketManager != nullptr) {
                SocketController::socketManager->OpenWebViewForSocketIO();
            }
            if (!g_views.empty()) {
                g_views.back()->finishLoading();
            }
            runner.frame();
        };
        enter("IntroScene");
        for (std::string_view line : fuzz::lines(fuzz::asText(data, size))) {
            if (line == "scene:GameScene") {
                enter("GameScene");
                continue;
            }
            if (!g_views.empty()) {
                g_views.back()->clearScripts();
                g_views.back()->injectUrl("mistvale://" + std::string(line));
            }
            runner.frame();
        }
        runner.frames(3);
        engine.scenes().destroyAll();
    }
    return 0;
}
