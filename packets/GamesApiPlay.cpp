// The hand packets of one table: hand start, cards, rounds, pots and results.
#include "packets/GamesApiPlay.h"

#include "core/PacketFields.h"
#include "core/lib_pokerrule.h"
#include "session/MessageController.h"
#include "table/controls/BookView.h"
#include "table/controls/padViewController.h"
#include "table/scene/CtrUI.h"
#include "table/scene/GameView.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"
#include "table/scene/tournamentModel.h"
#include "table/seats/PlayView.h"

GamesApiPlay* GamesApiPlay::gamesApiPlay = nullptr;

void GamesApiPlay::awake()
{
    gamesApiPlay = this;
}

void GamesApiPlay::onDestroy()
{
    if (gamesApiPlay == this) {
        gamesApiPlay = nullptr;
    }
}

// FIXME: of the hand packets only the hand's start, its result's finish and its abort are built;
// the cards, rounds, pots, result animations, bomb pots and fast-fold notices are not built yet.
// Packets handled on arrival change nothing, and the other queued packets hand the turn back at
// once.

namespace {

GameView* tableAt(int32_t slot)
{
    return Tessary::tessary != nullptr ? Tessary::tessary->viewAt(slot) : nullptr;
}

} // namespace

void GamesApiPlay::receiveMessage_HandEquities(int32_t /*slot*/, const engine::Json& /*payload*/, bool /*isUnfinished*/)
{
}

void GamesApiPlay::receiveMessage_CashStatistic(int32_t /*slot*/, const engine::Json& /*payload*/)
{
}

void GamesApiPlay::receiveMessage_BombPotPromotionStart(int32_t /*slot*/, const engine::Json& /*payload*/)
{
}

void GamesApiPlay::receiveMessage_ChangedAvatar(int32_t /*slot*/, const engine::Json& /*payload*/)
{
}

void GamesApiPlay::beforeQueueMessage_HandResult(int32_t /*slot*/, const engine::Json& /*packet*/)
{
}

void GamesApiPlay::receiveMessage_HandStart(int32_t slot, const engine::Json& payload)
{
    GameView* view = tableAt(slot);
    gameModel* model = view != nullptr ? view->model() : nullptr;
    if (model != nullptr && CtrUI::ctrUI != nullptr) {
        model->isReceivedFirstCard = false;
        model->checkHandStartFlag = true;
        model->isFirstHandStarted = true;
        model->initModel();
        if (tournamentModel* tournament = view->tournament()) {
            tournament->initModel();
        }
        model->dealerSeat = PacketFields::intOr(payload["dealerSeat"], -1);
        model->isParticipant = model->isOriginParticipant = model->isgaming
            = PacketFields::boolOr(payload["isParticipant"], false);
        model->participants = payload["participants"].isArray() ? payload["participants"] : engine::Json::array();
        view->initLayer();
        CtrUI::ctrUI->setClearHandStrengthText(slot);
        model->round = "NoRound";
        CtrUI::ctrUI->OnHandStart(slot, PacketFields::longOr(payload["handNumber"], 0));
        if (model->isParticipant && lib_pokerrule::isCashGame(slot)) {
            padViewController* pad = view->padView();
            if (BookView* book = pad != nullptr ? pad->bookView() : nullptr) {
                book->setBButtonDisabled(BookView::kCodeSitOutNextBB, false);
            }
        }
    }
    MessageController::handTurnBack(slot);
}

void GamesApiPlay::receiveMessage_HoleCards(int32_t slot, const engine::Json& /*payload*/)
{
    MessageController::handTurnBack(slot);
}

void GamesApiPlay::receiveMessage_BoardCards(int32_t slot, const engine::Json& /*payload*/)
{
    MessageController::handTurnBack(slot);
}

void GamesApiPlay::receiveMessage_Round(int32_t slot, const engine::Json& /*payload*/)
{
    MessageController::handTurnBack(slot);
}

void GamesApiPlay::receiveMessage_PotGather(int32_t slot, const engine::Json& /*payload*/)
{
    MessageController::handTurnBack(slot);
}

void GamesApiPlay::receiveMessage_HandResult_RunCardHand(int32_t slot, const engine::Json& payload)
{
    GameView* view = tableAt(slot);
    gameModel* model = view != nullptr ? view->model() : nullptr;
    if (model == nullptr || CtrUI::ctrUI == nullptr) {
        MessageController::handTurnBack(slot);
        return;
    }
    model->handResultTimeStemp = PacketFields::textOf(payload["timestamp"]);
    if (payload.has("lastChips")) {
        model->lastChips = payload["lastChips"];
    }
    // The hand is over: whether the player was in it decides the next hand's last-hand text.
    model->prevHandIsParticipant = model->isParticipant;
    model->isParticipant = false;
    // FIXME: the pots' win-chip flight is not built yet; each winner's chips go to the seat at
    // once and the hand finishes (which hands the turn back when it has waited).
    const engine::Json potResults = payload["potResults"];
    for (size_t pot = 0; potResults.isArray() && pot < potResults.size(); ++pot) {
        const engine::Json winners = potResults[pot]["winners"];
        for (size_t index = 0; winners.isArray() && index < winners.size(); ++index) {
            CtrUI::ctrUI->OnStartWinAmount(slot, winners[index]);
        }
    }
    CtrUI::ctrUI->OnHandFinished(slot, false);
}

void GamesApiPlay::receiveMessage_HandAbort(int32_t slot, const engine::Json& payload)
{
    GameView* view = tableAt(slot);
    gameModel* model = view != nullptr ? view->model() : nullptr;
    if (model == nullptr || CtrUI::ctrUI == nullptr) {
        MessageController::handTurnBack(slot);
        return;
    }
    const engine::Json uncalled = payload["uncalledChips"];
    PlayView* seats = view->playerView();
    for (size_t index = 0; seats != nullptr && uncalled.isArray() && index < uncalled.size(); ++index) {
        const engine::Json entry = uncalled[index];
        seats->returnChip(PacketFields::intOr(entry["seat"], -1), PacketFields::longOr(entry["betChip"], 0),
            PacketFields::longOr(entry["playerChip"], 0));
    }
    model->handNumber = -1;
    CtrUI::ctrUI->OnResponseHandResult(slot, PacketFields::textOf(payload["timestamp"]));
    // The finish hands the turn back, once, when it has waited; it sends no second ready packet.
    CtrUI::ctrUI->OnHandFinished(slot, true);
}

void GamesApiPlay::receiveMessage_CardHand(int32_t slot, const engine::Json& /*payload*/)
{
    MessageController::handTurnBack(slot);
}

void GamesApiPlay::receiveMessage_BombPotHandStart(int32_t slot, const engine::Json& /*payload*/)
{
    MessageController::handTurnBack(slot);
}

void GamesApiPlay::receiveMessage_BombPotWaiting(int32_t slot, const engine::Json& /*payload*/)
{
    MessageController::handTurnBack(slot);
}

void GamesApiPlay::receiveMessage_LessThanFullStarted(int32_t slot, const engine::Json& /*payload*/)
{
    MessageController::handTurnBack(slot);
}

void GamesApiPlay::receiveMessage_LessThanFullEnd(int32_t slot, const engine::Json& /*payload*/)
{
    MessageController::handTurnBack(slot);
}
