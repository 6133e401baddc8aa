// The slot machine's reader of spin answers: every line is a packet handed to the panel while a
// spin is out, as a result when it carries no failure and as a failed spin when it does. Nothing
// throws, every card becomes a symbol of the reels, and the reels always come to rest.
#include "core/Global.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzScenes.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Runners.h"
#include "platform/json/Json.h"
#include "platform/scene/Node.h"
#include "tournaments/lists/SpinToGetInBuilder.h"
#include "tournaments/lists/SpinToGetInPanelController.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using engine::Json;

struct SpinScene {
    engine::Engine engine;
    engine::TestRunner runner{engine};
    SpinToGetInPanelController* panel = nullptr;

    SpinScene()
    {
        fuzz::useRepositoryWithoutNetwork(engine);
        engine::Node* root = engine.scenes().createRoot("Lobby");
        root->addComponent<Global>()->getLangInfo("eng");
        Global::global->sessionToken = "session";
        Global::global->cashAmount = 1000000;
        panel = SpinToGetInBuilder::buildPanel(root, {800, 1280});
        panel->updateSpinData(1, Json::parse(R"({"buyIn": 10000, "buyInFee": 900})"));
        panel->openPanel();
        runner.frames(1);
    }
};

SpinScene& scene()
{
    static SpinScene made;
    return made;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::quietLogs();
    SpinScene& made = scene();
    SpinToGetInPanelController* panel = made.panel;
    for (std::string_view line : fuzz::lines(fuzz::asText(data, size))) {
        const Json packet = Json::parse(line);
        int32_t rank = 0;
        int32_t suit = 0;
        for (const Json& card : packet["payload"]["result"]["cards"].items()) {
            const int32_t symbol = SpinToGetInPanelController::symbolOf(card.isString() ? card.asString() : std::string(), rank, suit);
            if (symbol < 0 || symbol >= SlotMachine::Column::kSymbolCount) {
                fuzz::fail("a card outside the reels' symbols", std::string(line));
            }
        }
        panel->closePanel(true);
        // A won seat keeps the machine shut until the player unregisters.
        panel->onSocketMessage(Json::parse(R"({"header": {"type": "UnjoinResult"}, "payload": {}})"));
        panel->openPanel();
        made.runner.advance(1);
        panel->spinStart(SpinToGetInPanelController::SpinState::Start);
        made.runner.frames(2);
        if (packet["payload"].has("failure")) {
            panel->SpinToJoinResultFailure(packet);
        } else {
            panel->onSocketMessage(packet);
        }
        made.runner.advance(SpinToGetInPanelController::kAnswerTimeoutSeconds + 8);
        const bool resting = std::all_of(panel->rows.begin(), panel->rows.end(),
            [](const SlotMachine::Column* reel) { return reel->ColumnStopped(); });
        if (!resting || panel->isSpining) {
            fuzz::fail("the reels keep turning", std::string(line));
        }
    }
    return 0;
}
