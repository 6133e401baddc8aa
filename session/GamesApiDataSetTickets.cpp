// The ticket and bomb-pot exchanges of the tables: bomb-pot information, rail-table tickets, and
// the owned tickets with the games they serve.
#include "session/GamesApiDataSet.h"

#include "core/DateFormat.h"
#include "core/Format.h"
#include "core/Global.h"
#include "core/LanguageText.h"
#include "core/PacketFields.h"
#include "core/inc_mode.h"
#include "core/lib_pokerrule.h"
#include "platform/log/Log.h"
#include "popups/CommonUiPopup.h"
#include "server/SocketController.h"
#include "session/GamesApi.h"
#include "session/GamesApiConnect.h"
#include "table/scene/GameView.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"
#include "table/seats/PlayView.h"

#include <optional>
#include <utility>

namespace {

using engine::Json;

// Sends on the server channel of the table in a slot.
void sendForTable(int32_t slot, const std::string& type)
{
    // The registry turns the slot into a channel and the socket manager sends on it, so both are
    // needed. If either is missing the message is logged and dropped, not kept for later, and a
    // callback the caller has already stored stays pending.
    if (SocketController::socketManager == nullptr || GamesApiConnect::gamesApiConnect == nullptr) {
        engine::log::warn("tickets: no bridge or registry to send \"" + type + "\"");
        return;
    }
    // The payload is the empty value without a type, which goes out as null.
    SocketController::socketManager->sendCorePacketWithChannel(
        GamesApiConnect::gamesApiConnect->getConnectChannel(slot), type, Json());
}

// For exchanges that belong to no single table: no channel is looked up, so the registry is not
// needed. The answers name no slot either.
void sendWithoutTable(const std::string& type, const Json& payload)
{
    if (SocketController::socketManager == nullptr) {
        engine::log::warn("tickets: no bridge to send \"" + type + "\"");
        return;
    }
    SocketController::socketManager->sendCorePacket(type, payload);
}

// A failed answer of the owned-tickets exchange drops its callback and goes to the failure
// handler for the table in front; true when the answer was one.
bool endsOwnedTickets(const Json& payload, GamesApiDataSet::CallbackOwnedTicketsResult& pending)
{
    if (!payload.has("failure")) {
        return false;
    }
    // The callback is dropped before the failure handler runs. Clearing it afterwards would also
    // wipe a callback stored by a new request that the handler might start.
    pending = {};
    // These answers carry no slot, so the failure is reported for the table in front, or for -1
    // when there is no Tessary.
    const int32_t front = Tessary::tessary != nullptr ? Tessary::tessary->gameChannel : -1;
    if (GamesApi::gamesApi == nullptr) {
        engine::log::warn("tickets: failure " + payload["failure"].dump() + " without a failure handler");
    } else {
        GamesApi::gamesApi->receiveMessage_callback_failure(payload["failure"], front);
    }
    return true;
}

// Runs a pending callback once: it is taken out first, so the callback may start a new request.
template <class Callback>
void runAndDrop(Callback& pending)
{
    Callback callback = std::exchange(pending, {});
    // An answer can arrive when no callback is waiting, for instance after a request that passed
    // none.
    if (callback) {
        callback();
    }
}

void clearJoinRestriction(GameView& view)
{
    if (PlayView* seats = view.playerView()) {
        seats->setJoinRestriction(false);
    }
}

} // namespace

// ---- Bomb-pot information ----

void GamesApiDataSet::sendMessage_RequestBombPotInfo(int32_t channel, CallbackRequestBombPotInfo callback)
{
    const GameView* view = slotView(channel);
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    // This returns before the callback is stored, so the callback of a refused call never runs and
    // an earlier pending one is kept.
    if (model == nullptr || model->isObserved) {
        return;
    }
    // There is one callback for all tables, and a new request replaces it, even with an empty one.
    // It is stored before sending, so that the answer finds it.
    requestBombPotInfoCallback = std::move(callback);
    sendForTable(channel, "RequestBombPotInfo");
}

// A failure drops the callback without running it. A success stores the figures first and runs the
// callback last, so the callback can read them from the model.
void GamesApiDataSet::receiveMessage_BombPotInfo(int32_t slot, const Json& payload)
{
    if (payload.has("failure")) {
        requestBombPotInfoCallback = {};
        if (GamesApi::gamesApi != nullptr) {
            GamesApi::gamesApi->receiveMessage_callback_failure(Format::ToString(payload["failure"]), slot);
        }
        return;
    }
    const GameView* view = slotView(slot);
    // If the table is gone the figures are skipped, but the callback still runs.
    if (gameModel* model = view != nullptr ? view->model() : nullptr) {
        model->bombPotCountPerHour = Format::ToString(payload["countPerHour"]);
        model->bombPotMultiplier = PacketFields::intOr(payload["multiplier"], 0);
    }
    runAndDrop(requestBombPotInfoCallback);
}

// ---- Rail-table tickets ----

void GamesApiDataSet::sendMessage_FetchRailTableTickets(int32_t channel, CallbackFetchRailTableTicketsResult callback)
{
    const GameView* view = slotView(channel);
    gameModel* model = view != nullptr ? view->model() : nullptr;
    // Only a cash table that is not rush and not merely observed asks for these tickets.
    if (model == nullptr || model->isObserved || !lib_pokerrule::isCashCategory(model->category)
        || lib_pokerrule::isRushPoker(channel)) {
        return;
    }
    // An empty callback does not replace a pending one, so a plain refresh still lets the answer
    // reach the earlier caller.
    if (callback) {
        cb_fetchRailTableTicketsResult = std::move(callback);
    }
    model->railTableTimer.stop();
    sendForTable(channel, "FetchRailTableTickets");
}

// Stores the tickets and derives from them how many are free, when one was last used at this table
// and which use is the oldest. The callback runs after all of this is in the model.
void GamesApiDataSet::receiveMessage_FetchRailTableTicketsResult(int32_t slot, const Json& payload)
{
    GameView* view = slotView(slot);
    gameModel* model = view != nullptr ? view->model() : nullptr;
    if (model == nullptr) {
        return;
    }
    if (payload.has("failure")) {
        cb_fetchRailTableTicketsResult = {};
        // A success stores 0 or more and this branch stores 0, so the message appears only while
        // the count is still negative. A later failure keeps the last known count and stays
        // silent.
        if (model->extraRailTableTicketCnt < 0) {
            model->extraRailTableTicketCnt = 0;
            clearJoinRestriction(*view);
            if (CommonUiPopup* box = view->messagePopup()) {
                box->openPopUpWithOneButton(
                    LanguageText::commonMessage("WL-interrupted"), inc_mode::ONE_CLOSE, [] {}, "");
            }
        }
        return;
    }
    // A missing or malformed list becomes an empty array, which counts as no free tickets and no
    // use at this table.
    model->railTableTickets = payload["tickets"].isArray() ? payload["tickets"] : Json::array();

    // From the last ticket to the first: the latest use on this table, the earliest use of any
    // used ticket, and the tickets not used yet.
    std::optional<std::string> latest;
    std::optional<std::string> earliest;
    int32_t freeTickets = 0;
    // This refers to the list inside the model, so railTableTickets must not be replaced while the
    // loop runs.
    const Json::Items& tickets = model->railTableTickets.items();
    for (auto ticket = tickets.rbegin(); ticket != tickets.rend(); ++ticket) {
        // A ticket is free when it names no game. One that names a game but has no time is neither
        // free nor part of the time comparison.
        if (!ticket->has("usedGameNumber")) {
            ++freeTickets;
            continue;
        }
        if (!ticket->has("usedTime")) {
            continue;
        }
        const std::string usedTime = Format::ToString((*ticket)["usedTime"]);
        // Game and table must both match. A ticket used at another table of the same game counts
        // only towards the earliest use.
        const bool isThisTable = PacketFields::intOr((*ticket)["usedGameNumber"], -1) == model->gameNumber
            && PacketFields::intOr((*ticket)["usedTableNumber"], -1) == model->tableNumber;
        // getDiffSec is read here as positive when its second time is the later one: from 10:00:00
        // to 10:05:00 it gives 300, and the later use takes over. Equal times keep the one met
        // first, which is the later one in the list.
        if (isThisTable && (!latest || DateFormat::getDiffSec(*latest, usedTime) > 0)) {
            model->railTableUsedTime = usedTime;
            latest = usedTime;
        }
        if (!earliest || DateFormat::getDiffSec(*earliest, usedTime) < 0) {
            earliest = usedTime;
        }
    }
    // This covers used tickets of any table. Without one, the model keeps its former value.
    if (earliest) {
        model->longestUsedGetTime = *earliest;
    }
    // No ticket is in use at this table, so the viewing state is reset, with -1 for "no time". If
    // one is in use, these four fields are left as they are.
    if (!latest) {
        model->isRailTableViewUsing = false;
        model->isRestrictedJoinTable = false;
        model->extraRailTableViewExpireTime = -1;
        model->extraChargeTime = -1;
    }
    model->extraRailTableTicketCnt = freeTickets;
    clearJoinRestriction(*view);
    runAndDrop(cb_fetchRailTableTicketsResult);
}

// ---- Owned tickets and the games they serve ----

void GamesApiDataSet::sendMessage_OwnedTickets(CallbackOwnedTicketsResult callback)
{
    if (callback) {
        cb_ownedTicketsResult = std::move(callback);
    }
    sendWithoutTable("OwnedTickets", Json());
}

void GamesApiDataSet::sendMessage_TicketUsableGames(const Json& tickets)
{
    Json payload = Json::object();
    payload.set("ticketSerialNumbers", tickets);
    sendWithoutTable("TicketUsableGames", payload);
}

// First half of a two-step exchange: the active tickets are stored by serial, and their serials
// are sent on to ask which games they serve. The callback normally runs after that second answer;
// with no active ticket there is nothing to ask, and it runs here.
void GamesApiDataSet::receiveMessage_OwnedTicketsResult(const Json& payload)
{
    Global* state = Global::global;
    // endsOwnedTickets has to stand first, so that a failure is reported and its callback dropped
    // even when there is no Global.
    if (endsOwnedTickets(payload, cb_ownedTicketsResult) || state == nullptr) {
        return;
    }
    state->useableTicketToDetails.clear();
    Json active = Json::array();
    for (const Json& ticket : payload["tickets"].items()) {
        if (!ticket.has("serial") || Format::ToString(ticket["state"]) != "Active") {
            continue;
        }
        const std::string serial = Format::ToString(ticket["serial"]);
        // The details are kept by serial, so the serials listed per game in useableGameToTickets
        // can be looked up here.
        state->useableTicketToDetails[serial] = ticket;
        active.push(serial);
    }
    if (active.size() > 0) {
        // The callback waits for the usable games.
        sendMessage_TicketUsableGames(active);
        return;
    }
    // No usable game is left without an active ticket.
    state->useableGameToTickets.clear();
    runAndDrop(cb_ownedTicketsResult);
}

// Second half of the exchange: turns the answer from games per ticket into tickets per game. {"A":
// [7, 8], "B": [7]} becomes 7 with A and B, and 8 with A. The map is rebuilt from nothing, so
// games no longer served disappear.
void GamesApiDataSet::receiveMessage_TicketUsableGamesResult(const Json& payload)
{
    Global* state = Global::global;
    if (endsOwnedTickets(payload, cb_ownedTicketsResult) || state == nullptr) {
        return;
    }
    state->useableGameToTickets.clear();
    for (const auto& [serial, games] : payload["ticketGames"].members()) {
        for (const Json& game : games.items()) {
            Json& serials = state->useableGameToTickets[Format::ToString(game)];
            // The first ticket of a game finds an empty value, which must become an array before a
            // serial can be added.
            if (serials.isEmpty()) {
                serials = Json::array();
            }
            // A game named twice under one ticket still lists that serial once.
            if (Format::indexOf(serials, serial) < 0) {
                serials.push(serial);
            }
        }
    }
    runAndDrop(cb_ownedTicketsResult);
}
