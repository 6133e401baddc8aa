// The tournament page's readers of outside input: the first line is the shown game number, each
// further line a lobby packet (the page's data-set answers, join, unjoin, spin and re-entrance
// results, ticket answers) handed to the page, whose display operations then run again; every
// line is also read as a description with links, by the page and by its description panel. Nothing throws and the page keeps showing the
// game it was opened for.
#include "core/Global.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzScenes.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Runners.h"
#include "platform/json/Json.h"
#include "platform/scene/Node.h"
#include "tournaments/page/LobbyperController.h"
#include "tournaments/page/TournamentDetailPanel.h"

#include <string>
#include <vector>

namespace {

using engine::Json;

struct PageScene {
    engine::Engine engine;
    engine::TestRunner runner{engine};
    LobbyperController* page = nullptr;

    PageScene()
    {
        fuzz::useRepositoryWithoutNetwork(engine);
        engine::Node* root = engine.scenes().createRoot("Lobby");
        root->addComponent<Global>()->getLangInfo("eng");
        page = root->createChild("BigLobbyView")->addComponent<LobbyperController>();
        runner.frames(1);
    }
};

PageScene& scene()
{
    static PageScene made;
    return made;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::quietLogs();
    PageScene& made = scene();
    LobbyperController* page = made.page;
    const std::vector<std::string_view> parts = fuzz::lines(fuzz::asText(data, size));
    const int32_t game = static_cast<int32_t>(Json::parse(parts.size() > 0 ? parts[0] : std::string_view()).asInt(1));
    page->gameNumber = game;
    page->playType = "Scheduled";
    for (std::size_t index = 1; index < parts.size(); ++index) {
        page->onSocketMessage(Json::parse(parts[index]));
        page->setDisplayLevel();
        page->updateStackDisplay();
        page->refreshTablesDisplayData();
        page->refreshRanksDisplayData();
        page->bindDisplayMemo();
        page->bindMultiDayPrize();
        page->setDisplayPrizeStructureForGuaranteedTT();
        page->updateButtonsStatus();
        LobbyperController::linkedMemo(std::string(parts[index]));
        // The description panel's conversion of span tags: every link it writes has an address.
        if (const auto shown = TournamentMoreInfoPanelController::MigrateMsg(std::string(parts[index]))) {
            if (shown->find("<link=\"\">") != std::string::npos) {
                fuzz::fail("a description link without an address", std::string(parts[index]));
            }
        }
        if (page->gameNumber != game) {
            fuzz::fail("the page keeps the game it was opened for", std::string(parts[index]));
        }
    }
    made.runner.frames(1);
    return 0;
}
