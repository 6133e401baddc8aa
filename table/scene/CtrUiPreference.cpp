// The table's display of amounts and the player's preference document.
#include "table/scene/CtrUiPreference.h"

#include "core/Format.h"
#include "core/FormatError.h"
#include "core/Global.h"
#include "core/lib_pokerrule.h"
#include "platform/log/Log.h"
#include "table/scene/CtrUI.h"
#include "table/scene/GameView.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"

#include <string>

// Carries the money or big-blind choice between the preference document and the game models of the
// tables. updatePreference goes from the document to one table, updateBBPreference writes to the
// document only, and applyBBToAllGC changes the tables only, so a new choice needs the last two
// together. A change to a model is followed by a redraw through CtrUI. The all-in question only
// reads.
CtrUiPreference* CtrUiPreference::ctrUiPreference = nullptr;

namespace {

constexpr std::string_view kKey = "amount-in-x-bb";

void rerender(int32_t slot)
{
    if (CtrUI::ctrUI != nullptr) {
        CtrUI::ctrUI->setAllAmountWithShowChipsModel(slot);
    }
}

} // namespace

void CtrUiPreference::awake()
{
    keepInstanceIn(ctrUiPreference);
}

void CtrUiPreference::updatePreference(int32_t slot)
{
    GameView* view = slot >= 0 && Tessary::tessary != nullptr ? Tessary::tessary->viewAt(slot) : nullptr;
    gameModel* model = view != nullptr ? view->model() : nullptr;
    if (model == nullptr) {
        return;
    }
    const engine::Json options = Global::global != nullptr ? Global::global->preference["general"]["game-options"]
                                                           : engine::Json();
    if (!options.has(kKey)) {
        // The assigned flag stays unset here, which is what lets a later call pick the key up once
        // the document has it.
        model->isShowChipsBB = false;
        rerender(slot);
        return;
    }
    // With the flag set, a call only redraws. A choice made through applyBBToAllGC therefore
    // survives later calls while the document has the key.
    if (!model->isAssignedByPreferenceForIsShowChipsBB) {
        try {
            model->isShowChipsBB = Format::ToBool(options[kKey]);
        } catch (const FormatError& error) {
            engine::log::warn("table: the big-blind display preference is not a boolean: " + std::string(error.what()));
            // An unreadable value falls back to money and still counts as assigned, so the next
            // call does not parse it and warn again.
            model->isShowChipsBB = false;
        }
        model->isAssignedByPreferenceForIsShowChipsBB = true;
    }
    rerender(slot);
}

void CtrUiPreference::updateBBPreference(bool isShowChipsBB)
{
    if (Global::global == nullptr) {
        return;
    }
    engine::Json general = Global::global->preference["general"];
    if (!general.has("game-options")) {
        return;
    }
    // The value is set on this copy and nothing is assigned back to the global preference, so the
    // method relies on Json copies sharing their contents.
    engine::Json options = general["game-options"];
    if (options.isObject()) {
        options.set(kKey, isShowChipsBB);
    }
}

void CtrUiPreference::applyBBToAllGC(bool isShowChipsBB)
{
    if (Tessary::tessary == nullptr) {
        return;
    }
    for (int32_t slot = 0; slot < Tessary::kSlotCount; ++slot) {
        GameView* view = Tessary::tessary->viewAt(slot);
        gameModel* model = view != nullptr ? view->model() : nullptr;
        if (model != nullptr) {
            model->isShowChipsBB = isShowChipsBB;
            rerender(slot);
        }
    }
}

bool CtrUiPreference::IsAllInExperience(int32_t slot) const
{
    const GameView* view = Tessary::tessary != nullptr ? Tessary::tessary->viewAt(slot) : nullptr;
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    if (model == nullptr || lib_pokerrule::is7Card(model->gameType) || model->limitType == "fixed") {
        return false;
    }
    const engine::Json choice = Global::global != nullptr
        ? Global::global->preference["general"]["game-options"]["allin-experience"]
        : engine::Json();
    // Only a real boolean can switch the animations off: a text "false" is not a boolean and gives
    // true, just as a missing key does.
    return choice.isBool() ? choice.asBool() : true;
}
