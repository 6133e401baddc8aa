// The table packet dispatcher with the delayed packet queue: each line of the input is a packet
// text as the bridge hands it over, dispatched into a table scene with the handlers as they
// stand; frames run between packets so queued turns, delays and routines play out.
#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzScenes.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Runners.h"
#include "platform/time/WallClock.h"
#include "session/MessageController.h"

#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::quietLogs();

    engine::Engine engine(std::make_shared<engine::ManualWallClock>());
    engine::TestRunner runner(engine);
    fuzz::enterTableScene(engine, runner);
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
