// The scenes of the client executable.
#include "app/ClientScenes.h"

#include "core/SceneNames.h"
#include "lobby/LobbyBuilder.h"
#include "platform/engine/Engine.h"
#include "platform/files/PackagedFiles.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/webview/ConnectorPageSettings.h"
#include "table/scene/GameScene.h"

#include <algorithm>
#include <string>

void registerClientScenes(engine::Engine& engine)
{
    // FIXME: the update check of this scene is not built yet; it goes straight on to the lobby.
    engine.scenes().registerScene(std::string(SceneNames::kUpdateScene), [](engine::Engine& owner) {
        owner.scenes().createRoot("LiveUpdate");
        owner.scenes().loadScene(std::string(SceneNames::kLobbyScene));
    });
    engine.scenes().registerScene(
        std::string(SceneNames::kLobbyScene), [](engine::Engine& owner) { LobbyBuilder::buildScene(owner); });
    GameScene::registerIn(engine);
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
