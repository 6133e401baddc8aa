// The hooks by which core reaches the table scene.
#include "table/scene/TableCoreHooks.h"

#include "core/CoreHooks.h"
#include "platform/log/Log.h"
#include "session/GamesApiConnect.h"
#include "table/controls/TableInfoViewController.h"
#include "table/scene/CtrUI.h"
#include "table/scene/GameView.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"
#include "table/scene/tournamentModel.h"

#include <optional>
#include <string>

namespace {

// Fills the core hooks with functions that look up the table scene's singletons at each call
// instead of keeping pointers. They can therefore be installed before a table scene exists, and
// they go on working when one is replaced. Without a scene the queries answer null, zero, false or
// no value, and the actions do nothing beyond logging in two cases.
GameView* viewAt(int32_t channel)
{
    return Tessary::tessary != nullptr ? Tessary::tessary->viewAt(channel) : nullptr;
}

} // namespace

void TableCoreHooks::install(engine::Engine& engine)
{
    CoreHooks& hooks = CoreHooks::of(engine);
    hooks.tableFacts = [](int32_t channel) -> TableFacts* {
        GameView* view = viewAt(channel);
        return view != nullptr ? view->model() : nullptr;
    };
    hooks.tournamentFacts = [](int32_t channel) -> TournamentFacts* {
        GameView* view = viewAt(channel);
        return view != nullptr ? view->tournament() : nullptr;
    };
    // Counts registry entries, while hasTable asks for a view, so the two can differ for a slot
    // that has only one of them.
    hooks.openTableCount = [] {
        return Tessary::tessary != nullptr ? static_cast<int32_t>(Tessary::tessary->channelList.size()) : 0;
    };
    hooks.hasTable = [](int32_t channel) { return viewAt(channel) != nullptr; };
    hooks.focusedTable = []() -> std::optional<int32_t> {
        if (Tessary::tessary == nullptr) {
            return std::nullopt;
        }
        // During a camera move this is still the slot being left, since Tessary changes
        // gameChannel only when the move ends.
        return Tessary::tessary->gameChannel;
    };
    // False tells the caller that no table controller was there to take the request.
    hooks.leaveChannel = [](int32_t channel) {
        if (CtrUI::ctrUI == nullptr) {
            return false;
        }
        CtrUI::ctrUI->leaveChannel(channel, true);
        return true;
    };
    hooks.leaveAllTables = [] {
        if (CtrUI::ctrUI != nullptr) {
            CtrUI::ctrUI->leaveAllChannel();
        }
    };
    // Without a session the leave message is logged and dropped, not queued for later.
    hooks.sendLeave = [](int32_t channel) {
        if (GamesApiConnect::gamesApiConnect == nullptr) {
            engine::log::error("closeWindow: no game-server session to leave slot " + std::to_string(channel));
            return;
        }
        GamesApiConnect::gamesApiConnect->sendMessage_Leave(channel);
    };
    hooks.goLobby = [] {
        if (TableInfoViewController::tableInfoViewController == nullptr) {
            engine::log::error("closeWindow: no top bar to return to the lobby");
            return;
        }
        TableInfoViewController::tableInfoViewController->goLobby();
    };
}
