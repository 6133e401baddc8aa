// The buy-in, top-up, cash-out and prize packets of a table.
#include "session/GamesApiBuy.h"

#include "platform/log/Log.h"
#include "server/SocketController.h"
#include "session/GamesApiConnect.h"
#include "session/MessageController.h"
#include "table/scene/GameView.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"

#include <string>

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

// FIXME: the tournament-dollar payment and the packet-log entry of a buy-in are not built yet:
// an amount always goes as cash.
void GamesApiBuy::sendMessage_BuyChip(int32_t slot, int64_t currency)
{
    if (SocketController::socketManager == nullptr || GamesApiConnect::gamesApiConnect == nullptr) {
        engine::log::error("buy-in: no game-server session for slot " + std::to_string(slot));
        return;
    }
    GameView* view = Tessary::tessary != nullptr ? Tessary::tessary->viewAt(slot) : nullptr;
    gameModel* model = view != nullptr ? view->model() : nullptr;
    engine::Json payload = engine::Json::object();
    if (currency == 0) {
        payload.set("currency", engine::Json(nullptr));
    } else {
        engine::Json amount = engine::Json::object();
        amount.set("type", "Cash");
        amount.set("value", currency);
        payload.set("currency", amount);
    }
    payload.set("timestamp", model != nullptr ? model->buytimpStamp : std::string());
    SocketController::socketManager->sendCorePacketWithChannel(
        GamesApiConnect::gamesApiConnect->getConnectChannel(slot), "BuyChip", payload);
    if (model != nullptr) {
        model->buytimpStamp.clear();
    }
}
