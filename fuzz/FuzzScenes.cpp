// The client's scenes as the fuzz targets build them.
#include "fuzz/FuzzScenes.h"

#include "app/ClientHooks.h"
#include "core/Global.h"
#include "fuzz/FuzzInput.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Runners.h"
#include "platform/files/PackagedFiles.h"
#include "session/GamesApiConnect.h"
#include "session/MessageController.h"
#include "table/scene/GameScene.h"

namespace fuzz {

// Builds the table scene for fuzz targets in layers: packaged files and hooks first, then the
// scene's registration, then its load with a table opened. A target that wants a running bridge
// calls the first two steps itself.
void useRepositoryWithoutNetwork(engine::Engine& engine)
{
    engine.services().packagedFiles().setRoot(sourceDir());
    installClientHooks(engine);
}

void registerTableScene(engine::Engine& engine, TableBridge bridge)
{
    GameScene::Options options;
    if (bridge == TableBridge::Quiet) {
        options.withQuietBridge();
    }
    GameScene::registerIn(engine, options, {});
}

void enterTableScene(engine::Engine& engine, engine::TestRunner& runner)
{
    useRepositoryWithoutNetwork(engine);
    registerTableScene(engine, TableBridge::Quiet);
    // The global state survives the load, as it does when the lobby placed it.
    engine.scenes().createRoot("Global")->addComponent<Global>();
    engine.scenes().loadScene("GameScene");
    // The singletons checked next are read after two frames have run, so a scene that did not come
    // up fails here with a message instead of a null access below.
    runner.frames(2);
    if (GamesApiConnect::gamesApiConnect == nullptr || MessageController::messageManager == nullptr) {
        fail("the table scene did not build");
    }
    GamesApiConnect::gamesApiConnect->addNewChannel(100, 7, -1, false, -1, "");
}

} // namespace fuzz
