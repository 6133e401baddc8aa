// The scenes of the client executable.
#include "app/ClientScenes.h"

#include "core/EffectManager.h"
#include "core/Global.h"
#include "core/SceneNames.h"
#include "core/lib_sound.h"
#include "lobby/CashGamesController.h"
#include "lobby/HeaderController.h"
#include "lobby/LobbyController.h"
#include "lobby/MessageCenterController.h"
#include "lobby/SideNaviController.h"
#include "platform/audio/AudioClips.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Services.h"
#include "platform/files/PackagedFiles.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/webview/ConnectorPageSettings.h"
#include "popups/CommonUi.h"
#include "server/RestCash.h"
#include "server/RestConfiguration.h"
#include "server/LiveUpdate.h"
#include "server/PushgateSetter.h"
#include "server/RestMessageCenter.h"
#include "server/SocketController.h"
#include "server/restAccount.h"
#include "session/Login.h"
#include "session/Ws_common.h"
#include "session/ws_cash.h"
#include "session/ws_tournament.h"
#include "table/scene/GameScene.h"
#include "tournaments/lists/JackpotsController.h"
#include "tournaments/lists/TournamentGamesController.h"
#include "tournaments/page/LobbyperController.h"

#include <algorithm>
#include <optional>
#include <string>

void registerClientScenes(engine::Engine& engine)
{
    // The update check; it goes on to the lobby scene when the client is current.
    engine.scenes().registerScene(std::string(SceneNames::kUpdateScene), [](engine::Engine& owner) {
        // The notification set-up runs once, when the application starts, and then stays.
        owner.scenes().createRoot("Notifications")->addComponent<PushgateSetter>();
        LiveUpdate::buildScene(owner);
    });
    // The lobby scene carries the global state object, which runs the start-up against the
    // packaged files in its first frame and then survives every later scene load.
    engine.scenes().registerScene(std::string(SceneNames::kLobbyScene), [](engine::Engine& owner) {
        owner.scenes().createRoot("Global")->addComponent<Global>();
        // The sound manager survives scene loads like the global state object.
        owner.scenes().createRoot("Sound")->addComponent<lib_sound>();
        // The lobby canvas: its root, the back-end clients and the server bridge side by side,
        // the screens that take the bridge's broadcasts below.
        engine::Node* lobby = owner.scenes().createRoot("Lobby");
        auto* lobbyRoot = lobby->addComponent<LobbyController>();
        lobby->addComponent<RestConfiguration>();
        lobby->addComponent<restAccount>();
        lobby->addComponent<RestMessageCenter>();
        lobby->addComponent<RestCash>()->lobbyController = lobby;
        lobby->addComponent<SocketController>();
        lobby->addComponent<EffectManager>();
        // The lobby's request builders, which hand their packets to the bridge beside them.
        lobby->addComponent<ws_cash>();
        lobby->addComponent<ws_tournament>();
        lobby->addComponent<Ws_common>();
        // Beside the bridge, so the login's "OpenWebViewForSocketIO" broadcast reaches it.
        lobby->addComponent<Login>();
        lobbyRoot->headerView = lobby->createChild("Header");
        lobbyRoot->headerView->addComponent<HeaderController>();
        lobbyRoot->messageCenterView = lobby->createChild("MessageCenter");
        lobbyRoot->messageCenterView->addComponent<MessageCenterController>();
        lobby->createChild("SideNavigation")->addComponent<SideNaviController>();
        lobby->createChild("CashGames")->addComponent<CashGamesController>();
        lobby->createChild("TournamentGames")->addComponent<TournamentGamesController>();
        lobby->createChild("Jackpots")->addComponent<JackpotsController>();
        lobby->createChild("BigLobby")->addComponent<LobbyperController>();
        CommonUi::build(lobby);
    });
    GameScene::registerIn(engine);
}

namespace {

constexpr const char* kAudioClipsPath = "local_www/audio/clips.txt";

} // namespace

void loadPackagedAudioClips(engine::Engine& engine)
{
    engine::Services& services = engine.services();
    const std::optional<std::string> manifest = services.packagedFiles().readText(kAudioClipsPath);
    const int count = manifest ? services.audioClips().loadManifest(*manifest) : 0;
    engine::log::info("client: " + std::to_string(count) + " packaged audio clips");
}

void configureConnectorPage(engine::Engine& engine)
{
    std::string text = engine.services().packagedFiles().readText("local_www/skin-info/mobile-skin.json").value_or("");
    std::replace(text.begin(), text.end(), '\'', '"');
    const engine::Json skin = engine::Json::parse(text);
    const std::string environment = skin["env"].asString();
    const std::string address = skin["gsUrl"].asString();
    if (environment.empty() || address.empty()) {
        engine::log::warn("client: the packaged skin names no game-server environment; the connector page has no address");
        return;
    }
    engine.services().pageSettings().serverUrls[environment] = address;
}
