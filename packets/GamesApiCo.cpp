// The table snapshot and seat packets of one table.
#include "packets/GamesApiCo.h"

#include "core/PacketFields.h"
#include "packets/GamesApiPlay.h"
#include "session/PreferenceDocument.h"
#include "table/scene/BoardCardLayer.h"
#include "table/scene/CtrUIAniCombination.h"
#include "table/scene/tournamentModel.h"
#include "session/GamesApiConnect.h"
#include "session/MessageController.h"
#include "table/scene/GameView.h"
#include "table/scene/MultiTableBarView.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"
#include "table/seats/PlayView.h"

#include <algorithm>
#include <string>
#include <vector>

GamesApiCo* GamesApiCo::gamesApiCo = nullptr;

void GamesApiCo::awake()
{
    gamesApiCo = this;
}

void GamesApiCo::onDestroy()
{
    if (gamesApiCo == this) {
        gamesApiCo = nullptr;
    }
}

// FIXME: the handlers' table work is not built yet: packets handled on arrival change nothing,
// and each queued packet hands the turn back at once.

void GamesApiCo::receiveMessage_TableRecovering(int32_t /*slot*/)
{
}

void GamesApiCo::receiveMessage_TableState(int32_t slot, const engine::Json& payload, int32_t serverChannel)
{
    // FIXME: of the snapshot only the hand, the seat count, the board, the pots and the cards are
    // taken yet; the seats' players, the table's features and its waiting states are not.
    GameView* view = Tessary::tessary != nullptr ? Tessary::tessary->viewAt(slot) : nullptr;
    gameModel* model = view != nullptr ? view->model() : nullptr;
    const engine::Json play = payload["play"];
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
        const bool isParticipant = PacketFields::boolOr(payload["isParticipant"], false);
        model->isParticipant = isParticipant || PacketFields::boolOr(payload["wasParticipantInCurrentHand"], false);
        model->isOriginParticipant = isParticipant;
        const bool isRush = model->category == "rush";
        if (payload.has("handNumber") && (!isRush || model->isParticipant)) {
            model->handNumber = PacketFields::longOr(payload["handNumber"], model->handNumber);
        }
        if (!isRush) {
            model->mySeat = PacketFields::intOr(payload["mySeat"], -1);
        }
        if (play.isObject()) {
            model->participants = play["participants"].isArray() ? play["participants"] : engine::Json::array();
            model->elapsedTimeOnTurn = PacketFields::intOr(play["elapsedTimeOnTurn"], 0);
            model->dealerSeat = PacketFields::intOr(play["dealerSeat"], -1);
            model->round = play["round"].asString();
        }
        model->handEquites.clear();
        model->seatsEquites.clear();
        if (tournamentModel* tournament = view->tournament()) {
            tournament->bountyLoser.clear();
            tournament->bountyWinner.clear();
        }
        setTableState(slot, payload);
    }
    if (Tessary::tessary != nullptr && Tessary::tessary->multiTableBarView != nullptr) {
        Tessary::tessary->multiTableBarView->setSlotBg(slot);
    }
    // The first table state of a table marks it connected and opens the next pending table.
    if (GamesApiConnect::gamesApiConnect != nullptr) {
        GamesApiConnect::gamesApiConnect->enterRegisteredGames(serverChannel);
    }
    if (model == nullptr || MessageController::messageManager == nullptr) {
        MessageController::handTurnBack(slot);
        return;
    }
    MessageController::messageManager->nextDelayPacketTurnWithWaiting(
        slot, static_cast<float>(play.has("holeCards") ? kSnapshotWithCardsPause : kSnapshotPause));
}

void GamesApiCo::setTableState(int32_t slot, const engine::Json& payload)
{
    GameView* view = Tessary::tessary != nullptr ? Tessary::tessary->viewAt(slot) : nullptr;
    gameModel* model = view != nullptr ? view->model() : nullptr;
    if (model == nullptr) {
        return;
    }
    view->initLayer();
    if (payload.has("maxSeatCount")) {
        model->maxSeat = PacketFields::intOr(payload["maxSeatCount"], -1);
        if (PlayView* seats = view->playerView()) {
            seats->setPlayersSeat();
        }
    }
    const engine::Json play = payload["play"];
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
    if (PlayView* seats = view->playerView()) {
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
}

void GamesApiCo::receiveMessage_Seat(int32_t slot, const engine::Json& /*payload*/)
{
    MessageController::handTurnBack(slot);
}

void GamesApiCo::receiveMessage_EmptySeat(int32_t slot, const engine::Json& /*payload*/)
{
    MessageController::handTurnBack(slot);
}

void GamesApiCo::receiveMessage_TurnSeat(int32_t slot, const engine::Json& /*payload*/)
{
    MessageController::handTurnBack(slot);
}

void GamesApiCo::receiveMessage_DealerSeat(int32_t slot, const engine::Json& /*payload*/)
{
    MessageController::handTurnBack(slot);
}

void GamesApiCo::ReceiveMessage_KickOutReserved(int32_t slot, const engine::Json& /*payload*/)
{
    MessageController::handTurnBack(slot);
}
