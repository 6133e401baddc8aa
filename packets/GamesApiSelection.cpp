// The action requests of one table and the player's answers to them.
#include "packets/GamesApiSelection.h"

#include "core/Global.h"
#include "core/PacketFields.h"
#include "core/lib_pokerrule.h"
#include "packets/TablePacketParts.h"
#include "platform/engine/Engine.h"
#include "platform/time/WallClock.h"
#include "popups/CommonUiBuyInPopup.h"
#include "server/CtrLog.h"
#include "session/GamesApiConnect.h"
#include "session/TableRoutes.h"
#include "table/controls/BookView.h"
#include "table/controls/PlayItSafeView.h"
#include "table/controls/padViewController.h"
#include "table/scene/BoardCardLayer.h"
#include "table/scene/MultiTable.h"
#include "table/scene/MultiTableBarView.h"
#include "table/scene/gameModel.h"
#include "table/scene/tournamentModel.h"
#include "table/seats/PlayView.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

// Handles the server's requests for an action at a table and sends the answers. A request is first
// tried against the player's standing preferences, then against an action kept while the time bank
// was asked for; if neither settles it, the pad and the timers are set up. Answers carry
// playTimeStamp, and the selection senders compare it with sendTimeStap so that one request is not
// answered twice. The model's timebankTrigger links both directions: it records an open request, a
// time-out sent for the time bank and the action waiting for it.
GamesApiSelection* GamesApiSelection::gamesApiSelection = nullptr;

namespace {

MultiTableBarView* multiTableBar()
{
    return Tessary::tessary != nullptr ? Tessary::tessary->multiTableBarView : nullptr;
}

// A time-out asking for the time bank was sent and its request has not come yet.
bool isTimeBankAsked(const gameModel& model)
{
    // Both flags are needed. armPad sets reqSelection and clears sendTimeout;
    // sendMessage_SelectionTimeout then sets sendTimeout when it asks for the time bank.
    return model.timebankTrigger["reqSelection"].asBool() && model.timebankTrigger["sendTimeout"].asBool();
}

std::string flagOf(const engine::Json& action)
{
    return PacketFields::textOf(action["flag"]);
}

bool hasFlag(const engine::Json& actions, std::initializer_list<std::string_view> flags)
{
    // One match is enough: asking for RaiseTo, Bet or Call is true for a list that offers just
    // Call. Anything but an array matches nothing.
    if (!actions.isArray()) {
        return false;
    }
    for (const engine::Json& action : actions.items()) {
        const std::string flag = flagOf(action);
        if (std::find(flags.begin(), flags.end(), flag) != flags.end()) {
            return true;
        }
    }
    return false;
}

// The all-in-or-fold box serves the next-phase accounts at all-in-or-fold tables.
bool isAOFLBoxTable(int32_t slot)
{
    return Global::global != nullptr && Global::global->isNextPahseAccount() && lib_pokerrule::isAllinOrFold(slot);
}

void turnOffInBar(int32_t slot)
{
    if (MultiTableBarView* bar = multiTableBar()) {
        bar->updateGameStatus(slot, MultiTable::kTurnOff, -1);
    }
}

} // namespace

void GamesApiSelection::awake()
{
    keepInstanceIn(gamesApiSelection);
}

const TableRoutes& GamesApiSelection::routes()
{
    // Built on the first call and reused by later ones.
    static const TableRoutes routes = TableRoutes::of(gamesApiSelection, {
        {"RequestSelection", &GamesApiSelection::receiveMessage_RequestSelection},
        {"SelectionResult", &GamesApiSelection::receiveMessage_SelectionResult},
        {"PreActions", &GamesApiSelection::receiveMessage_PreActions},
    });
    return routes;
}

// A request never waits for an animation: its turn goes back when the handler returns.
void GamesApiSelection::receiveMessage_RequestSelection(TableTurn turn, const engine::Json& payload)
{
    const int32_t slot = turn.slot();
    gameModel* model = turn.model();
    if (model == nullptr) {
        return;
    }
    reportLateRequest(slot, payload);
    // Reset for every request; answerForThePlayer sets it again for a ShowCards request that has
    // the DrawByeShowCard attribute.
    model->isDrawByeShowCards = false;
    bool isTakenByAOFL = false;
    // True means the pad is not needed for this request. On false, isTakenByAOFL may have been set
    // and tells armPad to leave the usual buttons alone.
    if (answerForThePlayer(turn, payload, isTakenByAOFL)) {
        return;
    }

    engine::Json& trigger = model->timebankTrigger;
    const bool useTimeBank = PacketFields::boolOr(payload["useTimeBank"], false);
    // A request without the time bank is a new decision, so an action kept for the time bank must
    // not answer it.
    if (!useTimeBank) {
        trigger.set("sendTimeout", false);
        trigger.remove("pendingAction");
    }
    if (isTimeBankAsked(*model) && trigger.has("pendingAction")) {
        // The action the player chose while the time bank was asked for answers this request,
        // which shows nothing more; the request counts as answered, so a late press sends nothing.
        const std::string timestamp = PacketFields::textOf(payload["timestamp"]);
        engine::Json pending = trigger["pendingAction"];
        // The kept action still has the timestamp of the request it was chosen for. Kept under A
        // and released by request B, it is sent with B, and B is stored as the sent timestamp.
        pending.set("timestamp", timestamp);
        GamesApiConnect::sendForTable(slot, "Selection", pending);
        model->sendTimeStap = timestamp;
        trigger.set("reqSelection", false);
        trigger.set("sendTimeout", false);
        trigger.remove("pendingAction");
        return;
    }
    armPad(turn, payload, isTakenByAOFL);
}

// Reports and nothing else: a late request is still handled normally. Both times must be in the
// payload.
void GamesApiSelection::reportLateRequest(int32_t slot, const engine::Json& payload)
{
    if (!payload.has("requestSelectionReceivedTime") || !payload.has("requestSelectionEnqueueTime")) {
        return;
    }
    const int64_t received = PacketFields::longOr(payload["requestSelectionReceivedTime"], 0);
    const int64_t enqueued = PacketFields::longOr(payload["requestSelectionEnqueueTime"], 0);
    const int64_t now = engine().wallClock().nowUtcMillis();
    int64_t gap = 0;
    // The received time comes from the packet, so the subtraction is checked for overflow.
    // Received at 1000 and handled at 4500, the gap is 3500; a gap equal to the limit is not
    // reported, nor is a negative one after the clock was set back.
    if (__builtin_sub_overflow(now, received, &gap) || gap <= kLateRequestMillis || CtrLog::ctr == nullptr) {
        return;
    }
    CtrLog::ctr->requestErrorLogToServer(slot, CtrLog::kSelectionDequeuedLate,
        "RequestSelection Packet Dequeued Too Late. Received Time : " + std::to_string(received) + ", Enqueue Time : "
            + std::to_string(enqueued) + ", Dequeue Time : " + std::to_string(now) + ". Time Gap : " + std::to_string(gap));
}

// Picks its branch mainly by the flag of the first action. It uses turn.model() without a test, so
// the caller must have checked it, and the same holds for armPad.
bool GamesApiSelection::answerForThePlayer(TableTurn& turn, const engine::Json& payload, bool& isTakenByAOFL)
{
    const int32_t slot = turn.slot();
    gameModel& model = *turn.model();
    const engine::Json actions = payload["actions"];
    // A missing or empty list gives an empty flag, which matches none of the flag branches below.
    const std::string first = actions.isArray() && actions.size() > 0 ? flagOf(actions[0]) : std::string();
    const engine::Json preference = Global::global != nullptr ? Global::global->preference : engine::Json();

    if (first == "RunItOnce" || first == "RunItTwice") {
        // Seven-card and fixed-limit games are dealt once whatever the book says.
        const GameView* view = turn.view();
        const bool isOnce = lib_pokerrule::is7Card(model.gameType) || model.limitType == "fixed"
            || view == nullptr || !view->isBookTicked(BookView::kRunItTwice);
        // Send is used for the automatic answers because the request is already here; with Wait, a
        // time bank still marked as asked would store the answer instead of sending it.
        sendSelection(slot, isOnce ? "RunItOnce" : "RunItTwice", -1, false, WhileTimeBankAsked::Send);
        return true;
    }

    if (first == "PlayItSafe" || first == "NoPlayItSafe") {
        const engine::Json playItSafe = preference["playItSafe"];
        const std::string suggestion = playItSafe.isObject() ? PacketFields::textOf(playItSafe["suggestion"]) : "";
        if (suggestion == "always") {
            // Stays 0 if the list has no PlayItSafe action, and sendSelection then leaves the chip
            // field out.
            int64_t chip = 0;
            for (const engine::Json& action : actions.items()) {
                if (flagOf(action) == "PlayItSafe") {
                    chip = PacketFields::longOr(action["chip"], 0);
                    break;
                }
            }
            sendSelection(slot, "PlayItSafe", chip, false, WhileTimeBankAsked::Send);
        } else if (suggestion == "never") {
            sendSelection(slot, "NoPlayItSafe", -1, false, WhileTimeBankAsked::Send);
        } else if (padViewController* pad = turn.pad(); pad != nullptr && pad->playItSafeLayer() != nullptr) {
            pad->playItSafeLayer()->showPlayItSafeIt(actions, PacketFields::intOr(payload["timeout"], 0));
        }
        // True even when the choice is left to the player, since the play-it-safe layer takes the
        // answer and the ordinary buttons must stay out of it.
        return true;
    }

    if (first == "ShowCards") {
        if (!PacketFields::boolOr(payload["attributes"]["DrawByeShowCard"], false)) {
            return false;
        }
        if (isAOFLBoxTable(slot)) {
            if (padViewController* pad = turn.pad()) {
                pad->startDownAOFLButtons(true);
                pad->setPerformedStatusFORAOFL(true);
            }
        }
        model.isDrawByeShowCards = true;
        const engine::Json options = preference["general"]["game-options"];
        // Both options have to be present. A preference that holds just one of them leaves the
        // decision to the player, even if that one is true.
        if (!options.has("never-show-my-winning-hand") || !options.has("never-show-i-fold")) {
            return false;
        }
        const PlayView* seats = turn.seats();
        const PlayerArea* mine = seats != nullptr && model.mySeat >= 0 ? seats->player(model.mySeat) : nullptr;
        // The fold option applies to a seat whose action is Fold in a round other than Showdown.
        // In every other case, a missing seat included, the winning-hand option decides.
        const bool hasFolded = mine != nullptr && mine->model_action == "Fold" && model.round != "Showdown";
        if (!PacketFields::boolOr(options[hasFolded ? "never-show-i-fold" : "never-show-my-winning-hand"], false)) {
            return false;
        }
        sendSelection(slot, "NoShowCards", -1, false, WhileTimeBankAsked::Send);
        return true;
    }

    if (lib_pokerrule::isAllinOrFold(slot)) {
        // The box needs both a fold and a way into the pot. A list with Fold alone, or Call alone,
        // goes to the ordinary buttons.
        if (isAOFLBoxTable(slot) && hasFlag(actions, {"Fold"}) && hasFlag(actions, {"RaiseTo", "Bet", "Call"})) {
            if (padViewController* pad = turn.pad()) {
                pad->setAOFLButtons(actions, -1);
            }
            isTakenByAOFL = true;
        }
    } else if (first == "Discard") {
        // Prepares the seats for choosing a card, then falls through to false, so the pad and the
        // timer are still set up.
        if (PlayView* seats = turn.seats()) {
            seats->initDumpCardForSurvivalSats();
        }
    }
    return false;
}

// Opens the request to the player. The trigger is set before the buttons and the timer starts
// after them; when the all-in-or-fold box has taken the request, the button layout and the
// pre-action flags are skipped, but the timer still runs.
void GamesApiSelection::armPad(TableTurn& turn, const engine::Json& payload, bool isTakenByAOFL)
{
    const int32_t slot = turn.slot();
    gameModel& model = *turn.model();
    engine::Json actions = payload["actions"];
    if (!isTakenByAOFL) {
        model.isPerformedPreAction = false;
        if (hasFlag(actions, {"WaitForBigBlind"})) {
            // Waiting for the big blind already sits the player out until then.
            engine::Json kept = engine::Json::array();
            // Fold, WaitForBigBlind and SitOut become Fold and WaitForBigBlind. The list is
            // rebuilt in a new array, so the payload keeps its own.
            for (const engine::Json& action : actions.items()) {
                if (flagOf(action) != "SitOut") {
                    kept.push(action);
                }
            }
            actions = kept;
        }
        model.bPreRaise = hasFlag(actions, {"Call", "RaiseTo", "AllInRaise"});
        // Read later by sendMessage_SelectionTimeout, which sends a check instead of a time-out
        // when this is set and the time bank is not used.
        model.isCheckAutoSend = hasFlag(actions, {"Check"});
    }

    model.currentSeat = model.mySeat;
    if (PlayView* seats = turn.seats()) {
        seats->setTurnSeatStatus(model.mySeat, "");
    }
    GameView* view = turn.view();
    if (CommonUiBuyInPopup* buyIn = view != nullptr ? view->buyInPopup() : nullptr; buyIn != nullptr && buyIn->isOpened) {
        buyIn->CloseBuyInPopup(true, true);
    }

    // The request counts as outstanding before the buttons are laid out: a ticked pre-action
    // answers it from there at once, and must not wait for a time bank asked for an earlier one.
    engine::Json& trigger = model.timebankTrigger;
    trigger.set("reqSelection", true);
    // With reqSelection just set, a leftover true here would make sendSelection store the player's
    // next choice instead of sending it.
    trigger.set("sendTimeout", false);
    trigger.remove("pendingAction");
    const bool useTimeBank = PacketFields::boolOr(payload["useTimeBank"], false);
    model.lastReqTimeBank = useTimeBank;

    if (!isTakenByAOFL && view != nullptr) {
        engine::Json request = engine::Json::object();
        request.set("actions", actions);
        request.set("attributes", payload["attributes"]);
        request.set("customBetSizes", payload["customBetSizes"]);
        request.set("raiseCount", PacketFields::intOr(payload["raiseCount"], 0));
        // A time-bank request keeps the buttons that are still up.
        for (const std::string& failure : view->layOutGameButtons(request, useTimeBank)) {
            // Layout failures come back as texts and are logged one by one; the setup goes on, so
            // the player's timer starts regardless.
            if (CtrLog::ctr != nullptr) {
                CtrLog::ctr->requestErrorLogToServer(slot, kSetGButtonsFailure,
                    "setGButtons Exception: " + CtrLog::formatExceptionDetails(std::runtime_error(failure)));
            }
        }
    }

    const int32_t timeout = PacketFields::intOr(payload["timeout"], 0);
    if (useTimeBank) {
        // The seat's ring runs from the server's turn packets.
        model.timeBankTime = timeout;
        model.usingTimeBank = true;
    } else {
        model.isRequestSelectionIng = true;
        if (PlayView* seats = turn.seats()) {
            // A missing, zero or negative timeout still runs the ring for 1.
            seats->runTimerAnimation(model.mySeat, std::max(timeout, 1), "");
        }
        const int32_t timeBank = PacketFields::intOr(payload["timeBank"], 0);
        model.timeBankTime = timeBank >= 1 ? timeBank : 0;
    }
    if (MultiTableBarView* bar = multiTableBar()) {
        bar->setCurrentSeat(slot);
    }
    // Cleared again after the layout, and on the all-in-or-fold route too, where the reset at the
    // top was skipped.
    model.isPerformedPreAction = false;
}

// The public way in for a choice. It uses Wait, so a choice made while the time bank is being
// asked for is kept until that request comes. playEffectType is not used.
void GamesApiSelection::sendMessage_Selection(
    int32_t slot, const std::string& actionFlag, int64_t chip, const std::string& /*playEffectType*/, bool byPreCheckReq)
{
    sendSelection(slot, actionFlag, chip, byPreCheckReq, WhileTimeBankAsked::Wait);
}

// Builds the answer, then either keeps it for the time bank, drops it as a repeat or sends it. The
// model is marked as answered just in the last case.
void GamesApiSelection::sendSelection(
    int32_t slot, const std::string& actionFlag, int64_t chip, bool byPreCheckReq, WhileTimeBankAsked whileAsked)
{
    GameView* view = tablepacket::viewOf(slot);
    gameModel* model = view != nullptr ? view->model() : nullptr;
    if (model == nullptr) {
        return;
    }
    engine::Json action = engine::Json::object();
    action.set("flag", actionFlag);
    // Zero and negative amounts mean that the action has no chip field; callers pass -1 for that.
    if (chip > 0) {
        const tournamentModel* tournament = view->tournament();
        const bool isWholeChips = (tournament != nullptr && tournament->isFleetorSatellite)
            || (!lib_pokerrule::isCashCategory(model->category) && !lib_pokerrule::isOstrelAndAllowedDigit(slot));
        // Whole chips are rounded down to a multiple of 100: 12345 becomes 12300 and 99 becomes 0.
        // Cash tables keep the exact amount unless the table is a fleetor satellite.
        action.set("chip", isWholeChips ? chip / 100 * 100 : chip);
    }
    engine::Json payload = engine::Json::object();
    payload.set("action", action);
    payload.set("timestamp", model->playTimeStamp);
    if (byPreCheckReq) {
        payload.set("usedPreAction", true);
    }
    // This test has to come before the repeat test. Asking for the time bank has already set
    // sendTimeStap to playTimeStamp, so in the other order the player's choice would be dropped as
    // a repeat.
    if (whileAsked == WhileTimeBankAsked::Wait && isTimeBankAsked(*model)) {
        // Sent by the time-bank request when it comes; a later choice replaces this one.
        model->timebankTrigger.set("pendingAction", payload);
        return;
    }
    // A second press for the same timestamp ends here, before the model or the message buffer is
    // touched.
    if (model->sendTimeStap == model->playTimeStamp) {
        return;
    }
    if (actionFlag != "ShowCards") {
        model->sendSelection = true;
        model->sendSelectionActionFlag = actionFlag;
    }
    model->isRequestSelectionIng = false;
    view->messageBuffer.prepend(payload);
    model->currentSelection = actionFlag;
    GamesApiConnect::sendForTable(slot, "Selection", payload);
    model->sendTimeStap = model->playTimeStamp;
}

// Sends the chosen cards as a list of indexes. It keeps the order of tests of sendSelection,
// pending action first and repeat second, but leaves sendSelection, currentSelection and the
// message buffer alone.
void GamesApiSelection::sendMessage_SelectionForShowCards(int32_t slot, const std::vector<int32_t>& cards)
{
    GameView* view = tablepacket::viewOf(slot);
    gameModel* model = view != nullptr ? view->model() : nullptr;
    if (model == nullptr) {
        return;
    }
    engine::Json indexes = engine::Json::array();
    for (const int32_t card : cards) {
        indexes.push(card);
    }
    engine::Json action = engine::Json::object();
    action.set("flag", "ShowCards");
    action.set("cards", indexes);
    engine::Json payload = engine::Json::object();
    payload.set("action", action);
    payload.set("timestamp", model->playTimeStamp);
    if (isTimeBankAsked(*model)) {
        model->timebankTrigger.set("pendingAction", payload);
        return;
    }
    if (model->sendTimeStap == model->playTimeStamp) {
        return;
    }
    GamesApiConnect::sendForTable(slot, "Selection", payload);
    model->sendTimeStap = model->playTimeStamp;
}

void GamesApiSelection::sendMessage_SelectionForSurvivorSats(int32_t slot, int32_t selectedDumpCard)
{
    GameView* view = tablepacket::viewOf(slot);
    gameModel* model = view != nullptr ? view->model() : nullptr;
    // Indexes 0 to 2 are accepted, so -1 or 3 sends nothing. A discard is not kept for the time
    // bank: once the request's timestamp has been used, it is dropped.
    if (model == nullptr || selectedDumpCard < 0 || selectedDumpCard > 2 || model->sendTimeStap == model->playTimeStamp) {
        return;
    }
    engine::Json indexes = engine::Json::array();
    indexes.push(selectedDumpCard);
    engine::Json action = engine::Json::object();
    action.set("flag", "Discard");
    action.set("cards", indexes);
    engine::Json payload = engine::Json::object();
    payload.set("action", action);
    payload.set("timestamp", model->playTimeStamp);
    GamesApiConnect::sendForTable(slot, "Selection", payload);
    model->sendTimeStap = model->playTimeStamp;
}

// Neither compares nor sets sendTimeStap, so giving up is possible after an answer to the same
// request and does not block one.
void GamesApiSelection::sendMessage_GiveUpPlayNow(int32_t slot, bool isSendTimeStamp, bool byPreCheckReq)
{
    GameView* view = tablepacket::viewOf(slot);
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    if (model == nullptr) {
        return;
    }
    const bool isRush = lib_pokerrule::isRushPoker(slot);
    if (isRush) {
        // The player leaves this hand of the pool at once.
        if (PlayView* seats = view->playerView()) {
            seats->initLayerWithSeat(model->mySeat);
        }
        if (BoardCardLayer* board = view->boardCardLayer()) {
            board->initLayer();
        }
    }
    const tournamentModel* tournament = view->tournament();
    const bool isFtwReserved = tournament != nullptr && tournament->isFleetorSatellite && tournament->isReservedFtw;
    engine::Json payload = engine::Json::object();
    // A reserved ftw counts like a ticked box, so the player sits out the next hand even with the
    // box clear.
    payload.set("sitOutNextHand", view->isBookTicked(BookView::kSitOutNextHand) || isFtwReserved);
    // False outside rush tables, whatever the book says.
    payload.set("sitOutNextBigBlind", isRush && view->isBookTicked(BookView::kSitOutNextBB));
    if (isSendTimeStamp) {
        payload.set("timestamp", model->playTimeStamp);
    }
    if (byPreCheckReq) {
        payload.set("usedPreAction", true);
    }
    GamesApiConnect::sendForTable(slot, "GiveUpPlayNow", payload);
    turnOffInBar(slot);
}

void GamesApiSelection::sendMessage_SelectionTimeout(int32_t slot, bool useTimeBank)
{
    GameView* view = tablepacket::viewOf(slot);
    gameModel* model = view != nullptr ? view->model() : nullptr;
    if (model == nullptr) {
        return;
    }
    model->currentSelection.clear();
    // A check on offer costs nothing, so it is sent in place of the time-out, and isTimeOut stays
    // as it was. With the time bank this is skipped, as the player still has time to choose.
    if (!useTimeBank && model->isCheckAutoSend) {
        sendMessage_Selection(slot, "Check", -1, "", false);
        return;
    }
    model->isTimeOut = true;
    engine::Json payload = engine::Json::object();
    payload.set("useTimeBank", useTimeBank);
    payload.set("timestamp", model->playTimeStamp);
    GamesApiConnect::sendForTable(slot, "SelectionTimeout", payload);
    // The time-out uses up this timestamp, so a late press on the same request is dropped, unless
    // the time bank was asked for and the press is kept as pending.
    model->sendTimeStap = model->playTimeStamp;
    if (useTimeBank) {
        // From here a choice waits. If the player presses Call now, it is stored as pendingAction,
        // and the next request with useTimeBank sends it under its own timestamp without showing
        // the buttons.
        model->timebankTrigger.set("sendTimeout", true);
    } else {
        turnOffInBar(slot);
    }
}
