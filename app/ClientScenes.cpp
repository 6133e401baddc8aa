// The scenes of the client executable.
#include "app/ClientScenes.h"

#include "core/Global.h"
#include "lobby/LobbyBuilder.h"
#include "platform/engine/Engine.h"
#include "platform/files/PackagedFiles.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/webview/ConnectorPage.h"
#include "server/RestCash.h"
#include "server/RestConfiguration.h"
#include "server/SocketController.h"
#include "server/restAccount.h"

#include <algorithm>
#include <string>

void registerClientScenes(engine::Engine& engine)
{
    // FIXME: the update check of this scene is not built yet; it goes straight on to the lobby.
    engine.scenes().registerScene("LiveUpdateScene", [](engine::Engine& owner) {
        owner.scenes().createRoot("LiveUpdate");
        owner.scenes().loadScene("IntroScene");
    });
    // The lobby scene carries the global state object, which runs the start-up against the
    // packaged files in its first frame and then survives every later scene load.
    engine.scenes().registerScene("IntroScene", [](engine::Engine& owner) {
        owner.scenes().createRoot("Global")->addComponent<Global>();
        // The lobby canvas: its root and views, then the back-end clients and the server bridge
        // beside the root, which the bridge's broadcasts reach with the screens below it.
        engine::Node* lobby = owner.scenes().createRoot("Lobby");
        LobbyBuilder::build(lobby);
        lobby->addComponent<RestConfiguration>();
        lobby->addComponent<restAccount>();
        lobby->addComponent<RestCash>()->lobbyController = lobby;
        lobby->addComponent<SocketController>();
    });
}

void configureConnectorPage()
{
    std::string text = engine::PackagedFiles::readText("local_www/skin-info/mobile-skin.json").value_or("");
    std::replace(text.begin(), text.end(), '\'', '"');
    const engine::Json skin = engine::Json::parse(text);
    const std::string environment = skin["env"].asString();
    const std::string address = skin["gsUrl"].asString();
    if (environment.empty() || address.empty()) {
        engine::log::warn("client: the packaged skin names no game-server environment; the connector page has no address");
        return;
    }
    engine::ConnectorPageSettings settings;
    settings.serverUrls[environment] = address;
    engine::ConnectorPage::setDefaultSettings(settings);
}
