// The table snapshot and seat packets of one table.
#include "packets/GamesApiCo.h"

#include "core/Global.h"
#include "core/PacketFields.h"
#include "core/inc_mode.h"
#include "core/lib_pokerrule.h"
#include "packets/GamesApiPlay.h"
#include "session/PreferenceDocument.h"
#include "session/GamesApiConnect.h"
#include "session/TableRoutes.h"
#include "table/controls/BookView.h"
#include "table/controls/padViewController.h"
#include "table/controls/tableView.h"
#include "table/scene/BoardCardLayer.h"
#include "table/scene/CtrUI.h"
#include "table/scene/CtrUIAniCombination.h"
#include "table/scene/CtrUiPreference.h"
#include "table/scene/GameView.h"
#include "table/scene/MultiTableBarView.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"
#include "table/scene/tournamentModel.h"
#include "table/seats/PlayView.h"

#include <algorithm>
#include <string>
#include <vector>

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
        {"Seat", &GamesApiCo::receiveMessage_Seat, {"seat"}},
        {"EmptySeat", &GamesApiCo::receiveMessage_EmptySeat, {"seat"}},
        {"TurnSeat", &GamesApiCo::receiveMessage_TurnSeat, {"seats"}},
        {"DealerSeat", &GamesApiCo::receiveMessage_DealerSeat},
        {"KickOutReserved", &GamesApiCo::ReceiveMessage_KickOutReserved},
    });
    return routes;
}

// FIXME: of the table snapshot and the seat packets the tournament states and the fast-fold seat
// moves are not built yet, and the queued seat packets hand the turn back at once.

namespace {

GameView* tableAt(int32_t slot)
{
    return Tessary::tessary != nullptr ? Tessary::tessary->viewAt(slot) : nullptr;
}

bool isUser(const engine::Json& sitter)
{
    return Global::global != nullptr && !Global::global->externalId.empty()
        && PacketFields::textOf(sitter["id"]) == Global::global->externalId;
}

MultiTableBarView* bar()
{
    return Tessary::tessary != nullptr ? Tessary::tessary->multiTableBarView : nullptr;
}

} // namespace

void GamesApiCo::receiveMessage_TableRecovering(int32_t /*slot*/)
{
}

void GamesApiCo::receiveMessage_TableState(TableTurn turn, const engine::Json& payload)
{
    const int32_t slot = turn.slot();
    GameView* view = turn.view();
    gameModel* model = turn.model();
    if (model != nullptr) {
        model->currentSelection.clear();
        model->isRunItTwiceHand = false;
        model->totalPot = 0;
        if (payload.has("gameNumber")) {
            model->gameNumber = PacketFields::intOr(payload["gameNumber"], model->gameNumber);
        }
        if (payload.has("tableNumber")) {
            model->tableNumber = PacketFields::intOr(payload["tableNumber"], model->tableNumber);
        }
        model->isParticipant = model->isOriginParticipant = PacketFields::boolOr(payload["isParticipant"], false);
        if (PacketFields::boolOr(payload["wasParticipantInCurrentHand"], false)) {
            model->isParticipant = true;
        }
        if (model->category != inc_mode::CATEGORY_RUSH) {
            model->mySeat = PacketFields::intOr(payload["mySeat"], -1);
        }
        if (model->category == inc_mode::CATEGORY_CASH && model->mySeat >= 0 && !model->isParticipant
            && !model->isObserved) {
            model->isWaitFor = true;
            if (padViewController* pad = turn.pad()) {
                pad->setCustomPreActionForWaitForBB();
            }
        }
        const engine::Json play = payload["play"];
        if (play.isObject()) {
            model->participants = play["participants"].isArray() ? play["participants"] : engine::Json::array();
            model->elapsedTimeOnTurn = PacketFields::intOr(play["elapsedTimeOnTurn"], 0);
            model->dealerSeat = PacketFields::intOr(play["dealerSeat"], -1);
            model->round = PacketFields::textOf(play["round"]);
        }
        model->handEquites.clear();
        model->seatsEquites.clear();
        if (tournamentModel* tournament = turn.tournament()) {
            tournament->bountyLoser.clear();
            tournament->bountyWinner.clear();
        }
        if (CtrUI::ctrUI != nullptr) {
            CtrUI::ctrUI->InitTimeBankModel(slot);
        }
        setTableState(slot, payload);
    }
    // The first table state of a table marks it connected and opens the next pending table.
    if (GamesApiConnect::gamesApiConnect != nullptr) {
        GamesApiConnect::gamesApiConnect->enterRegisteredGames(turn.serverChannel());
    }
    if (view != nullptr && view->tableView() != nullptr) {
        view->tableView()->setStatus();
    }
    if (model == nullptr) {
        return;
    }
    // The rebuilt table gets a moment before the next packet, longer when cards were dealt.
    const bool hasHoleCards = payload["play"].has("holeCards");
    turn.handBackAfter(hasHoleCards ? kSnapshotWithCardsPause : kSnapshotPause);
}

void GamesApiCo::setTableState(int32_t slot, const engine::Json& payload)
{
    GameView* view = tableAt(slot);
    gameModel* model = view != nullptr ? view->model() : nullptr;
    CtrUI* controller = CtrUI::ctrUI;
    if (model == nullptr || controller == nullptr) {
        return;
    }
    if (CtrUiPreference::ctrUiPreference != nullptr) {
        CtrUiPreference::ctrUiPreference->updatePreference(slot);
    }
    model->mySeat = PacketFields::intOr(payload["mySeat"], -1);
    view->initLayer();
    controller->setClearHandStrengthText(slot);
    PlayView* seats = view->playerView();
    if (payload.has("maxSeatCount")) {
        const int32_t count = PacketFields::intOr(payload["maxSeatCount"], -1);
        if (model->maxSeat != count || (seats != nullptr && seats->seatPlaceCount() != count)) {
            model->maxSeat = count;
            controller->OnSetPlayerView(slot);
        }
    }
    if (seats != nullptr) {
        for (int32_t seat = 0; seat < model->maxSeat; ++seat) {
            seats->clearSeat(seat);
        }
    }
    if (payload.has("handNumber")) {
        controller->OnUpdateHandNumber(slot, PacketFields::longOr(payload["handNumber"], 0), true);
    }
    padViewController* pad = view->padView();
    if (BookView* book = pad != nullptr ? pad->bookView() : nullptr) {
        book->setBButton();
    }
    const engine::Json sitters = payload["sitters"];
    for (size_t index = 0; sitters.isArray() && index < sitters.size(); ++index) {
        const engine::Json sitter = sitters[index];
        const int32_t seat = PacketFields::intOr(sitter["seat"], -1);
        if (seats != nullptr) {
            seats->setPlayersSeatState(sitter);
        }
        if (seat < 0 || seat != model->mySeat) {
            continue;
        }
        if (!PacketFields::boolOr(sitter["sitIn"], false)) {
            model->sitState = model->isParticipant ? SitState::SitOutDealtIn : SitState::SitOut;
            if (model->sitState == SitState::SitOutDealtIn && lib_pokerrule::isCashGame(slot) && pad != nullptr && pad->bookView() != nullptr) {
                pad->bookView()->setBButtonDisabled(BookView::kCodeSitOutNextBB, false);
            }
            controller->OnUserSittingOut(slot);
            if (bar() != nullptr) {
                bar()->setSitInStatus(slot, false);
            }
        } else {
            model->sitState = SitState::SitIn;
            if (bar() != nullptr) {
                bar()->setSitInStatus(slot, true);
            }
        }
    }
    if (seats != nullptr) {
        // The user's own seat comes to the bottom, and the dealer button to the dealer's seat.
        seats->setPlayersPosition(true);
        seats->setDealer(model->dealerSeat);
    }
    if (bar() != nullptr) {
        bar()->setSlotBg(slot);
    }
    const engine::Json play = payload["play"];
    const engine::Json bets = play["betChips"];
    for (size_t seat = 0; seats != nullptr && bets.isArray() && seat < bets.size(); ++seat) {
        const int64_t bet = PacketFields::longOr(bets[seat], 0);
        if (bet > 0) {
            seats->setPlayerAction(static_cast<int32_t>(seat), "", bet, -1, false);
        }
    }
    if (play.has("turnSeat") && seats != nullptr) {
        const engine::Json turn = play["turnSeat"];
        model->currentSeat = PacketFields::intOr(turn["seats"][0], -1);
        const int32_t timeout = PacketFields::intOr(turn["timeout"], 0);
        const int32_t elapsed = model->elapsedTimeOnTurn;
        const int32_t left = timeout >= elapsed ? timeout - elapsed : timeout;
        seats->runTimerAnimation(model->currentSeat, std::max(left, 1), PacketFields::textOf(turn["status"]));
    }
    controller->OnSetAllBButtonsDisabled(slot, model->mySeat < 0);
    if ((model->isParticipant || model->mySeat < 0 || model->isObserved) && pad != nullptr) {
        pad->showCustomPreActionForWaitForBB(false);
    }
    BoardCardLayer* board = view->boardCardLayer();
    model->deadPot = 0;
    model->assignedAntePots.clear();
    if (play.has("pots") && board != nullptr) {
        int64_t rakes = 0;
        const std::vector<int64_t> pots = GamesApiPlay::netPots(
            play["pots"], play["potRakes"], play["potsInRunItMore"], play["potRakesInRunItMore"], &rakes);
        int64_t sum = 0;
        for (int64_t pot : pots) {
            sum += pot;
        }
        model->potRakes = rakes;
        model->totalPot = sum;
        board->setTotalPot(model->totalPot);
        board->setSidePot(pots);
    }
    if (play.has("boardCards") && board != nullptr) {
        const bool hasSecondBoard = play.has("boardCardsInRunItMore");
        // The second board is revealed only for a deal with a completion.
        board->setCardArry(play["boardCards"], hasSecondBoard ? play["boardCardsInRunItMore"] : engine::Json(), true,
            hasSecondBoard ? BoardCardLayer::callbackGetCard([](int32_t) {}) : BoardCardLayer::callbackGetCard());
    }
    const engine::Json rabbits = play["rabbitCards"];
    if (rabbits.isArray() && rabbits.size() > 0 && PreferenceDocument::gameOption("show-rabbit-cam") && model->mySeat >= 0
        && model->isParticipant && board != nullptr) {
        board->setRabbitCard(rabbits, true);
    }
    if (seats != nullptr) {
        for (const engine::Json& entry : play["holeCards"].items()) {
            if (!entry.has("seat")) {
                continue;
            }
            std::vector<std::string> cards;
            const int32_t placeholders = PacketFields::intOr(entry["placeholderCards"], 0);
            if (placeholders > 0) {
                cards.assign(static_cast<std::size_t>(std::min(placeholders, 15)), "-");
            } else {
                for (const engine::Json& card : entry["cards"].items()) {
                    cards.push_back(card.asString());
                }
            }
            seats->GetCard(PacketFields::intOr(entry["seat"], -1), cards, nullptr, true);
        }
    }
    if (play.has("deadChips") && board != nullptr) {
        for (const engine::Json& dead : play["deadChips"].items()) {
            model->deadPot += PacketFields::longOr(dead, 0);
        }
        board->showMainPotView(true, model->deadPot);
    }
    if (board != nullptr) {
        // FIXME: the seats' bets join the total with the seat chips.
        board->setTotalPot(model->totalPot + model->deadPot);
    }
    model->lastChips = engine::Json();
    model->isAllInSuspenseMusicOn = false;
    if (CtrUIAniCombination::ctrUIAniCombination != nullptr) {
        CtrUIAniCombination::ctrUIAniCombination->stopBigImpactAnimation(slot);
    }
    controller->setAllAmountWithShowChipsModel(slot);
}

void GamesApiCo::receiveMessage_Seat(TableTurn turn, const engine::Json& payload)
{
    const int32_t slot = turn.slot();
    gameModel* model = turn.model();
    CtrUI* controller = CtrUI::ctrUI;
    if (model != nullptr && controller != nullptr) {
        const int32_t seat = PacketFields::intOr(payload["seat"], -1);
        const bool isSitIn = PacketFields::boolOr(payload["sitIn"], false);
        const bool isReserved = PacketFields::boolOr(payload["reserved"], false);
        engine::Json sitter = payload.clone();
        PlayView* seats = turn.seats();
        if (isSitIn && isReserved && PacketFields::longOr(sitter["chip"], 0) > 0) {
            sitter.set("chip", 0);
        }
        if (!sitter.has("chip") && seats != nullptr && seats->getPlayerBalance(seat) >= 0) {
            sitter.set("chip", seats->getPlayerBalance(seat));
        }
        const int64_t chips = PacketFields::longOr(sitter["chip"], -1);
        if (isReserved && (model->reservedSeat == seat || isUser(sitter))) {
            model->reservedSeat = seat;
            model->sitState = SitState::Reserved;
        } else if (isSitIn && !isReserved) {
            const bool wasSittingIn = model->sitState == SitState::SitIn;
            if (model->mySeat < 0 && isUser(sitter)) {
                model->mySeat = seat;
                model->reservedSeat = -1;
                model->sitState = SitState::SitIn;
                if (seats != nullptr) {
                    // The newly taken seat comes to the bottom.
                    seats->setPlayersPosition(false);
                }
                controller->OnUserSitin(slot, chips, wasSittingIn);
                if (bar() != nullptr) {
                    bar()->setSitInStatus(slot, true);
                    bar()->setSlotBg(slot);
                }
            } else if (seat == model->mySeat) {
                model->sitState = SitState::SitIn;
                if (padViewController* pad = turn.pad()) {
                    pad->startDownSButtons();
                    if (BookView* book = pad->bookView()) {
                        book->setButtonChecked(BookView::kSitOutNextHand, false);
                    }
                }
                controller->OnUserSitin(slot, chips, wasSittingIn);
                if (bar() != nullptr) {
                    bar()->setSitInStatus(slot, true);
                    bar()->setSlotBg(slot);
                }
            }
        } else if (!isSitIn && !isReserved && isUser(sitter)) {
            model->sitState = model->isTimeOut && model->isCanRejoin ? SitState::SitOutDealtIn : SitState::SitOut;
            if (seats != nullptr) {
                seats->updateAmount(model->mySeat, chips);
            }
            controller->OnUserSittingOut(slot);
            if (bar() != nullptr) {
                bar()->setSitInStatus(slot, false);
                bar()->setSlotBg(slot);
            }
        }
        if (seats != nullptr) {
            seats->setPlayersSeatState(sitter);
        }
    }
}

void GamesApiCo::receiveMessage_EmptySeat(TableTurn turn, const engine::Json& payload)
{
    const int32_t slot = turn.slot();
    gameModel* model = turn.model();
    if (model != nullptr) {
        const int32_t seat = PacketFields::intOr(payload["seat"], -1);
        PlayView* seats = turn.seats();
        if (seats != nullptr) {
            seats->stopTimerAnimation(seat);
        }
        if (seat >= 0 && (seat == model->reservedSeat || seat == model->mySeat)) {
            if (!lib_pokerrule::isTournament(slot)) {
                model->mySeat = -1;
            }
            if (CtrUI::ctrUI != nullptr) {
                CtrUI::ctrUI->OnEmptySeat(slot);
            }
        }
        if (seats != nullptr) {
            seats->clearSeat(seat);
        }
    }
}

void GamesApiCo::receiveMessage_TurnSeat(TableTurn turn, const engine::Json& payload)
{
    gameModel* model = turn.model();
    const engine::Json turnSeats = payload["seats"];
    if (model != nullptr && turnSeats.isArray() && turnSeats.size() == 1) {
        model->currentSeat = PacketFields::intOr(turnSeats[0], -1);
        if (PlayView* seats = turn.seats()) {
            seats->runTimerAnimation(
                model->currentSeat, PacketFields::intOr(payload["timeout"], 0), PacketFields::textOf(payload["status"]));
        }
        if (bar() != nullptr) {
            bar()->setCurrentSeat(turn.slot());
        }
    }
}

void GamesApiCo::receiveMessage_DealerSeat(TableTurn turn, const engine::Json& payload)
{
    if (gameModel* model = turn.model()) {
        model->dealerSeat = PacketFields::intOr(payload["dealerSeat"], -1);
        if (PlayView* seats = turn.seats()) {
            seats->setDealer(model->dealerSeat);
        }
    }
    turn.handBack();
}

void GamesApiCo::ReceiveMessage_KickOutReserved(TableTurn /*turn*/, const engine::Json& /*payload*/)
{
}

void GamesApiCo::send_TrySitOut(int32_t slot, int32_t seat)
{
    engine::Json payload = engine::Json::object();
    payload.set("seatNumber", seat);
    GamesApiConnect::sendForTable(slot, "TrySitOut", payload);
}
