// The system packets of one table: notices, errors, kick-outs and the end of a game.
#include "packets/GamesApiSys.h"

#include "core/Global.h"
#include "core/TextReplace.h"
#include "core/inc_mode.h"
#include "core/lib_path.h"
#include "core/lib_pokerrule.h"
#include "platform/log/Log.h"
#include "packets/TablePacketParts.h"
#include "popups/CommonUiBubblePopup.h"
#include "session/GamesApi.h"
#include "table/scene/gameModel.h"
#include "table/scene/tournamentModel.h"
#include "session/TableRoutes.h"
#include "core/PacketFields.h"

// The shared instance is null until awake has registered it.
GamesApiSys* GamesApiSys::gamesApiSys = nullptr;

void GamesApiSys::awake()
{
    keepInstanceIn(gamesApiSys);
}

const TableRoutes& GamesApiSys::routes()
{
    // The table is built on the first call and reused afterwards. TableDeletion is the one row
    // whose handler takes a TableTurn and so waits its place in the queue; the others receive the
    // slot on arrival.
    static const TableRoutes routes = TableRoutes::of(gamesApiSys, {
        {"GameCancellation", &GamesApiSys::receiveMessage_GameCancellation},
        {"GameCompletion", &GamesApiSys::receiveMessage_GameCompletion},
        {"KickOut", &GamesApiSys::receiveMessage_KickOut},
        {"Notification", &GamesApiSys::ReceiveMessage_SystemWideMessage},
        {"Error", &GamesApiSys::ReceiveMessage_Error},
        {"TableDeletion", &GamesApiSys::ReceiveMessage_TableDeletion},
    });
    return routes;
}

using namespace tablepacket;

namespace {

// A one-button box on the table whose button leaves the table; `key` tags the box while it shows.
void openLeavingBox(int32_t slot, std::string_view text, std::string_view key = {})
{
    if (CommonUiPopup* box = messageBoxOf(slot)) {
        box->openPopUpWithOneButton(commonMessage(text), inc_mode::ONE_WINDOWCLOSE);
        // The tag is written after the box has opened. An omitted key writes an empty tag, which
        // also removes one left by an earlier notice.
        box->mlKey = std::string(key);
    } else {
        engine::log::warn("table system: no table at slot " + std::to_string(slot) + " for " + std::string(text));
    }
}

bool isTournamentCategory(const gameModel& model)
{
    return model.category == inc_mode::CATEGORY_SITNGO || model.category == inc_mode::CATEGORY_SCHEDULED;
}

} // namespace

void GamesApiSys::receiveMessage_GameCancellation(int32_t slot)
{
    GameView* view = viewOf(slot);
    gameModel* model = view != nullptr ? view->model() : nullptr;
    CommonUiPopup* box = view != nullptr ? view->messagePopup() : nullptr;
    // Only sit-and-go and scheduled tables show the cancellation; elsewhere the packet has no
    // effect.
    if (model == nullptr || box == nullptr || !isTournamentCategory(*model)) {
        return;
    }
    // The callback captures the slot number and no table pointer, because the button may be
    // pressed long after this call has returned.
    box->openPopUpWithOneButton(commonMessage(kCrashKey), inc_mode::ONE_CALLBACK, [slot]() { lib_path::closeWindow(slot); });
    // The key lets a table deletion that follows leave this notice in place.
    box->mlKey = std::string(kCrashKey);
}

void GamesApiSys::receiveMessage_GameCompletion(int32_t slot)
{
    GameView* view = viewOf(slot);
    if (gameModel* model = view != nullptr ? view->model() : nullptr) {
        model->tableStateType = "Completed";
    }
}

void GamesApiSys::receiveMessage_KickOut(int32_t slot, const engine::Json& payload)
{
    // This reason returns before anything is cleared, so the session and the table stay as they
    // are.
    if (payload["reason"].isString() && payload["reason"].asString() == "InvalidreCaptcha") {
        return;
    }
    // A kick-out ends the session and not just this table: the restrictions and both tokens live
    // in the state shared by all slots. The notice is opened even when that state does not exist.
    if (Global* state = Global::global) {
        state->playerRestrictions = engine::Json();
        state->sessionToken.clear();
        state->internalToken.clear();
    }
    openLeavingBox(slot, "GC-notice-adminout");
}

void GamesApiSys::ReceiveMessage_SystemWideMessage(int32_t slot, const engine::Json& payload)
{
    const engine::Json text = payload["content"]["text"];
    auto* bubble = CommonUi::ofChannel<CommonUiBubblePopup>(slot);
    if (!text.isString() || bubble == nullptr) {
        engine::log::warn("table notice: a notice without text or without a table at slot " + std::to_string(slot)
            + " was dropped");
        return;
    }
    // The notice keeps the escapes of its printed form; the bubble turns its escaped line breaks
    // into line breaks and drops every double quote.
    const std::string shown = TextReplace::replaceAll(text.dump(), "\\\"", "\"");
    // A text of Say "hi" dumps as "Say \"hi\"" and is handed over as "Say "hi"". Without the
    // replacement, the backslashes would be left standing once the bubble has dropped the quotes.
    // A notice without a usable duration shows for kDefaultNoticeSeconds.
    bubble->SetAlertMsg(true, shown, PacketFields::intOr(payload["duration"], kDefaultNoticeSeconds), "");
}

void GamesApiSys::ReceiveMessage_Error(int32_t slot, const engine::Json& payload)
{
    const bool hasReason = payload.has("reason");
    const bool hasContext = payload.has("context");
    // The refused hand-finished reply only means the next hand is not ready yet.
    const bool isHandFinishedReply = hasContext && payload["context"].isString()
        && payload["context"].asString() == GamesApi::kReadyForNextHand;
    // An error with neither field has nothing to report. The hand-finished context is ignored even
    // when a reason comes with it.
    if ((!hasReason && !hasContext) || isHandFinishedReply) {
        return;
    }
    if (GamesApi::gamesApi != nullptr) {
        GamesApi::gamesApi->receiveMessage_callback_failure(payload, slot);
    }
}

void GamesApiSys::ReceiveMessage_TableDeletion(TableTurn turn, const engine::Json& payload)
{
    // Every way out of here returns with the turn, so the table's queue goes on also when the
    // deletion shows nothing.
    gameModel* model = turn.model();
    tournamentModel* tournament = turn.tournament();
    if (model == nullptr) {
        return;
    }
    // A missing reason, or one that is not text, becomes an empty string; it matches none of the
    // special cases below and leads to the general notice.
    const std::string reason = payload["reason"].isString() ? payload["reason"].asString() : std::string();
    if (tournament != nullptr && tournament->isSplitGame && tournament->isJackpot) {
        return;
    }
    // At a fast-fold table being moved by balancing is not an end of play, so no notice appears.
    // At tables of other categories the same reason goes on to the general one.
    if (model->category == inc_mode::CATEGORY_RUSH && reason == "TableBalancing") {
        return;
    }
    if (const CommonUiPopup* shared = CommonUiPopup::popup;
        shared != nullptr && (shared->mlKey == kCrashKey || shared->mlKey == kFleetorSatelliteWinKey)) {
        return;
    }
    std::string_view message = kTableRemovedKey;
    // Only a cancelled tournament changes the wording. Other categories keep the general text and
    // tag the shared popup, provided one exists.
    if (isTournamentCategory(*model)) {
        if (reason == "GameCancellation") {
            message = "GC-notice-removetable";
        }
    } else if (CommonUiPopup::popup != nullptr) {
        CommonUiPopup::popup->mlKey = std::string(kTableRemovedKey);
    }
    if (CommonUiPopup* box = turn.view() != nullptr ? turn.view()->messagePopup() : nullptr) {
        // The tag is read before the box opens and put back afterwards, so opening the notice does
        // not change which tag the box carries. Reading it after the opening call would lose that
        // guarantee.
        const std::string key = box->mlKey;
        box->openPopUpWithOneButton(commonMessage(message), inc_mode::ONE_WINDOWCLOSE);
        box->mlKey = key;
    }
}
