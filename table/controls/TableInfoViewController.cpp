// The table scene's top bar.
#include "table/controls/TableInfoViewController.h"

#include "core/Broadcasts.h"
#include "core/Format.h"
#include "core/Global.h"
#include "core/SceneNames.h"
#include "core/inc_mode.h"
#include "core/lib_pokerrule.h"
#include "core/lib_sound.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "table/scene/GameView.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"

#include <any>
#include <string>

TableInfoViewController* TableInfoViewController::tableInfoViewController = nullptr;

void TableInfoViewController::awake()
{
    keepInstanceIn(tableInfoViewController);
    onMessage(std::string(Broadcasts::kOnUpdatedBalance), [this](const std::any&) { OnUpdatedBalance(); });
}

void TableInfoViewController::OnUpdatedBalance()
{
    // FIXME: the top bar's avatar with the balance text is not built yet; the new balance is logged.
    const int64_t cash = Global::global != nullptr ? Global::global->cashAmount : 0;
    engine::log::debug("table: the top bar's balance text is not built yet (" + Format::ToDollarFormat(cash) + ")");
}

void TableInfoViewController::goLobby()
{
    if (lib_sound* sound = lib_sound::sound) {
        sound->stopSound(inc_mode::SOUND_ALL_IN_SUSPENSE_FOR_FORCED_STOP);
        sound->stopSound(inc_mode::SOUND_MYSTERY_BOUNTY_BACKGROUND);
    }
    // FIXME: the choice of the lobby view that matches the table's game is not built yet; the
    // lobby opens on the view it keeps.
    if (Global::global != nullptr) {
        Global::global->isFromGC = true;
    }
    engine().scenes().loadScene(std::string(SceneNames::kLobbyScene));
}

void TableInfoViewController::goSettings()
{
    Global* state = Global::global;
    if (state == nullptr) {
        return;
    }
    state->isSettingClicked = true;
    Tessary* root = Tessary::tessary;
    const int32_t slot = root != nullptr ? root->gameChannel : -1;
    const GameView* view = Tessary::focusedTable();
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    if (model != nullptr && lib_pokerrule::isCashGame(slot) && !lib_pokerrule::isRushPoker(slot)) {
        state->gameNumber = model->gameNumber;
        state->tableNumber = model->tableNumber;
        state->entryIndexes = engine::Json();
        state->entryIndex = -1;
        state->playType = "Cash";
    }
    engine().scenes().loadScene(std::string(SceneNames::kLobbyScene));
}

void TableInfoViewController::goGameList()
{
    // FIXME: the lobby's game list is not built yet; the request is logged.
    engine::log::info("table: the game list to add a table is not built yet");
}

void TableInfoViewController::openPopUpForCloseTable()
{
    if (Tessary::tessary != nullptr) {
        Tessary::tessary->closeTable();
    }
}

void TableInfoViewController::toggleXButton()
{
    // FIXME: the top bar's avatar and leave button are not built yet; the switch is logged.
    engine::log::debug("table: the top bar's leave button is not built yet");
}

std::string TableInfoViewController::GetStakesText(int32_t slot) const
{
    const GameView* view = Tessary::tessary != nullptr ? Tessary::tessary->viewAt(slot) : nullptr;
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    if (model == nullptr || model->sblindAmount == 0 || model->bblindAmount == 0) {
        return {};
    }
    const bool isReal = model->mode == inc_mode::REAL;
    return Format::CentFixFormat(model->sblindAmount, isReal) + " / " + Format::CentFixFormat(model->bblindAmount, isReal);
}
