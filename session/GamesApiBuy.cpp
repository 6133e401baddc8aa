// The buy-in, top-up, cash-out and prize packets of a table.
#include "session/GamesApiBuy.h"

#include "session/MessageController.h"

GamesApiBuy* GamesApiBuy::gamesApiBuy = nullptr;

void GamesApiBuy::awake()
{
    gamesApiBuy = this;
}

void GamesApiBuy::onDestroy()
{
    if (gamesApiBuy == this) {
        gamesApiBuy = nullptr;
    }
}

// FIXME: the buy-in work of these handlers is not built yet: packets handled on arrival change
// nothing, and each queued packet hands the turn back at once.

void GamesApiBuy::receiveMessage_UseRailTableTicketResult(int32_t /*slot*/, const engine::Json& /*payload*/)
{
}

void GamesApiBuy::receiveMessage_AdvancedPayout(
    int32_t /*slot*/, const engine::Json& /*payload*/, bool /*isUnfinished*/)
{
}

void GamesApiBuy::receiveMessage_RequestBuyChip(int32_t slot, const engine::Json& /*payload*/)
{
    MessageController::handTurnBack(slot);
}

void GamesApiBuy::receiveMessage_BuyChipResult(int32_t slot, const engine::Json& /*payload*/)
{
    MessageController::handTurnBack(slot);
}

void GamesApiBuy::receiveMessage_CashOutResult(int32_t slot, const engine::Json& /*payload*/)
{
    MessageController::handTurnBack(slot);
}

void GamesApiBuy::receiveMessage_BuyPrizeResult(int32_t slot, const engine::Json& /*payload*/)
{
    MessageController::handTurnBack(slot);
}

void GamesApiBuy::ReceiveMessage_OneTimeTopUpResult(int32_t /*slot*/, const engine::Json& /*payload*/)
{
    // The turn function passes the turn on after this handler.
}
