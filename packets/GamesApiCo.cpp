// The table snapshot of one table: the models it writes, the fast-fold seat moves round the
// rebuild, and the hand-back of its turn.
#include "packets/GamesApiCo.h"
#include "packets/GamesApiCoParts.h"

#include "core/Global.h"
#include "core/PacketFields.h"
#include "core/inc_mode.h"
#include "core/lib_pokerrule.h"
#include "core/lib_sound.h"
#include "packets/GamesApiTournament.h"
#include "packets/TablePacketParts.h"
#include "platform/log/Log.h"

#include <memory>
#include <string>
#include <utility>

GamesApiCo* GamesApiCo::gamesApiCo = nullptr;

void GamesApiCo::awake()
{
    keepInstanceIn(gamesApiCo);
}

const TableRoutes& GamesApiCo::routes()
{
    static const TableRoutes routes = TableRoutes::of(gamesApiCo, {
        {"TableRecovering", &GamesApiCo::receiveMessage_TableRecovering},
        {"TableState", &GamesApiCo::receiveMessage_TableState},
        {"Seat", &GamesApiCo::receiveMessage_Seat, {"seat", "sitIn", "reserved"}},
        {"EmptySeat", &GamesApiCo::receiveMessage_EmptySeat, {"seat"}},
        {"TurnSeat", &GamesApiCo::receiveMessage_TurnSeat, {"seats", "timeout"}},
        {"DealerSeat", &GamesApiCo::receiveMessage_DealerSeat},
        {"KickOutReserved", &GamesApiCo::ReceiveMessage_KickOutReserved, {"seat", "timeout"}},
    });
    return routes;
}

namespace {

// The fast-fold seat sound, heard only from the table on screen.
void playSeatSound(int32_t slot)
{
    if (lib_sound::sound != nullptr) {
        lib_sound::sound->playSound(slot, inc_mode::SOUND_FLEETOR_SEAT);
    }
}

// The move-in's completion: the snapshot's turn goes back a moment after the last seat arrived,
// and goes back as well when the move is dropped (the seats stopped or gone).
std::function<void()> handBackAfterMoveIn(const std::shared_ptr<TableTurn>& held)
{
    return [held] { held->handBackAfter(GamesApiCo::kSnapshotPause); };
}

} // namespace

void GamesApiCo::receiveMessage_TableState(TableTurn turn, const engine::Json& received)
{
    const int32_t slot = turn.slot();
    gameModel* model = turn.model();
    if (model == nullptr) {
        return;
    }
    // The rebuild dresses sitters and hole-card entries in place; the queue's packet stays as it
    // came.
    const engine::Json payload = received.clone();
    if (!payload.has("tableNumber")) {
        engine::log::warn("table state at slot " + std::to_string(slot) + " names no table; the table number stays");
    }
    model->currentSelection.clear();
    model->isRunItTwiceHand = false;
    model->totalPot = 0;
    model->gameNumber = PacketFields::intOr(payload["gameNumber"], model->gameNumber);
    if (payload.has("tableNumber")) {
        model->tableNumber = PacketFields::intOr(payload["tableNumber"], model->tableNumber);
    }
    model->isParticipant = model->isOriginParticipant = PacketFields::boolOr(payload["isParticipant"], false);
    if (PacketFields::boolOr(payload["wasParticipantInCurrentHand"], false)) {
        model->isParticipant = true;
    }
    if (Global::global != nullptr && Global::global->isNextPahseAccount() && model->isOriginParticipant
        && lib_pokerrule::isAllinOrFold(slot)) {
        if (padViewController* pad = turn.pad()) {
            pad->startUpAOFLButtons(static_cast<int32_t>(AOFLButton::ACTION_MODE::PRE_ACTION));
        }
    }
    if (payload.has("entryNumber")) {
        model->entryNumber = PacketFields::longOr(payload["entryNumber"], model->entryNumber);
    }
    const bool isRush = model->category == inc_mode::CATEGORY_RUSH;
    // The hand number is taken by the rebuild, which keeps the number it replaces as the last
    // hand's (a fast-fold player who sits the hand out keeps the number of the hand last played).
    // Written here first, the last hand's number would be lost.
    if (!isRush) {
        model->mySeat = PacketFields::intOr(payload["mySeat"], -1);
    }
    if (model->category == inc_mode::CATEGORY_CASH && model->mySeat >= 0 && !model->isParticipant && !model->isObserved) {
        model->isWaitFor = true;
        if (padViewController* pad = turn.pad()) {
            pad->setCustomPreActionForWaitForBB();
        }
    }
    const engine::Json play = payload["play"];
    if (play.isObject()) {
        model->participants = play["participants"].isArray() ? play["participants"].clone() : engine::Json::array();
        model->elapsedTimeOnTurn = PacketFields::intOr(play["elapsedTimeOnTurn"], 0);
        model->dealerSeat = PacketFields::intOr(play["dealerSeat"], -1);
        model->round = PacketFields::textOf(play["round"]);
    }
    if (tournamentModel* tournament = turn.tournament()) {
        tournament->bountyLoser.clear();
        tournament->bountyWinner.clear();
        tournament->isDealMakingAccomplished = PacketFields::boolOr(payload["isDealMakingAccomplished"], false);
    }
    model->handEquites.clear();
    model->seatsEquites.clear();
    const engine::Json features = payload["features"];
    model->capMultiple = PacketFields::intOr(features["capMultiple"], 0);
    if (CtrUI::ctrUI != nullptr) {
        CtrUI::ctrUI->InitTimeBankModel(slot);
    }

    const bool hasHoleCards = play.has("holeCards");
    const int32_t serverChannel = turn.serverChannel();
    if (!isRush) {
        setTableState(slot, payload);
        // The rebuilt table gets a moment before the next packet, longer when cards were dealt.
        turn.handBackAfter(hasHoleCards ? kSnapshotWithCardsPause : kSnapshotPause);
    } else {
        moveSeatsForRush(std::move(turn), payload);
    }
    finishTableState(slot, serverChannel, payload);
}

void GamesApiCo::moveSeatsForRush(TableTurn turn, const engine::Json& payload)
{
    const int32_t slot = turn.slot();
    gameModel* model = turn.model();
    PlayView* seats = turn.seats();
    model->lessThanFullStarted = PacketFields::boolOr(payload["features"]["lessThanFullStarted"], false);
    const int32_t shown = seats != nullptr ? seats->getSeatPlayerCount() : 0;
    const int32_t newMySeat = PacketFields::intOr(payload["mySeat"], -1);
    const engine::Json sitters = payload["sitters"];
    const int32_t sitterCount = sitters.isArray() ? static_cast<int32_t>(sitters.size()) : 0;
    // The seats' moves hold the turn; it goes back once the last seat has come in.
    auto held = std::make_shared<TableTurn>(std::move(turn));
    if (seats == nullptr) {
        setTableState(slot, payload);
        held->handBackAfter(kSnapshotPause);
        return;
    }
    if (sitterCount == 1 && shown == 1) {
        // Alone at the old table and alone at the new one: the seats change without a sound.
        seats->clearSeatForceAll();
        setTableState(slot, payload);
        if (PlayView* rebuilt = held->seats()) {
            rebuilt->moveInSeatsForRush(newMySeat, handBackAfterMoveIn(held), false);
        }
        return;
    }
    if (shown > 1) {
        playSeatSound(slot);
        seats->moveOutSeatsForRush(newMySeat, [held, payload, newMySeat] {
            const int32_t table = held->slot();
            // A table left or rebuilt meanwhile takes no rebuild; its turn has gone already.
            if (!held->isCurrent() || gamesApiCo == nullptr) {
                held->handBack();
                return;
            }
            gamesApiCo->setTableState(table, payload);
            PlayView* rebuilt = held->seats();
            if (rebuilt == nullptr) {
                held->handBackAfter(kSnapshotPause);
                return;
            }
            if (rebuilt->moveInSeatsForRush(newMySeat, handBackAfterMoveIn(held), false) > 0) {
                playSeatSound(table);
            }
        });
        return;
    }
    setTableState(slot, payload);
    PlayView* rebuilt = held->seats();
    if (rebuilt == nullptr) {
        held->handBackAfter(kSnapshotPause);
        return;
    }
    if (rebuilt->moveInSeatsForRush(newMySeat, handBackAfterMoveIn(held), payload["play"].has("holeCards")) > 0) {
        playSeatSound(slot);
    }
}

void GamesApiCo::finishTableState(int32_t slot, int32_t serverChannel, const engine::Json& payload)
{
    GameView* view = tablepacket::viewOf(slot);
    gameModel* model = view != nullptr ? view->model() : nullptr;
    tournamentModel* tournament = view != nullptr ? view->tournament() : nullptr;
    if (model == nullptr) {
        return;
    }
    const engine::Json features = payload["features"];
    // The server channel has entered its table; the next registered game opens in a free slot.
    if (GamesApiConnect::gamesApiConnect != nullptr) {
        GamesApiConnect::gamesApiConnect->enterRegisteredGames(serverChannel);
    }
    const bool isTournament = lib_pokerrule::isTournament(slot);
    if (tournament != nullptr) {
        const bool isFinalTable = PacketFields::boolOr(features["finalTable"], false);
        tournament->isFinalTableFromTableState = isFinalTable;
        if (isFinalTable && isTournament && tournament->buyIn != 0 && PreferenceDocument::gameOption("use-final-table")) {
            tournament->finalTable = true;
        }
        if (isFinalTable) {
            tournament->isFinalTableOrigin = true;
            if (tournament->isPKO && view->playerView() != nullptr) {
                view->playerView()->updatePkoBoxWithPlayer();
            }
        }
        if (features.has("dealMaking")) {
            tournament->isDealMakingAccomplished = PacketFields::boolOr(features["dealMaking"]["accomplished"], false);
        }
    }
    if (payload["states"]["ManagementSuspendWaiting"].isString()
        && payload["states"]["ManagementSuspendWaiting"].stringView() == "Inf"
        && GamesApiTournament::gamesApiTournament != nullptr) {
        GamesApiTournament::gamesApiTournament->receiveMessage_ManagementSuspendGame(
            TableTurn::unfinished(slot, "ManagementSuspendGame"), engine::Json::object());
    }
    if (GamesApiDataSet* dataSets = GamesApiDataSet::gamesApiDataSet) {
        if (isTournament) {
            dataSets->sendMessage_Ranks(slot, false);
            dataSets->sendMessage_Prizes(slot, false);
        }
        const bool isCashOrRush = model->category == inc_mode::CATEGORY_CASH || model->category == inc_mode::CATEGORY_RUSH;
        if (isCashOrRush && !model->isObserved) {
            dataSets->setScheduleWaitList(slot, true);
        }
    }
    if (tableView* felt = view->tableView()) {
        felt->setStatus();
    }
    if (PlayView* seats = view->playerView()) {
        seats->resetAllWinPotAnimation();
    }
}
