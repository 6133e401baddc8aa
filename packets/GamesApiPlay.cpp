// The hand packets of one table: hand start, cards, rounds, pots and results.
#include "packets/GamesApiPlay.h"

#include "session/MessageController.h"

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

// FIXME: the handlers' table work is not built yet: packets handled on arrival change nothing,
// and each queued packet hands the turn back at once.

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

void GamesApiPlay::receiveMessage_HandStart(int32_t slot, const engine::Json& /*payload*/)
{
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

void GamesApiPlay::receiveMessage_HandResult_RunCardHand(int32_t slot, const engine::Json& /*payload*/)
{
    MessageController::handTurnBack(slot);
}

void GamesApiPlay::receiveMessage_HandAbort(int32_t slot, const engine::Json& /*payload*/)
{
    MessageController::handTurnBack(slot);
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
