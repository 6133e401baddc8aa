// The action requests, action results and pre-actions of one table.
#include "packets/GamesApiSelection.h"

#include "core/PacketFields.h"
#include "core/lib_pokerrule.h"
#include "server/CtrLog.h"
#include "session/GamesApiConnect.h"
#include "session/TableRoutes.h"
#include "table/scene/GameView.h"
#include "table/scene/MultiTable.h"
#include "table/scene/MultiTableBarView.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"
#include "table/scene/tournamentModel.h"
#include "table/seats/PlayView.h"

#include <algorithm>
#include <stdexcept>
#include <string>

GamesApiSelection* GamesApiSelection::gamesApiSelection = nullptr;

namespace {

GameView* tableAt(int32_t slot)
{
    return Tessary::tessary != nullptr ? Tessary::tessary->viewAt(slot) : nullptr;
}

// A time-out asking for the time bank was sent and its request has not come yet.
bool isTimeBankAsked(const gameModel& model)
{
    return model.timebankTrigger["reqSelection"].asBool() && model.timebankTrigger["sendTimeout"].asBool();
}

} // namespace

void GamesApiSelection::awake()
{
    keepInstanceIn(gamesApiSelection);
}

const TableRoutes& GamesApiSelection::routes()
{
    static const TableRoutes routes = TableRoutes::of(gamesApiSelection, {
        {"RequestSelection", &GamesApiSelection::receiveMessage_RequestSelection},
        {"SelectionResult", &GamesApiSelection::receiveMessage_SelectionResult},
        {"PreActions", &GamesApiSelection::receiveMessage_PreActions},
    });
    return routes;
}

// FIXME: of an action request only the time-bank hand-shake, the player's turn timer and the
// game buttons are built; the run-it-twice, play-it-safe and show-cards questions and the
// all-in-or-fold box are not built yet. The action results and pre-actions change nothing yet.
// Each queued packet hands the turn back at once.

void GamesApiSelection::receiveMessage_RequestSelection(TableTurn turn, const engine::Json& payload)
{
    const int32_t slot = turn.slot();
    gameModel* model = turn.model();
    if (model != nullptr) {
        model->isDrawByeShowCards = false;
        engine::Json& trigger = model->timebankTrigger;
        const bool useTimeBank = PacketFields::boolOr(payload["useTimeBank"], false);
        if (!useTimeBank) {
            trigger.set("sendTimeout", false);
            trigger.remove("pendingAction");
        }
        if (isTimeBankAsked(*model) && trigger.has("pendingAction")) {
            // The action the player chose while the time bank was asked for answers this request.
            engine::Json pending = trigger["pendingAction"];
            pending.set("timestamp", PacketFields::textOf(payload["timestamp"]));
            GamesApiConnect::sendForTable(slot, "Selection", pending);
            trigger.set("reqSelection", false);
            trigger.set("sendTimeout", false);
            trigger.remove("pendingAction");
        } else {
            model->currentSeat = model->mySeat;
            trigger.set("reqSelection", true);
            trigger.set("sendTimeout", false);
            trigger.remove("pendingAction");
            model->lastReqTimeBank = useTimeBank;
            const int32_t timeout = PacketFields::intOr(payload["timeout"], 0);
            if (useTimeBank) {
                model->timeBankTime = timeout;
                model->usingTimeBank = true;
            } else {
                model->isRequestSelectionIng = true;
                if (PlayView* seats = turn.seats()) {
                    seats->runTimerAnimation(model->mySeat, std::max(timeout, 1), "");
                }
                const int32_t timeBank = PacketFields::intOr(payload["timeBank"], 0);
                model->timeBankTime = timeBank >= 1 ? timeBank : 0;
            }
            if (Tessary::tessary->multiTableBarView != nullptr) {
                Tessary::tessary->multiTableBarView->setCurrentSeat(slot);
            }
            model->isPerformedPreAction = false;
            // A time-bank request keeps the buttons that are still up.
            if (GameView* view = turn.view()) {
                for (const std::string& failure : view->layOutGameButtons(payload, useTimeBank)) {
                    if (CtrLog::ctr != nullptr) {
                        CtrLog::ctr->requestErrorLogToServer(slot, kSetGButtonsFailure,
                            "setGButtons Exception: " + CtrLog::formatExceptionDetails(std::runtime_error(failure)));
                    }
                }
            }
        }
    }
}

void GamesApiSelection::receiveMessage_SelectionResult(TableTurn turn, const engine::Json& payload)
{
    // FIXME: only the seat shows the action yet; the table's amounts, the player's own pad and
    // sit state, dead chips and the survivor-satellite discard are not built.
    const int32_t seat = PacketFields::intOr(payload["seat"], -1);
    const engine::Json action = payload["action"];
    const std::string flag = PacketFields::textOf(action["flag"]);
    if (PlayView* seats = turn.seats(); seats != nullptr && seat >= 0 && !flag.empty()) {
        if (payload["capChip"].isNumber()) {
            seats->setPlayerCapChip(seat, PacketFields::longOr(payload["capChip"], -1));
        }
        seats->setPlayerAction(seat, flag, PacketFields::longOr(action["chip"], 0), PacketFields::longOr(payload["playerChip"], -1), false);
    }
    turn.handBack();
}

void GamesApiSelection::receiveMessage_PreActions(TableTurn /*turn*/, const engine::Json& /*payload*/)
{
}

void GamesApiSelection::sendMessage_Selection(
    int32_t slot, const std::string& actionFlag, int64_t chip, const std::string& /*playEffectType*/, bool byPreCheckReq)
{
    GameView* view = tableAt(slot);
    gameModel* model = view != nullptr ? view->model() : nullptr;
    if (model == nullptr) {
        return;
    }
    engine::Json action = engine::Json::object();
    action.set("flag", actionFlag);
    if (chip > 0) {
        const tournamentModel* tournament = view->tournament();
        const bool isWholeChips = (tournament != nullptr && tournament->isFleetorSatellite)
            || (!lib_pokerrule::isCashCategory(model->category) && !lib_pokerrule::isOstrelAndAllowedDigit(slot));
        action.set("chip", isWholeChips ? chip / 100 * 100 : chip);
    }
    engine::Json payload = engine::Json::object();
    payload.set("action", action);
    payload.set("timestamp", model->playTimeStamp);
    if (byPreCheckReq) {
        payload.set("usedPreAction", true);
    }
    if (isTimeBankAsked(*model)) {
        model->timebankTrigger.set("pendingAction", payload);
        return;
    }
    if (model->sendTimeStap == model->playTimeStamp) {
        return;
    }
    if (actionFlag != "ShowCards") {
        model->sendSelection = true;
        model->sendSelectionActionFlag = actionFlag;
    }
    model->isRequestSelectionIng = false;
    model->currentSelection = actionFlag;
    GamesApiConnect::sendForTable(slot, "Selection", payload);
    model->sendTimeStap = model->playTimeStamp;
}

void GamesApiSelection::sendMessage_GiveUpPlayNow(int32_t slot, bool isSendTimeStamp, bool byPreCheckReq)
{
    GameView* view = tableAt(slot);
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    if (model == nullptr) {
        return;
    }
    engine::Json payload = engine::Json::object();
    payload.set("sitOutNextHand", view->isBookTicked("SitOutNextHand"));
    payload.set("sitOutNextBigBlind", view->isBookTicked("SitOutNextBB"));
    if (isSendTimeStamp) {
        payload.set("timestamp", model->playTimeStamp);
    }
    if (byPreCheckReq) {
        payload.set("usedPreAction", true);
    }
    GamesApiConnect::sendForTable(slot, "GiveUpPlayNow", payload);
}

void GamesApiSelection::sendMessage_SelectionTimeout(int32_t slot, bool useTimeBank)
{
    GameView* view = tableAt(slot);
    gameModel* model = view != nullptr ? view->model() : nullptr;
    if (model == nullptr) {
        return;
    }
    model->currentSelection.clear();
    if (!useTimeBank && model->isCheckAutoSend) {
        sendMessage_Selection(slot, "Check", -1, "", false);
        return;
    }
    model->isTimeOut = true;
    engine::Json payload = engine::Json::object();
    payload.set("useTimeBank", useTimeBank);
    payload.set("timestamp", model->playTimeStamp);
    GamesApiConnect::sendForTable(slot, "SelectionTimeout", payload);
    model->sendTimeStap = model->playTimeStamp;
    if (useTimeBank) {
        model->timebankTrigger.set("sendTimeout", true);
    } else if (Tessary::tessary != nullptr && Tessary::tessary->multiTableBarView != nullptr) {
        Tessary::tessary->multiTableBarView->updateGameStatus(slot, MultiTable::kTurnOff, -1);
    }
}
