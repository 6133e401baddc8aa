// The table scene's packet dispatcher and the turn-taking of the tables' delayed packet queues.
#include "session/MessageController.h"

#include "core/Broadcasts.h"
#include "core/Format.h"
#include "core/Global.h"
#include "core/LanguageText.h"
#include "core/PacketFields.h"
#include "core/SceneNames.h"
#include "core/inc_mode.h"
#include "packets/GamesApiPlay.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/routines/PromiseAwait.h"
#include "popups/CommonUi.h"
#include "popups/CommonUiLoading.h"
#include "popups/CommonUiPopup.h"
#include "server/SocketController.h"
#include "session/GamesApiConnect.h"
#include "session/PacketLog.h"
#include "session/RegisteredGamesController.h"
#include "session/TablePacketRoutes.h"
#include "table/scene/CtrUI.h"
#include "table/scene/GameView.h"
#include "table/scene/PokerModel.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"
#include "table/scene/tournamentModel.h"

#include <any>
#include <exception>
#include <optional>
#include <string_view>
#include <utility>

// Routes the table scene's packets and plays them one at a time per table. A packet is parsed, its
// channel is turned into a slot, and it is then handled on arrival or appended to that slot's
// queue. The turn loop pops a packet, calls its handler and goes on only when the turn has been
// handed back, during the call or later. The slot's running flags, the queue's gate, the
// tournament's packet lock and the model's single delayed resume decide together whether the next
// packet may be taken.
MessageController* MessageController::messageManager = nullptr;

namespace {

using engine::Json;

// Stands in when an invitation has no timeout or one that cannot be read as a number.
constexpr int32_t kDefaultInviteSeconds = 10;

GameView* slotView(int32_t slot)
{
    // A missing scene root counts as an empty slot, so callers need to check just the view.
    return Tessary::tessary != nullptr ? Tessary::tessary->viewAt(slot) : nullptr;
}

// The packet's type as the routing tables compare it: a string's own text read in place, any
// other value as it prints (into `text`).
std::string_view typeOf(const Json& header, std::string& text)
{
    // The returned view points into the header or into the caller's buffer, so both must outlive
    // it.
    const Json& type = header.member("type");
    if (type.isString()) {
        return type.stringView();
    }
    text = type.asString();
    return text;
}

} // namespace

void MessageController::awake()
{
    keepInstanceIn(messageManager);
    onMessage(std::string(Broadcasts::kConnectedServer), [this](const std::any&) { ConnectedServer(); });
}

MessageController::Route MessageController::routeOf(std::string_view type)
{
    // The on-arrival test comes first, so a type that stood in both tables would count as
    // immediate.
    if (TablePacketRoutes::isOnArrival(type) || type == "Invite") {
        return Route::Immediate;
    }
    if (TablePacketRoutes::isIgnored(type)) {
        return Route::Ignored;
    }
    return Route::Queued;
}

bool MessageController::hasTurnHandler(std::string_view type)
{
    return TablePacketRoutes::hasTurnHandler(type);
}

GameView* MessageController::viewOf(int32_t slot) const
{
    return slotView(slot);
}

void MessageController::handTurnBack(int32_t slot)
{
    if (messageManager == nullptr) {
        engine::log::error("dispatch: no dispatcher to hand the turn of slot " + std::to_string(slot) + " back to");
        return;
    }
    messageManager->nextDelayPacketTurn(slot);
}

namespace {

// One counter serves all slots. It is raised before use, so the first token is 1 and 0 stays free
// to mean that no lock was taken.
uint64_t lastPacketLockToken = 0;

// Finds the slot's tournament model whether or not its lock is set; callers test the lock
// themselves.
tournamentModel* lockedTournamentOf(int32_t slot)
{
    GameView* view = slotView(slot);
    return view != nullptr ? view->tournament() : nullptr;
}

} // namespace

uint64_t MessageController::takePacketLock(int32_t slot)
{
    tournamentModel* tournament = lockedTournamentOf(slot);
    if (tournament == nullptr) {
        return 0;
    }
    tournament->packetLock = true;
    // A second take replaces the first one's token. If the first got 5 and the second 6, freeing
    // with 5 returns false and the lock stays until 6 is given.
    tournament->packetLockToken = ++lastPacketLockToken;
    return tournament->packetLockToken;
}

bool MessageController::isPacketLockHeld(int32_t slot, uint64_t token)
{
    const tournamentModel* tournament = lockedTournamentOf(slot);
    // The zero test makes the token of a failed take count as not held, whatever number the model
    // carries.
    return token != 0 && tournament != nullptr && tournament->packetLock && tournament->packetLockToken == token;
}

bool MessageController::freePacketLock(int32_t slot, uint64_t token)
{
    if (!isPacketLockHeld(slot, token)) {
        return false;
    }
    // This does not start the queue. Packets that waited behind the lock move on when the owner
    // hands the turn back afterwards, or when another call starts a turn.
    lockedTournamentOf(slot)->packetLock = false;
    return true;
}

void MessageController::forgetPacketLocks(int32_t slot)
{
    if (tournamentModel* tournament = lockedTournamentOf(slot)) {
        tournament->packetLock = false;
        tournament->packetLockToken = ++lastPacketLockToken;
    }
}

void MessageController::resumeOnNextFrame(int32_t slot)
{
    if (const GameView* view = slotView(slot)) {
        // The turn number is read now and compared after the wait, so a packet that begins in
        // between keeps its turn.
        handTurnBackAfter(slot, view->delayQueue.currentTurn(), 0);
    }
}

void MessageController::resumeQueue(int32_t slot)
{
    const GameView* view = slotView(slot);
    // A closed gate means that a packet's handler still holds the turn; taking the next packet
    // here would cut into its animation.
    if (messageManager == nullptr || view == nullptr || !view->delayQueue.switchOn) {
        return;
    }
    messageManager->nextDelayPacketTurn(slot);
}

bool MessageController::isTakingTurn(int32_t slot) const
{
    // The range is tested before the array is read, so a slot such as -1 gives false.
    return slot >= 0 && slot < static_cast<int32_t>(m_isTurnRunning.size()) && m_isTurnRunning[static_cast<std::size_t>(slot)];
}

// ---- Dispatch ----

void MessageController::callbackMessage(const std::string& packetText)
{
    std::string error;
    const std::optional<Json> packet = Json::parseStrict(packetText, &error);
    // The parse error goes into the log, as the text itself is not kept for a later look.
    if (!packet) {
        engine::log::error("dispatch: a table packet that is no JSON was dropped: " + error);
        return;
    }
    callbackMessage(*packet);
}

void MessageController::callbackMessage(const Json& packet)
{
    // Errors end here, so one bad packet does not unwind into the bridge. Errors of a queued
    // packet's handler are caught earlier, inside the turn loop, which can then pass the turn on.
    try {
        dispatch(packet);
    } catch (const std::exception& exception) {
        engine::log::error(
            "dispatch: \"" + packet["header"]["type"].asString() + "\" ended by an error: " + exception.what());
    } catch (...) {
        engine::log::error("dispatch: \"" + packet["header"]["type"].asString() + "\" ended by an unknown error");
    }
}

void MessageController::dispatch(const Json& packet)
{
    if (!packet.isObject()) {
        return;
    }
    const Json& header = packet.member("header");
    std::string typeText;
    const std::string_view type = typeOf(header, typeText);
    // Stays -1 for a packet without a readable channel, such as one that concerns no table.
    int32_t slot = -1;
    if (const Json* channel = header.find("channel")) {
        slot = PacketFields::intOr(*channel, -1);
        // The channel on the wire is not yet the slot: the connection object maps it, and a
        // negative channel skips the mapping.
        if (slot >= 0 && GamesApiConnect::gamesApiConnect != nullptr) {
            slot = GamesApiConnect::gamesApiConnect->getChannel(slot, packet);
        }
    }
    // Taken out before the routing tables are asked, because an invitation needs a routine that
    // waits for an answer.
    if (type == "Invite") {
        runInvitation(packet);
        return;
    }
    // Any other result means that the packet is finished with and must not enter a queue.
    if (TablePacketRoutes::arrive(type, slot, packet) == TablePacketRoutes::Arrival::Queued) {
        queuePacket(slot, type, packet);
    }
}

void MessageController::queuePacket(int32_t slot, std::string_view type, const Json& packet)
{
    // The model is required here, while the tournament model may be missing; the code below checks
    // it before each use.
    GameView* view = viewOf(slot);
    gameModel* model = view != nullptr ? view->model() : nullptr;
    if (model == nullptr) {
        // A table packet for no table: nothing is kept for a table still to be created.
        return;
    }
    tournamentModel* tournament = view->tournament();
    DelayPacketQueue& queue = view->delayQueue;

    if (type == "Bounties") {
        const Json& payload = packet.member("payload");
        // The old seats are cleared before the new list is examined, so a packet without a bounty
        // array leaves both lists empty and is not queued.
        if (tournament != nullptr) {
            tournament->bountyWinner.clear();
            tournament->bountyLoser.clear();
        }
        if (!payload["bounties"].isArray()) {
            return;
        }
        if (tournament != nullptr) {
            // A bounty with seat 3 and acquiredFrom [1, 5] adds 3 to the winners and 1 and 5 to
            // the losers. The lists can differ in length, so equal indexes do not pair a winner
            // with a loser.
            for (const Json& bounty : payload["bounties"].items()) {
                tournament->bountyWinner.push_back(PacketFields::intOr(bounty["seat"], -1));
                for (const Json& seat : bounty["acquiredFrom"].items()) {
                    tournament->bountyLoser.push_back(PacketFields::intOr(seat, -1));
                }
            }
        }
        // There is room for one held packet: a second one before the hand's result replaces the
        // first.
        if (!model->isGetHandResult) {
            // Shown after the hand's result: held until the "HandResult" arrives.
            model->bountyPacket = packet.clone();
            return;
        }
        queue.pushQueue(packet);
    } else if (type == "HandResult") {
        // Set on arrival, not when the result is played, so a bounty packet that comes after this
        // one is queued directly behind it.
        model->isGetHandResult = true;
        // Runs before the push, since the push may be followed at once by the packet's turn.
        if (GamesApiPlay::gamesApiPlay != nullptr) {
            GamesApiPlay::gamesApiPlay->beforeQueueMessage_HandResult(slot, packet);
        }
        queue.pushQueue(packet);
        // The held bounty packet goes in right after the result, which keeps the order of showing
        // even though it arrived first.
        if (!model->bountyPacket.isEmpty()) {
            queue.pushQueue(model->bountyPacket);
        }
    } else if (type == "RequestSelection" && packet.member("payload").has("requestSelectionReceivedTime")) {
        // The payload is shared with the queued packet, so the stamp travels with it.
        Json stamped = packet.member("payload");
        stamped.set("requestSelectionEnqueueTime", engine().wallClock().nowUtcMillis());
        queue.pushQueue(packet);
    } else {
        queue.pushQueue(packet);
    }

    // An open gate means that no turn is held, so the packet can start now. With a closed gate it
    // waits until the running packet's turn comes back.
    if (queue.switchOn) {
        nextDelayPacketTurn(slot);
    }
}

// ---- Invitations ----

void MessageController::runInvitation(const Json& packet)
{
    startRoutine(answerInvitation(packet));
}

// The packet is taken by value because it is used again after the wait, when the caller's
// reference may be gone.
engine::Routine MessageController::answerInvitation(Json packet)
{
    RegisteredGamesController* tracker = RegisteredGamesController::rgames;
    if (tracker == nullptr) {
        engine::log::error("dispatch: an invitation arrived without the registered-games tracker");
        if (CommonUiLoading* spinner = CommonUi::ofFocusedTable<CommonUiLoading>()) {
            spinner->spinOff();
        }
        co_return;
    }
    const engine::Settled<int32_t> running = co_await tracker->GetRunningGamesCount();
    // When the count cannot be had, the invitation is neither acknowledged nor opened; the spinner
    // is switched off so the table does not stay covered.
    if (!running) {
        if (CommonUiLoading* spinner = CommonUi::ofFocusedTable<CommonUiLoading>()) {
            spinner->spinOff();
        }
        co_return;
    }
    // A count equal to the limit still passes; the box appears from one above it.
    if (running.value() > RegisteredGamesController::kTableLimit) {
        if (CommonUiPopup* box = CommonUi::ofFocusedTable<CommonUiPopup>()) {
            box->openPopUpWithOneButton(
                LanguageText::commonMessage("ML-mobile-limit-tables-alert-login"), inc_mode::ONE_WINDOWCLOSE_LOGOUT);
        }
        co_return;
    }
    // Acknowledged before the table is opened. Without a bridge the acknowledgement is skipped,
    // but the invitation is still opened.
    if (SocketController::socketManager != nullptr) {
        SocketController::socketManager->sendInvitationAcknowledgement(packet["payload"]);
    }
    inviteRun(packet);
}

void MessageController::inviteRun(const Json& packet)
{
    GamesApiConnect* connect = GamesApiConnect::gamesApiConnect;
    Tessary* root = Tessary::tessary;
    Global* state = Global::global;
    // All three are checked together up front, so the steps below use them without further tests.
    if (connect == nullptr || root == nullptr || state == nullptr) {
        engine::log::error("dispatch: an invitation cannot be opened outside a complete table scene");
        return;
    }
    const Json payload = packet["payload"];
    if (PacketFields::intOr(payload["gameNumber"], -1) < 0) {
        // Without its game the invitation names no table to open or join.
        engine::log::error("dispatch: an invitation that names no game was dropped");
        return;
    }
    const bool isCash = payload["playType"].asString() == "Cash";
    const bool namesTable = PacketFields::isGiven(payload["tableNumber"]);
    const int32_t gameNumber = PacketFields::intOr(payload["gameNumber"], -1);
    // A missing table number becomes -1 here; namesTable keeps apart whether one was given.
    const int32_t tableNumber = PacketFields::intOr(payload["tableNumber"], -1);
    const int32_t timeout = payload.has("timeout") ? PacketFields::intOr(payload["timeout"], kDefaultInviteSeconds)
                                                   : kDefaultInviteSeconds;
    // Looked up before the test for a full channel list, so an invitation to a cash table that is
    // already open works even when no slot is free.
    if (isCash && namesTable && CtrUI::ctrUI != nullptr) {
        const int32_t open = CtrUI::ctrUI->getChannelwithGameNumberAndTableNumber(gameNumber, tableNumber);
        if (open >= 0) {
            connect->receiveMessage_TryJoinWithInvite(open, timeout);
            return;
        }
    }
    if (root->channelList.isFull()) {
        return;
    }
    // Drops a repeat of the cash invitation that the global state already records, so it does not
    // open a second channel.
    if (state->isInvite && isCash && state->gameNumber == gameNumber && state->tableNumber == tableNumber) {
        return;
    }
    // A cash invitation that names its table marks the new table's own model and leaves the global
    // invitation flag alone. If no slot comes back, control falls through to the general way
    // below.
    if (isCash && namesTable) {
        const int32_t slot = connect->addNewChannel(gameNumber, tableNumber, -1, false, -1, "Cash");
        if (slot >= 0) {
            // The slot may have no view or model yet; the channel then stays open without the
            // invitation marks.
            if (gameModel* model = viewOf(slot) != nullptr ? viewOf(slot)->model() : nullptr) {
                model->isInvite = true;
                model->inviteWaitTimeout = timeout;
            }
            return;
        }
    }
    if (payload.has("entranceExpiryTime") && PokerModel::tessaryModel != nullptr) {
        PokerModel::tessaryModel->entranceExpiryTime = payload["entranceExpiryTime"].asString();
    }
    // Set before the channel is added, so code that runs during the call already sees an
    // invitation. Numbers missing from the payload go along as -1.
    state->isInvite = true;
    connect->addNewChannel(gameNumber, tableNumber, PacketFields::intOr(payload["entranceFrom"], -1), false,
        PacketFields::intOr(payload["entryIndex"], -1), payload["playType"].asString());
}

void MessageController::ConnectedServer()
{
}

// ---- Turns ----

void MessageController::nextDelayPacketTurn(int32_t slot)
{
    // Outside the table scene nothing is popped, so the waiting packets stay in their queue.
    if (node() == nullptr || engine().scenes().activeSceneName() != kTableScene) {
        return;
    }
    GameView* start = viewOf(slot);
    if (start == nullptr || start->model() == nullptr) {
        return;
    }
    // The slot is used as an index only after a view was found for it. This relies on views
    // existing just for slots 0 to 3, the size of the two flag arrays.
    const auto index = static_cast<std::size_t>(slot);
    if (m_isTurnRunning[index]) {
        // Handed back from inside the running handler: the gate opens now and the loop below
        // takes the next packet when that handler has returned.
        if (const tournamentModel* tournament = start->tournament(); tournament == nullptr || !tournament->packetLock) {
            // Under a packet lock this is skipped and the hand-back leaves no mark; the lock's
            // owner has to hand the turn back after freeing it.
            start->delayQueue.switchOn = true;
            start->delayQueue.endTurn();
            m_isHandedBack[index] = true;
        }
        return;
    }
    // Take packets A, B and C. A hands back during its call, so this same loop pops B; B waits for
    // an animation, so the loop returns; the later hand-back enters here again and pops C.
    m_isTurnRunning[index] = true;
    // Clears the flag on each way out, exceptions included. If it stayed set, later calls for the
    // slot would just mark a hand-back that no loop reads, and the table would stand still.
    struct EndOfTurns {
        bool& running;
        ~EndOfTurns() { running = false; }
    } endOfTurns{m_isTurnRunning[index]};

    // Each pass takes one packet; a packet whose handler hands the turn back at once, or that
    // has no handler, leads to the next pass.
    while (true) {
        // The scene, the view and the models are read again in each pass, because the handler of
        // the previous packet may have left the scene or closed the table.
        if (engine().scenes().activeSceneName() != kTableScene) {
            return;
        }
        GameView* view = viewOf(slot);
        gameModel* model = view != nullptr ? view->model() : nullptr;
        if (model == nullptr) {
            return;
        }
        tournamentModel* tournament = view->tournament();
        // Tested before the pop, so a locked table keeps its packets in order and loses none.
        if (tournament != nullptr && tournament->packetLock) {
            return;
        }
        DelayPacketQueue& queue = view->delayQueue;
        // The running packet ends here: a hand-back that comes for it later is ignored.
        queue.switchOn = true;
        queue.endTurn();
        if (queue.empty()) {
            // The gate stays open, so the next appended packet starts a turn at once.
            return;
        }
        // Held by value for the whole pass, because the payload pointer and the type may point
        // into it.
        const Json packet = queue.popQueue();
        const Json* const payloadMember = packet.find("payload");
        if (payloadMember == nullptr) {
            engine::log::warn(
                "dispatch: a queued packet without payload at slot " + std::to_string(slot) + " was passed over");
            // The next pass ends this packet's turn, so one malformed packet does not stop the
            // table.
            continue;
        }
        std::string typeText;
        const std::string_view type = typeOf(packet.member("header"), typeText);

        // The copy of the previous packet shares what the log took of it while it is unchanged.
        if (!model->curPacket.isEmpty()) {
            // Must happen before curPacket is overwritten below, or the previous packet would be
            // lost. For the table's first packet prevPacket is left untouched.
            model->prevPacket = view->messageBuffer.snapshotOf(model->curPacket);
        }
        view->messageBuffer.prepend(packet);
        model->curPacket = packet;
        // Logging the packet and taking it as the current one leave it as it is.
        const Json& payload = *payloadMember;
        // A "RequestBuyChip" packet, or one without a timestamp, leaves the stamp of an earlier
        // packet in place.
        if (const Json* timestamp = payload.find("timestamp"); timestamp != nullptr && type != "RequestBuyChip") {
            model->playTimeStamp = timestamp->asString();
        }

        // Cleared right before the call, so a mark seen afterwards can only come from this
        // packet's handler.
        m_isHandedBack[index] = false;
        bool isTaken = false;
        bool failed = false;
        try {
            // The result tells whether a handler took the packet, not whether it has finished;
            // finishing is reported by the hand-back.
            isTaken = TablePacketRoutes::takeTurn(type, *view, slot, payload, packet.member("header"));
        } catch (const std::exception& exception) {
            // The type is read again: the handler may have changed the packet it read it from.
            engine::log::error("dispatch: handler of \"" + packet["header"]["type"].asString() + "\" at slot "
                + std::to_string(slot) + " failed: " + exception.what());
            failed = true;
        } catch (...) {
            engine::log::error("dispatch: handler of \"" + packet["header"]["type"].asString() + "\" at slot "
                + std::to_string(slot) + " failed with an unknown error");
            failed = true;
        }
        // Checked before the failure flag: a handler that handed back and then threw has already
        // passed its turn on, and a delayed resume set up in the call is not cancelled here.
        if (m_isHandedBack[index]) {
            // Handed back during its call (a failure afterwards keeps that order).
            m_isHandedBack[index] = false;
            continue;
        }
        if (failed) {
            // A failed handler whose turn is still kept somewhere: the turn passes on, and a
            // delayed resume it may have asked for is dropped.
            removeCallAfter(slot);
            continue;
        }
        // Leaving the loop clears the running flag, so the later hand-back starts a new loop
        // instead of marking this one.
        if (isTaken) {
            // The handler keeps the turn until what it waits for ends.
            return;
        }
        // A type without a handler passes the turn on.
    }
}

void MessageController::nextDelayPacketTurnWithWaiting(int32_t slot, float seconds)
{
    GameView* view = viewOf(slot);
    gameModel* model = view != nullptr ? view->model() : nullptr;
    if (model == nullptr) {
        return;
    }
    // The old routine is stopped before its handle is replaced; otherwise it would keep running
    // with nothing left to cancel it by.
    model->startNextDelayPacketTurnWithWaitingCoroutine.stop();
    model->startNextDelayPacketTurnWithWaitingCoroutine
        = startRoutine(startNextDelayPacketTurnWithWaiting(slot, seconds));
}

engine::Routine MessageController::startNextDelayPacketTurnWithWaiting(int32_t slot, float seconds)
{
    // No turn number is compared after this wait, unlike in runHandTurnBackAfter: whichever packet
    // holds the turn by then is ended. A caller must cancel the resume if the turn may move on
    // sooner.
    co_await engine::WaitSeconds(static_cast<double>(seconds));
    nextDelayPacketTurn(slot);
}

void MessageController::handTurnBackAfter(int32_t slot, uint64_t turn, double seconds)
{
    GameView* view = viewOf(slot);
    gameModel* model = view != nullptr ? view->model() : nullptr;
    if (model == nullptr) {
        return;
    }
    // Shares its handle with nextDelayPacketTurnWithWaiting, so a new resume of either kind
    // replaces a pending one of the other.
    model->startNextDelayPacketTurnWithWaitingCoroutine.stop();
    model->startNextDelayPacketTurnWithWaitingCoroutine = startRoutine(runHandTurnBackAfter(slot, turn, seconds));
}

engine::Routine MessageController::runHandTurnBackAfter(int32_t slot, uint64_t turn, double seconds)
{
    co_await engine::WaitSeconds(seconds);
    // The view is looked up again, since the table may have closed during the wait.
    const GameView* view = viewOf(slot);
    // If the resume was asked for in turn 12 and the table is at 13 when the wait ends, the call
    // is dropped, so it does not cut packet 13 short.
    if (view == nullptr || view->delayQueue.currentTurn() != turn) {
        engine::log::warn("dispatch: a delayed hand-back at slot " + std::to_string(slot)
            + " was ignored: the table's turn had moved on from its packet");
        co_return;
    }
    nextDelayPacketTurn(slot);
}

void MessageController::removeCallAfter(int32_t slot)
{
    GameView* view = viewOf(slot);
    gameModel* model = view != nullptr ? view->model() : nullptr;
    if (model == nullptr) {
        return;
    }
    // Stopping the timer does not hand the turn back. If a packet still holds the turn, something
    // else has to return it, as the turn loop does by going on after a failed handler.
    model->startNextDelayPacketTurnWithWaitingCoroutine.stop();
}
