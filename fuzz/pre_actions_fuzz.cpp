// The pad's readers of choices made in advance: every line is an object with a pre-actions list
// ("preActions") and a request's actions ("actions"). The list raises the pre-action boxes, a box
// is ticked, and the request is answered by the ticked box and by the all-in-or-fold box. Nothing
// throws, at most one box is ticked, and the all-in-or-fold choice stays one of its buttons.
#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzScenes.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Runners.h"
#include "platform/json/Json.h"
#include "platform/scene/Node.h"
#include "platform/time/WallClock.h"
#include "table/controls/AOFLButton.h"
#include "table/controls/PreCheckButton.h"
#include "table/controls/padViewController.h"
#include "table/scene/GameView.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"

#include <memory>
#include <string>

namespace {

using engine::Json;

// Counts the ticked boxes among kNormalPreActions only, so the all-in-or-fold choice is not part
// of the sum. A path without a box adds 0.
int tickedBoxes(const padViewController& pad)
{
    int ticked = 0;
    for (std::string_view path : padViewController::kNormalPreActions) {
        const PreCheckButton* box = pad.preCheckButton(path);
        ticked += box != nullptr && box->isChecked ? 1 : 0;
    }
    return ticked;
}

} // namespace

// The scene is built once per input and shared by its lines, so a tick or choice left by one line
// is still there when the next is read.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::quietLogs();

    engine::Engine engine(std::make_shared<engine::ManualWallClock>());
    engine::TestRunner runner(engine);
    fuzz::enterTableScene(engine, runner);
    GameView* view = Tessary::tessary != nullptr ? Tessary::tessary->viewAt(0) : nullptr;
    padViewController* pad = view != nullptr ? view->padView() : nullptr;
    // The lines below use view and pad without another check, so this one has to come first.
    if (pad == nullptr) {
        fuzz::fail("the table scene has no pad");
    }
    gameModel* table = view->model();
    table->mySeat = 0;
    table->sitState = SitState::SitIn;
    table->isParticipant = true;

    int request = 0;
    for (std::string_view line : fuzz::lines(fuzz::asText(data, size))) {
        const Json input = Json::parse(line);
        const std::string text(line);
        const Json preActions = input["preActions"];
        for (const Json& entry : preActions.items()) {
            int64_t amount = 0;
            const int32_t bits = padViewController::preActionBits(entry, amount);
            // Seven actions take bits 0 to 6, so the highest valid value is 127, with all seven
            // set; 128 would be an eighth bit.
            if (bits < 0 || bits > 127) {
                fuzz::fail("an entry's bits outside the seven actions", text);
            }
        }
        pad->setPButtons(preActions);
        // The line's length picks the box, so the same input repeats the same clicks: 20 bytes
        // give 20 % 6 = 2, the third path.
        const std::string_view chosen = padViewController::kNormalPreActions[line.size() % 6];
        // Only a box that is showing is clicked; a missing or hidden one leaves the ticks as
        // setPButtons left them.
        if (PreCheckButton* box = pad->preCheckButton(chosen); box != nullptr && box->node()->activeInHierarchy()) {
            box->onClickBtn();
        }
        if (tickedBoxes(*pad) > 1) {
            fuzz::fail("more than one pre-action box is ticked", text);
        }

        // Every line gets its own time stamp, "t1", "t2" and so on, so no two requests of an input
        // share one.
        table->playTimeStamp = "t" + std::to_string(++request);
        const Json actions = input["actions"];
        for (const Json& action : actions.items()) {
            // Read anew for each action, because the call before may have changed the tick. The
            // first action that is performed ends the request.
            const std::string checked = pad->getCheckedPreActionButton();
            if (!checked.empty() && pad->performPreAction_(action, checked)) {
                break;
            }
        }
        if (tickedBoxes(*pad) > 1) {
            fuzz::fail("more than one pre-action box is ticked after the answer", text);
        }

        const auto buttons = pad->AOFLBtns();
        // find skips a button that is not there, and the remainder keeps the key within 0 to 2.
        if (const auto found = buttons.find(static_cast<int32_t>(line.size() % 3)); found != buttons.end()) {
            found->second->runAction();
        }
        pad->setAOFLButtons(actions, 1);
        const int32_t choice = pad->getCheckedAOFLButton();
        // Besides the three button numbers 0 to 2, -1 is accepted as well.
        if (choice < -1 || choice > 2) {
            fuzz::fail("the all-in-or-fold choice is not one of its buttons", text);
        }
        pad->startDownAOFLButtons(line.size() % 2 == 0);
        // Cleared before the next line, so that one does not start with this line's performed
        // status.
        pad->setPerformedStatusFORAOFL(false);
        runner.frames(1);
    }
    return 0;
}
