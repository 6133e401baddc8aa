// The lobby's cash-game list.
#include "lobby/CashGamesController.h"

#include "platform/log/Log.h"
#include "server/SocketController.h"

void CashGamesController::awake()
{
    onMessage("initWsPageLoad", [this](const std::any&) { initWsPageLoad(); });
}

void CashGamesController::initWsPageLoad()
{
    if (SocketController::socketManager == nullptr || !SocketController::socketManager->isConnected) {
        return;
    }
    // FIXME: the data-set queries of this screen are not built yet.
    engine::log::info("cash list: would ask its data sets now");
}
