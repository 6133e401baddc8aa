// The table snapshot and its view rebuild: each line of the input is a "TableState" payload,
// handed in turn to a table of each kind (cash, fast-fold, scheduled tournament and a
// survivor satellite sit-and-go at the jackpot skin); frames run after each so the seat moves,
// the pause and the queue's turn play out. The table's turn must always have come back afterwards.
#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzScenes.h"
#include "core/Global.h"
#include "core/inc_mode.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Runners.h"
#include "platform/json/Json.h"
#include "platform/time/WallClock.h"
#include "session/MessageController.h"
#include "table/scene/GameView.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"
#include "table/scene/tournamentModel.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace {

using engine::Json;

GameView* table()
{
    return Tessary::tessary != nullptr ? Tessary::tessary->viewAt(0) : nullptr;
}

void dressAs(std::string_view category, bool isSpecial)
{
    GameView* view = table();
    if (view == nullptr || view->model() == nullptr || view->tournament() == nullptr) {
        fuzz::fail("the table view is gone");
    }
    view->model()->category = std::string(category);
    tournamentModel* tournament = view->tournament();
    tournament->isSurvivorSates = isSpecial;
    tournament->isJackpot = isSpecial;
    tournament->isFleetorSatellite = isSpecial && category == inc_mode::CATEGORY_RUSH;
    tournament->isMysteryBounty = isSpecial;
    tournament->isPKO = isSpecial;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::quietLogs();

    engine::Engine engine(std::make_shared<engine::ManualWallClock>());
    engine::TestRunner runner(engine);
    fuzz::enterTableScene(engine, runner);
    Global::global->preference = Json::parse(R"({"general":{"game-options":{"show-animations":true,
        "hole-card-sorting":true,"show-rabbit-cam":true,"use-final-table":true}}})");
    constexpr std::array<std::string_view, 4> kinds = {
        inc_mode::CATEGORY_CASH, inc_mode::CATEGORY_RUSH, inc_mode::CATEGORY_SCHEDULED, inc_mode::CATEGORY_SITNGO};
    for (std::string_view line : fuzz::lines(fuzz::asText(data, size))) {
        const Json payload = Json::parse(line);
        for (std::size_t kind = 0; kind < kinds.size(); ++kind) {
            if (MessageController::messageManager == nullptr || table() == nullptr) {
                fuzz::fail("the table scene is gone");
            }
            dressAs(kinds[kind], kind == 3);
            Json envelope = Json::object();
            Json header = Json::object();
            header.set("type", "TableState");
            header.set("channel", 5);
            envelope.set("header", header);
            envelope.set("payload", payload);
            MessageController::messageManager->callbackMessage(envelope.dump());
            // Seats slide out and in (a second each) and the snapshot holds the table a moment.
            runner.advance(3.0);
            if (table() != nullptr && (table()->delayQueue.currentTurn() != 0 || !table()->delayQueue.switchOn)) {
                fuzz::fail("a table snapshot kept its table's queue", line);
            }
        }
    }
    engine.scenes().destroyAll();
    return 0;
}
