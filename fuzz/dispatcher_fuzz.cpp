// The table packet dispatcher with the delayed packet queue: each line of the input is a packet
// text as the bridge hands it over, dispatched into a table scene with the handlers as they
// stand; frames run between packets so queued turns, delays and routines play out.
#include "fuzz/FuzzInput.h"
#include "core/Global.h"
#include "packets/GamesApiCo.h"
#include "packets/GamesApiPlay.h"
#include "packets/GamesApiPlayerNote.h"
#include "packets/GamesApiSelection.h"
#include "packets/GamesApiSys.h"
#include "packets/GamesApiTournament.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Runners.h"
#include "platform/files/PackagedFiles.h"
#include "platform/http/HttpClient.h"
#include "platform/time/WallClock.h"
#include "session/GamesApi.h"
#include "session/GamesApiBuy.h"
#include "session/GamesApiConnect.h"
#include "session/GamesApiDataSet.h"
#include "session/MessageController.h"
#include "session/RegisteredGamesController.h"
#include "table/scene/CtrUI.h"
#include "table/scene/PokerModel.h"
#include "table/scene/Tessary.h"

#include <memory>
#include <string>

namespace {

void buildTableScene(engine::Engine& owner)
{
    owner.scenes().createRoot("Global")->addComponent<Global>();
    engine::Node* root = owner.scenes().createRoot("GameRoot");
    Tessary* tessary = root->addComponent<Tessary>();
    root->addComponent<PokerModel>();
    root->addComponent<MessageController>();
    root->addComponent<GamesApiConnect>();
    root->addComponent<CtrUI>();
    root->addComponent<GamesApi>();
    root->addComponent<GamesApiDataSet>();
    root->addComponent<GamesApiBuy>();
    root->addComponent<GamesApiPlay>();
    root->addComponent<GamesApiCo>();
    root->addComponent<GamesApiSelection>();
    root->addComponent<GamesApiTournament>();
    root->addComponent<GamesApiSys>();
    root->addComponent<GamesApiPlayerNote>();
    root->addComponent<RegisteredGamesController>();
    tessary->addGameView(0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::quietLogs();
    static const bool prepared = [] {
        engine::PackagedFiles::setRoot(fuzz::sourceDir());
        engine::HttpClient::setCurrent(nullptr);
        return true;
    }();
    (void)prepared;

    engine::Engine engine(std::make_shared<engine::ManualWallClock>());
    engine::TestRunner runner(engine);
    engine.scenes().registerScene("GameScene", buildTableScene);
    engine.scenes().loadScene("GameScene");
    runner.frames(2);
    if (GamesApiConnect::gamesApiConnect == nullptr || MessageController::messageManager == nullptr) {
        fuzz::fail("the table scene did not build");
    }
    // The table chosen in the lobby, and a second one, as the registry holds them.
    GamesApiConnect::gamesApiConnect->addNewChannel(100, 7, -1, false, -1, "");
    for (std::string_view line : fuzz::lines(fuzz::asText(data, size))) {
        if (MessageController::messageManager == nullptr) {
            break;
        }
        MessageController::messageManager->callbackMessage(std::string(line));
        runner.frame();
    }
    runner.advance(2.0);
    engine.scenes().destroyAll();
    return 0;
}
