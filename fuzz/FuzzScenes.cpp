// The client's scenes as the fuzz targets build them.
#include "fuzz/FuzzScenes.h"

#include "app/ClientHooks.h"
#include "fuzz/FuzzInput.h"
#include "platform/engine/Engine.h"
#include "platform/files/PackagedFiles.h"
#include "table/scene/GameScene.h"

namespace fuzz {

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

} // namespace fuzz
