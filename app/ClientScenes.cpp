// The scenes of the client executable.
#include "app/ClientScenes.h"

#include "core/SceneNames.h"
#include "lobby/LobbyBuilder.h"
#include "platform/audio/AudioClips.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Services.h"
#include "platform/files/PackagedFiles.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/webview/ConnectorPageSettings.h"
#include "server/LiveUpdate.h"
#include "server/PushgateSetter.h"
#include "table/scene/GameScene.h"

#include <algorithm>
#include <optional>
#include <string>

// Registers the client's scene builders and fills two engine services from packaged files, the
// audio clips and the connector page's server address. Registering builds nothing: the two
// builders written here run when their scene is loaded, and take the engine as an argument. Both
// file readers go through the packaged-files service, so they see a text replaced there earlier;
// the local network's start therefore has to come before the connector page is configured.
void registerClientScenes(engine::Engine& engine)
{
    // The update check; it goes on to the lobby scene when the client is current.
    engine.scenes().registerScene(std::string(SceneNames::kUpdateScene), [](engine::Engine& owner) {
        // The notification set-up runs once, when the application starts, and then stays.
        owner.scenes().createRoot("Notifications")->addComponent<PushgateSetter>();
        LiveUpdate::buildScene(owner);
    });
    engine.scenes().registerScene(
        std::string(SceneNames::kLobbyScene), [](engine::Engine& owner) { LobbyBuilder::buildScene(owner); });
    GameScene::registerIn(engine);
}

namespace {

constexpr const char* kAudioClipsPath = "local_www/audio/clips.txt";

} // namespace

void loadPackagedAudioClips(engine::Engine& engine)
{
    engine::Services& services = engine.services();
    const std::optional<std::string> manifest = services.packagedFiles().readText(kAudioClipsPath);
    // A missing manifest counts as 0 clips and start-up goes on; the log line below then shows the
    // 0.
    const int count = manifest ? services.audioClips().loadManifest(*manifest) : 0;
    engine::log::info("client: " + std::to_string(count) + " packaged audio clips");
}

void configureConnectorPage(engine::Engine& engine)
{
    std::string text = engine.services().packagedFiles().readText("local_www/skin-info/mobile-skin.json").value_or("");
    // JSON strings take double quotes only, so a skin written with single quotes is converted
    // before the parse: {'env': 'a'} becomes {"env": "a"}.
    std::replace(text.begin(), text.end(), '\'', '"');
    const engine::Json skin = engine::Json::parse(text);
    const std::string environment = skin["env"].asString();
    const std::string address = skin["gsUrl"].asString();
    // The address is stored under the environment's name, so one without the other is of no use;
    // the page settings then stay untouched.
    if (environment.empty() || address.empty()) {
        engine::log::warn("client: the packaged skin names no game-server environment; the connector page has no address");
        return;
    }
    engine.services().pageSettings().serverUrls[environment] = address;
}
