// The scenes of the client executable.
#include "app/ClientScenes.h"

#include "lobby/LobbyBuilder.h"
#include "platform/engine/Engine.h"
#include "platform/files/PackagedFiles.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/webview/ConnectorPage.h"

#include <algorithm>
#include <string>

void registerClientScenes(engine::Engine& engine)
{
    // FIXME: the update check of this scene is not built yet; it goes straight on to the lobby.
    engine.scenes().registerScene("LiveUpdateScene", [](engine::Engine& owner) {
        owner.scenes().createRoot("LiveUpdate");
        owner.scenes().loadScene("IntroScene");
    });
    engine.scenes().registerScene("IntroScene", [](engine::Engine& owner) { LobbyBuilder::buildScene(owner); });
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
