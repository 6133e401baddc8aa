// The channel registry and the join, enter, watch and leave packets of the table scene.
#include "session/GamesApiConnect.h"

#include "core/Format.h"
#include "core/Global.h"
#include "core/LanguageText.h"
#include "core/PacketFields.h"
#include "core/TextReplace.h"
#include "core/inc_mode.h"
#include "core/lib_path.h"
#include "core/lib_pokerrule.h"
#include "packets/GamesApiTournament.h"
#include "platform/log/Log.h"
#include "popups/CommonUiPopup.h"
#include "server/SocketController.h"
#include "session/FailureCode.h"
#include "session/GamesApi.h"
#include "session/GamesApiDataSet.h"
#include "session/JackpotRejoinRequest.h"
#include "session/Login.h"
#include "session/MessageController.h"
#include "session/RegisteredTablesPlan.h"
#include "session/TableRoutes.h"
#include "table/scene/CtrUI.h"
#include "table/scene/GameView.h"
#include "table/scene/MultiTableBarView.h"
#include "table/scene/PokerModel.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"
#include "table/scene/tournamentModel.h"
#include "table/seats/PlayView.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

// Keeps the link between client slots, server channels and table views, and sends and receives the
// packets that move a player into and out of tables. setupInitChannels opens the first table and
// queues the other fast-fold entries; enterRegisteredGames later opens queued tables one at a time
// through addNewChannel. The server channel is learned in getChannel from a table's first
// snapshot, and getConnectChannel uses it for outgoing packets. The registry and the queues belong
// to the Tessary root, so most methods test for that root first.
GamesApiConnect* GamesApiConnect::gamesApiConnect = nullptr;

const TableRoutes& GamesApiConnect::routes()
{
    // Built on the first call and reused afterwards. Note that "UnjoinResult" is routed to a
    // method whose name starts with sendMessage, although it handles an incoming packet.
    static const TableRoutes routes = TableRoutes::of(gamesApiConnect, {
        {"JoinResult", &GamesApiConnect::receiveMessage_JoinResult},
        {"JoiningRestriction", &GamesApiConnect::receiveMessage_JoiningRestriction},
        {"WatchFailure", &GamesApiConnect::receiveMessage_WatchFailure},
        {"EnterFailure", &GamesApiConnect::receiveMessage_EnterFailure},
        {"UnjoinResult", &GamesApiConnect::sendMessage_UnjoinResult},
        {"RequestAlive", &GamesApiConnect::receiveMessage_RequestAlive},
        {"RegisteredGames", &GamesApiConnect::receiveMessage_RegisteredGames},
        {"ZoneUnregisterResult", &GamesApiConnect::receiveMessage_ZoneUnregisterResult},
    });
    return routes;
}

namespace {

using engine::Json;

// Failure codes handled here before the failure handler.
constexpr int32_t kWrongPassword = 614;
// A join refused with this code is dropped without a popup, and the reserved seat is left as it
// is.
constexpr int32_t kJoinIgnored = 627;
// This code has its own popup text and does not reach the general failure handler.
constexpr int32_t kGameRestricted = 753;
// Together with the next code, this closes the table that could not be entered and moves on to the
// next queued one.
constexpr int32_t kServerUnavailable = 503;
constexpr int32_t kDisconnected = 100;

// What an answer without a usable "gameNumber" reads as: no table's game.
constexpr int32_t kNoGameNumber = std::numeric_limits<int32_t>::min();

// The server channel that the entry-failure path passes, which no table holds.
constexpr int32_t kNoServerChannel = -100;

// Null before the scene root exists. The two helpers below build on it, so a model that is not
// null also proves that the view and the root are there.
GameView* viewAt(int32_t slot)
{
    return Tessary::tessary != nullptr ? Tessary::tessary->viewAt(slot) : nullptr;
}

gameModel* modelAt(int32_t slot)
{
    GameView* view = viewAt(slot);
    return view != nullptr ? view->model() : nullptr;
}

tournamentModel* tournamentAt(int32_t slot)
{
    GameView* view = viewAt(slot);
    return view != nullptr ? view->tournament() : nullptr;
}

// The message box of the table a packet concerns; a packet for no table uses the focused one.
CommonUiPopup* popupFor(int32_t slot)
{
    GameView* view = viewAt(slot);
    // Packets such as a failed entry can arrive with a slot that has no view. Using the focused
    // table's box means the player still sees the message.
    if (view == nullptr) {
        view = Tessary::focusedTable();
    }
    CommonUiPopup* box = view != nullptr ? view->messagePopup() : nullptr;
    if (box == nullptr) {
        engine::log::warn("session: no message box for slot " + std::to_string(slot));
    }
    return box;
}

void showOneButton(int32_t slot, std::string_view key, inc_mode::PopupKind kind)
{
    if (CommonUiPopup* box = popupFor(slot)) {
        box->openPopUpWithOneButton(LanguageText::commonMessage(key), kind);
    }
}

void handFailure(const Json& failure, int32_t slot)
{
    if (GamesApi::gamesApi == nullptr) {
        // The dump is the one trace of the failure in this case, because nothing is shown to the
        // player.
        engine::log::error("session: no failure handler for " + failure.dump() + " at slot " + std::to_string(slot));
        return;
    }
    GamesApi::gamesApi->receiveMessage_callback_failure(failure, slot);
}

} // namespace

void GamesApiConnect::awake()
{
    keepInstanceIn(gamesApiConnect);
}

void GamesApiConnect::start()
{
    setupInitChannels();
}

// ---- The registry ----

void GamesApiConnect::setupInitChannels()
{
    // Old entries have to go first, since the slots given out below come from this registry. The
    // list is cleared even when the start then stops for lack of the global state.
    removeChannelAll();
    Global* state = Global::global;
    if (state == nullptr || Tessary::tessary == nullptr) {
        engine::log::error("session: the table scene starts without the global state or its root");
        return;
    }
    if (Login::login != nullptr) {
        Login::login->requestLogin();
    }
    if (!state->isRush) {
        // An ordinary game opens exactly one table. It passes true for isConnection because its
        // view belongs to the scene already, so no view is added and no data set is requested.
        addNewChannel(state->gameNumber, state->tableNumber, state->entranceFrom, true, -1, "");
        return;
    }
    const std::string playType = state->isBSatellite ? "Wendral" : "Fleetor";
    const Json::Items& indexes = state->entryIndexes.items();
    if (indexes.empty()) {
        // A pool opened without entry indexes still gets its table; the server picks the entry.
        engine::log::warn("session: fast-fold pool " + std::to_string(state->gameNumber) + " opened without entries");
        addNewChannel(state->gameNumber, state->tableNumber, state->entranceFrom, true, -1, playType);
        return;
    }
    // The index of the first entry is kept apart from the registry because
    // receiveMessage_RegisteredGames later passes it to the plan that collects further tables.
    if (PokerModel::tessaryModel != nullptr) {
        PokerModel::tessaryModel->reqEntryIndex = PacketFields::intOr(indexes.front(), -1);
    }
    // Only the first entry opens now; the rest wait in order. With the indexes 4, 7 and 9, entry 4
    // gets its slot here, and 7 and then 9 are opened later by enterRegisteredGames, one per call.
    for (std::size_t position = 0; position < indexes.size(); ++position) {
        const int32_t entryIndex = PacketFields::intOr(indexes[position], -1);
        if (position == 0) {
            addNewChannel(state->gameNumber, state->tableNumber, state->entranceFrom, true, entryIndex, playType);
        } else {
            Tessary::tessary->registeredGames.push_back(
                PendingRegisteredGame{state->gameNumber, state->tableNumber, state->entranceFrom, entryIndex, playType});
        }
    }
}

void GamesApiConnect::removeChannelAll()
{
    if (Tessary::tessary != nullptr) {
        Tessary::tessary->channelList.clear();
    }
}

int32_t GamesApiConnect::addNewChannel(int32_t gameNumber, int32_t tableNumber, int32_t entranceFrom, bool isConnection,
    int32_t entryIndex, const std::string& specificPlayType)
{
    Tessary* root = Tessary::tessary;
    if (root == nullptr) {
        engine::log::error("session: no table scene to add game " + std::to_string(gameNumber) + " to");
        return -1;
    }
    ChannelEntry added;
    added.gameNumber = gameNumber;
    added.tableNumber = tableNumber;
    added.entranceFrom = entranceFrom;
    added.entryIndex = entryIndex;
    added.specificPlayType = specificPlayType;
    // The registry picks the slot, so the entry must be added before a view can be created or a
    // model filled. If it refuses the entry, no view is touched and the caller gets -1.
    const ChannelEntry* entry = root->channelList.add(std::move(added));
    if (entry == nullptr) {
        return -1;
    }
    const int32_t slot = entry->channel;

    if (!isConnection) {
        // A table opened later has no view yet and needs one before the lookup below. The scene's
        // first table skips this step.
        root->addGameView(slot);
    }
    GameView* view = root->viewAt(slot);
    if (view == nullptr) {
        engine::log::error(
            "session: slot " + std::to_string(slot) + " has no table view for game " + std::to_string(gameNumber));
    } else {
        // A fresh queue makes sure that no delayed packet of an earlier table in this slot is
        // played at the new one.
        view->delayQueue = DelayPacketQueue();
        if (gameModel* model = view->model()) {
            // The view's own slot, so its popups and widgets act on their own table.
            model->channel = slot;
            model->gameNumber = gameNumber;
            model->tableNumber = tableNumber;
            model->entranceFrom = entranceFrom;
        }
    }
    if (!isConnection) {
        // All negative indexes are sent as -1, the one value used for "no entry": an index of 3
        // stays 3, and -7 becomes -1.
        const int32_t requested = entryIndex < 0 ? -1 : entryIndex;
        if (PokerModel::tessaryModel != nullptr) {
            PokerModel::tessaryModel->reqEntryIndex = requested;
        }
        if (GamesApiDataSet::gamesApiDataSet != nullptr) {
            // This request comes last, when the slot, the view and the model are ready for what it
            // brings back.
            GamesApiDataSet::gamesApiDataSet->sendMessage_DataSetForGames(
                gameNumber, tableNumber, requested, specificPlayType);
        } else {
            engine::log::error("session: no data-set service to ask game " + std::to_string(gameNumber));
        }
    }
    // The slot is returned even when its view was missing, because the registry entry exists by
    // then. A result of -1 therefore means that no entry was made.
    return slot;
}

int32_t GamesApiConnect::getConnectChannel(int32_t slot) const
{
    const ChannelEntry* entry = Tessary::tessary != nullptr ? Tessary::tessary->channelList.bySlot(slot) : nullptr;
    // The result is -1 for a slot without an entry. The send methods pass that value on as it is.
    return entry != nullptr ? entry->connectChannel : -1;
}

int32_t GamesApiConnect::getChannel(int32_t serverChannel, const Json& packet)
{
    if (Tessary::tessary == nullptr) {
        return serverChannel;
    }
    ChannelRegistry& registry = Tessary::tessary->channelList;
    // This is the usual path: once a channel is bound, its packets find their slot here without a
    // look at the content.
    if (const ChannelEntry* bound = registry.byServerChannel(serverChannel)) {
        return bound->channel;
    }
    // Other packets cannot bind a channel, because a snapshot is what names the game and the
    // table. They keep the server's number as their channel.
    if (packet["header"]["type"].asString() != "TableState") {
        return serverChannel;
    }
    // Only the first unbound entry of the game binds, so two tables of one game that open
    // together each get their own server channel; an entry that names its table binds only
    // that table's snapshot.
    const Json payload = packet["payload"];
    // An absent table number stays absent here, so that the registry can tell "not named" from a
    // real number. Suppose two entries of game 12 name no table: the first snapshot, on channel 5,
    // takes the first entry, and the next one, on channel 6, takes the second.
    const std::optional<int32_t> tableNumber = PacketFields::isGiven(payload["tableNumber"])
        ? std::optional<int32_t>(PacketFields::intOr(payload["tableNumber"], -1))
        : std::nullopt;
    const ChannelEntry* bound
        = registry.bindFirstUnbound(PacketFields::intOr(payload["gameNumber"], -1), tableNumber, serverChannel);
    return bound != nullptr ? bound->channel : serverChannel;
}

// ---- Entering and opening tables ----

void GamesApiConnect::enterGame(int32_t slot, int32_t entryIndex)
{
    if (ChannelEntry* entry = Tessary::tessary != nullptr ? Tessary::tessary->channelList.bySlot(slot) : nullptr) {
        // Entering is done once per registry entry. The mark is set before anything is sent, so a
        // repeated call for the same slot sends no second packet.
        if (entry->entered) {
            return;
        }
        entry->entered = true;
    }
    gameModel* model = modelAt(slot);
    Global* state = Global::global;
    if (model == nullptr || state == nullptr) {
        engine::log::error("session: slot " + std::to_string(slot) + " cannot be entered without its model");
        return;
    }
    // An observer watches without identifying the player, while a player enters with the account's
    // external id and token.
    if (model->isObserved) {
        sendMessage_Watch(slot, model->gameNumber, state->tableNumber);
    } else {
        sendMessage_Enter(slot, model->gameNumber, model->tableNumber, state->profile["externalId"].asString(),
            state->internalToken, entryIndex);
    }
}

int32_t GamesApiConnect::enterRegisteredGames(int32_t serverChannel)
{
    Tessary* root = Tessary::tessary;
    if (root == nullptr) {
        return -1;
    }
    if (ChannelEntry* entry = root->channelList.byServerChannel(serverChannel)) {
        // Each server channel may trigger the opening of one further table. The mark stops
        // repeated packets on the same channel from emptying the queue. A channel that no entry
        // holds passes this check, which the entry-failure path relies on.
        if (entry->isConnected) {
            return -1;
        }
        entry->isConnected = true;
    }
    // The list can hold null places for slots without a table, so its size would count too many.
    const auto views = static_cast<int32_t>(
        std::count_if(root->gView.begin(), root->gView.end(), [](const GameView* view) { return view != nullptr; }));
    if (root->registeredGames.empty()) {
        // With nothing left to open, the bar is told how many tables there are so that it can mark
        // the free place. With 2 views it gets 2; with 4 it is not called.
        if (views <= 3) {
            if (MultiTableBarView* bar = root->multiTableBarView) {
                bar->setEmptySlot(views);
            }
        }
        return -1;
    }
    // The entry is copied before it is erased, because a reference to the front would be left
    // dangling by the erase. Taking from the front keeps the order in which the tables were
    // queued.
    const PendingRegisteredGame pending = root->registeredGames.front();
    root->registeredGames.erase(root->registeredGames.begin());
    // Values that the queue does not know are passed as -1. The false makes addNewChannel create
    // the view and ask for the data set.
    return addNewChannel(pending.gameNumber, pending.tableNumber.value_or(-1), pending.entranceFrom.value_or(-1), false,
        pending.entryIndex.value_or(-1), pending.specificPlayType);
}

// ---- Senders ----

bool GamesApiConnect::sendForTable(int32_t slot, const std::string& type, const Json& payload)
{
    if (gamesApiConnect == nullptr) {
        engine::log::error("session: no game-server session to send \"" + type + "\" for slot " + std::to_string(slot));
        return false;
    }
    gamesApiConnect->sendOnChannel(slot, type, payload);
    // True means that a session existed to take the packet. It does not confirm delivery:
    // sendOnChannel can still find no socket controller, and then it just logs.
    return true;
}

void GamesApiConnect::sendOnChannel(int32_t slot, const std::string& type, const Json& payload) const
{
    if (SocketController::socketManager == nullptr) {
        engine::log::error("session: no bridge to send \"" + type + "\" for slot " + std::to_string(slot));
        return;
    }
    // The slot becomes the server's channel at this single place, so the senders above and below
    // can work with slots throughout.
    SocketController::socketManager->sendCorePacketWithChannel(getConnectChannel(slot), type, payload);
}

void GamesApiConnect::sendWithoutChannel(const std::string& type, const Json& payload) const
{
    if (SocketController::socketManager == nullptr) {
        engine::log::error("session: no bridge to send \"" + type + "\"");
        return;
    }
    // Used for packets that belong to no bound table, such as a watch request or a jackpot
    // re-join. The server has to recognise the game from the payload.
    SocketController::socketManager->sendCorePacket(type, payload);
}

void GamesApiConnect::sendMessage_Enter(int32_t slot, int32_t gameNumber, int32_t tableNumber,
    const std::string& externalId, const std::string& internalToken, int32_t entryIndex)
{
    Json payload = Json::object();
    payload.set("gameNumber", gameNumber);
    payload.set("externalId", externalId);
    payload.set("internalToken", internalToken);
    // Negative numbers mean "not chosen" on the client and are left out, so the server picks. A
    // table number of 0 is a real value and is sent.
    if (tableNumber >= 0) {
        payload.set("tableNumber", tableNumber);
    }
    if (entryIndex >= 0) {
        payload.set("entryIndex", entryIndex);
    }
    // Both flags go back to false for each entry, as they also do on leaving, because they
    // describe the table state of the visit before.
    if (PokerModel::tessaryModel != nullptr) {
        PokerModel::tessaryModel->isGetFirstTableState = false;
        PokerModel::tessaryModel->isGetStartFirstTableState = false;
    }
    sendOnChannel(slot, "Enter", payload);
}

void GamesApiConnect::sendMessage_Watch(int32_t /*slot*/, int32_t gameNumber, int32_t tableNumber)
{
    Json payload = Json::object();
    payload.set("gameNumber", gameNumber);
    payload.set("tableNumber", tableNumber);
    // The packet goes out without a channel, so the slot is not used and the game and table
    // numbers alone say what to watch.
    sendWithoutChannel("Watch", payload);
}

void GamesApiConnect::sendMessage_Leave(int32_t slot)
{
    // A negative slot stands for no particular table, and the packet then goes out without a
    // channel. The join requests below follow the same rule.
    if (slot < 0) {
        sendWithoutChannel("Leave", Json::object());
    } else {
        sendOnChannel(slot, "Leave", Json::object());
    }
    if (PokerModel::tessaryModel != nullptr) {
        PokerModel::tessaryModel->isGetFirstTableState = false;
        PokerModel::tessaryModel->isGetStartFirstTableState = false;
    }
}

void GamesApiConnect::sendMessage_TryJoin(int32_t slot, int32_t seat)
{
    Json request = Json::object();
    request.set("tableSeat", seat < 0 ? Json("") : Json(seat));
    Json payload = Json::object();
    payload.set("request", request);
    if (slot >= 0) {
        sendOnChannel(slot, "TryJoin", payload);
    } else {
        sendWithoutChannel("TryJoin", payload);
    }
}

void GamesApiConnect::sendMessage_tryJoinForProtected(int32_t slot, int32_t seat, const std::string& password)
{
    Json request = Json::object();
    if (seat < 0) {
        request.set("tableSeat", "");
    } else {
        // The password travels together with a definite seat, in the same request object. If it is
        // wrong, the answer comes back to receiveMessage_JoinResult, which tells the private
        // table's popup.
        request.set("tableSeat", seat);
        request.set("password", password);
    }
    Json payload = Json::object();
    payload.set("request", request);
    if (slot >= 0) {
        sendOnChannel(slot, "TryJoin", payload);
    } else {
        sendWithoutChannel("TryJoin", payload);
    }
}

void GamesApiConnect::sendMessage_TryJoinWithJackpot(int32_t slot)
{
    gameModel* model = modelAt(slot);
    tournamentModel* tournament = tournamentAt(slot);
    if (model == nullptr || tournament == nullptr || GamesApiTournament::gamesApiTournament == nullptr) {
        engine::log::error("session: jackpot re-join of slot " + std::to_string(slot) + " without its table");
        return;
    }
    const Json currency = GamesApiTournament::gamesApiTournament->getCurrency(slot, false, false);
    // A currency without a type means that there is nothing to pay with, so the method ends before
    // a pending entry is left behind.
    if (!currency.isObject() || !currency.has("type")) {
        // The player cannot pay the next entry.
        return;
    }
    const int64_t tournamentDollars = Global::global != nullptr ? Global::global->tournamentDollars : 0;
    // The price depends on the game the player came from, which is why entranceFrom is passed and
    // not the table's own game number.
    const std::optional<Json> payload = JackpotRejoinRequest::build(model->entranceFrom, currency, tournamentDollars);
    if (!payload) {
        engine::log::error("session: jackpot re-join of slot " + std::to_string(slot) + " has no price");
        return;
    }

    if (Tessary::tessary != nullptr) {
        // The request below carries no channel, so its answer cannot be matched by slot. This
        // entry pairs the game with the slot, and it must exist before the packet goes out so that
        // receiveMessage_JoinResult can find it.
        Tessary::tessary->tryJoinWithJackpotChannel.push_back(PendingJackpotJoin{model->entranceFrom, slot});
    }
    sendWithoutChannel("TryJoin", *payload);
    // The rebuy state of the finished game must not carry over into the next one.
    tournament->rebuyType.clear();
}

void GamesApiConnect::sendMessage_TryJoinWithInvite(int32_t slot)
{
    // Shares its payload with the waiting-list leave below; the two differ in the packet type and
    // in the wording of the log.
    sendTableRequest(slot, "TryJoin", "invitation join");
}

void GamesApiConnect::sendMessage_ReJoin(int32_t slot)
{
    sendOnChannel(slot, "Rejoin", Json::object());
}

void GamesApiConnect::sendMessage_Unjoin(int32_t slot)
{
    sendTableRequest(slot, "Unjoin", "waiting-list leave");
}

void GamesApiConnect::sendTableRequest(int32_t slot, const std::string& type, const std::string& what) const
{
    gameModel* model = modelAt(slot);
    // Both numbers come from the slot's model, so without one there is nothing to name and the
    // request is logged and dropped.
    if (model == nullptr) {
        engine::log::warn("session: " + what + " for slot " + std::to_string(slot) + " without its table");
        return;
    }
    Json request = Json::object();
    request.set("tableNumber", model->tableNumber);
    Json payload = Json::object();
    payload.set("gameNumber", model->gameNumber);
    payload.set("request", request);
    sendOnChannel(slot, type, payload);
}

void GamesApiConnect::sendMessage_ZoneUnregister(int32_t slot)
{
    sendOnChannel(slot, "ZoneUnregister", Json::object());
}

// ---- Receivers ----

void GamesApiConnect::receiveMessage_JoinResult(int32_t slot, const Json& payload)
{
    // An answer that names no game matches no table, not even one whose lobby game is unknown (-1).
    const int32_t gameNumber = PacketFields::intOr(payload["gameNumber"], kNoGameNumber);
    if (Tessary::tessary != nullptr) {
        // A jackpot answer belongs to the slot that asked, which may differ from the one it
        // arrived with. If several entries match, the last one decides. The model must be looked
        // up after this loop, or it would be that of the wrong table.
        for (const PendingJackpotJoin& pending : Tessary::tessary->tryJoinWithJackpotChannel) {
            if (pending.gameNumber == gameNumber) {
                slot = pending.channel;
            }
        }
    }
    gameModel* model = modelAt(slot);
    if (payload.has("failure")) {
        const Json failure = payload["failure"];
        // A failure without a readable code leaves this empty. An empty value equals none of the
        // codes tested below, so such a failure ends in the general handler.
        const std::optional<int32_t> code = FailureCode::leadingCode(failure);
        // The wrong-password code keeps the private table's popup in use and marks the entry as
        // invalid. At a table that is not private, the same code goes on to the general handler.
        if (model != nullptr && model->isPrivate && code == kWrongPassword) {
            if (CommonUiPopup* box = popupFor(slot)) {
                box->invalidPrivatePopup(true);
            }
            return;
        }
        if (code == kJoinIgnored) {
            return;
        }
        if (code == kGameRestricted) {
            showOneButton(slot, "WL-game-restricted-error", inc_mode::ONE_CLOSE);
            return;
        }
        if (model != nullptr && !lib_pokerrule::isTournament(slot)) {
            // The seat number is kept in a local because the model's value is reset before the
            // views use it. Both steps undo the reservation, so the refused seat can be taken
            // again.
            const int32_t seat = model->reservedSeat;
            model->reservedSeat = -1;
            if (CtrUI::ctrUI != nullptr) {
                CtrUI::ctrUI->OnEmptySeat(slot);
            }
            // The view needs no test here: the model was found through it.
            if (PlayView* seats = viewAt(slot)->playerView()) {
                seats->clearSeat(seat);
            }
        }
        handFailure(failure, slot);
        return;
    }
    if (model == nullptr) {
        return;
    }
    tournamentModel* tournament = tournamentAt(slot);
    // This compares with the game the player came from, because a re-join answer names that game.
    // The check below compares with the table's own game, so each test can pass without the other.
    if (gameNumber == model->entranceFrom && tournament != nullptr && tournament->isJackpot) {
        showOneButton(slot, "GT-rematch", inc_mode::ONE_WINDOWCLOSE);
    }
    const Json result = payload["result"];
    // The waiting list is scheduled when the answer is for this very table and says that the
    // player must wait his turn. An answer for another table of the same game is ignored.
    if (gameNumber == model->gameNumber && result.isObject()
        && PacketFields::intOr(result["tableNumber"], -1) == model->tableNumber && result["waitingTurn"].asBool()) {
        if (GamesApiDataSet::gamesApiDataSet != nullptr) {
            GamesApiDataSet::gamesApiDataSet->setScheduleWaitList(slot, true);
        }
    }
}

void GamesApiConnect::receiveMessage_EnterFailure(int32_t /*slot*/, const Json& payload)
{
    const int32_t gameNumber = PacketFields::intOr(payload["gameNumber"], -1);
    // The slot passed in is not used, since a refused entry may have no bound channel yet. The
    // game number leads to the table instead, and an unknown game gives -1.
    const int32_t slot = CtrUI::ctrUI != nullptr ? CtrUI::ctrUI->getChannelwithGameNumber(gameNumber) : -1;
    const std::optional<int32_t> code = FailureCode::leadingCode(payload["failure"]);
    if (slot >= 0 && (code == kServerUnavailable || code == kDisconnected)) {
        lib_path::closeWindow(slot);
        // The special channel matches no entry, so the check for a channel already connected is
        // passed and the next queued table opens in place of the failed one.
        enterRegisteredGames(kNoServerChannel);
        // The message is shown for the first slot only; other tables that fail this way close
        // without a popup.
        if (slot == 0) {
            showOneButton(0, "WL-connection-interrupted", inc_mode::ONE_WINDOWCLOSE);
        }
        return;
    }
    // Other codes, and failures for which no slot was found, go to the general handler. The slot
    // can be -1 here.
    handFailure(payload["failure"], slot);
}

void GamesApiConnect::receiveMessage_WatchFailure(int32_t slot, const Json& payload)
{
    handFailure(payload["failure"], slot);
}

void GamesApiConnect::receiveMessage_JoiningRestriction(int32_t slot, const Json& payload)
{
    GameView* view = viewAt(slot);
    PlayView* seats = view != nullptr ? view->playerView() : nullptr;
    if (seats == nullptr) {
        return;
    }
    // One state reserves the seats for waiting players. Every other state, including a missing
    // one, takes that reservation back.
    if (payload["state"].asString() == "OpenToOnlyWaitingPlayers") {
        seats->forcedReservedForWaitPlayers();
    } else {
        seats->revertReservedForWaitPlayers();
    }
}

void GamesApiConnect::receiveMessage_RequestAlive(int32_t slot, const Json& payload)
{
    Json answer = Json::object();
    // The server's stamp is returned unchanged, so it can tell which of its requests has been
    // answered.
    answer.set("timestamp", payload["timestamp"].asString());
    sendOnChannel(slot, "Alive", answer);
}

void GamesApiConnect::receiveMessage_RegisteredGames(int32_t /*slot*/, const Json& payload)
{
    PokerModel* flags = PokerModel::tessaryModel;
    Global* state = Global::global;
    if (flags == nullptr || state == nullptr || Tessary::tessary == nullptr) {
        engine::log::error("session: registered games arrived without the table scene's state");
        return;
    }
    // Only the first answer of a table scene opens further tables.
    if (flags->isGetFirstRegisteredGames) {
        return;
    }
    // The flag is set after the checks above, so an answer that arrives before the scene is ready
    // does not use up the one chance to open further tables.
    flags->isGetFirstRegisteredGames = true;
    RegisteredTablesPlan::Opening opening;
    opening.gameNumber = state->gameNumber;
    opening.tableNumber = state->tableNumber;
    opening.entryIndex = flags->reqEntryIndex;
    opening.isNextPhaseAccount = state->isNextPahseAccount();
    // The first table's game, table and entry are handed over along with the list, so the plan can
    // tell them apart from the further ones. What it collects goes into the queue that
    // enterRegisteredGames empties.
    RegisteredTablesPlan::collect(payload["elements"], opening, Tessary::tessary->registeredGames);
}

void GamesApiConnect::sendMessage_UnjoinResult(int32_t slot, const Json& payload)
{
    gameModel* model = modelAt(slot);
    // Both fields must be present. Their fallback is -1, which would otherwise match a model whose
    // own numbers are unknown and refresh the wrong table.
    if (model == nullptr || !payload.has("gameNumber") || !payload.has("tableNumber")) {
        return;
    }
    if (PacketFields::intOr(payload["gameNumber"], -1) == model->gameNumber
        && PacketFields::intOr(payload["tableNumber"], -1) == model->tableNumber
        && GamesApiDataSet::gamesApiDataSet != nullptr) {
        // After a leave, the waiting list on screen is out of date, so it is requested again for
        // this slot.
        GamesApiDataSet::gamesApiDataSet->sendMessage_DataSetForWaitlist(slot);
    }
}

void GamesApiConnect::receiveMessage_ZoneUnregisterResult(TableTurn turn, const Json& payload)
{
    const int32_t slot = turn.slot();
    if (payload.has("failure")) {
        handFailure(payload["failure"], slot);
    } else {
        tournamentModel* tournament = turn.tournament();
        // This refund is the default for an answer that names no currency: with a buy-in of 1000
        // and a fee of 100, it is 1100. A currency in the payload replaces it below.
        const int64_t refund = tournament != nullptr ? tournament->buyIn + tournament->buyInFee : 0;
        std::string amount = Format::CentLongFlexFormatWithCent(refund, true);
        if (payload.has("currency")) {
            const Json currency = payload["currency"];
            const std::string type = currency["type"].asString();
            // A ticket is shown by its name, because it is given back as a ticket and has no
            // amount to print.
            if (type == "Ticket" && currency["value"]["name"].has("text")) {
                amount = currency["value"]["name"]["text"].asString();
            } else if (type == "Tournament Dollars") {
                amount = Format::CentToTournamentDollorCurrencyFlexed(PacketFields::longOr(currency["value"], 0));
            } else {
                amount = Format::CentLongFlexFormatWithCent(PacketFields::longOr(currency["value"], 0), true);
            }
        }
        if (CommonUiPopup* box = popupFor(slot)) {
            box->openPopUpWithOneButton(
                TextReplace::replaceAll(LanguageText::commonMessage("GC-unregister-success"), "%1", amount),
                inc_mode::ONE_WINDOWCLOSE);
        }
    }
}

void GamesApiConnect::receiveMessage_TryJoinWithInvite(int32_t slot, int32_t timeoutSeconds)
{
    if (viewAt(slot) == nullptr) {
        engine::log::warn("session: invitation for slot " + std::to_string(slot) + " without its table");
        return;
    }
    // The move comes before the popup, so the player sees the table he is invited to. The root
    // needs no test, because the view above was found through it.
    Tessary::tessary->swipeAndTouchUpForChannelMove(slot);
    // Without CtrUI the title is empty, and the invitation is still shown.
    const std::string title = CtrUI::ctrUI != nullptr ? CtrUI::ctrUI->getTableTitle(slot).first : std::string();
    // The box's own buttons take the seat (left) or leave the waiting list and the table (right);
    // at zero it closes without a packet.
    if (CommonUiPopup* box = popupFor(slot)) {
        box->openPopUpWithTwoButtons(TextReplace::replaceAll(LanguageText::commonMessage("GC-waitlist"), "%1", title),
            inc_mode::TWO_WAIT_LIST, {}, {}, timeoutSeconds);
    }
}
