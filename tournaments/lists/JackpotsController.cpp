// The jackpot sit-and-go lobby.
#include "tournaments/lists/JackpotsController.h"

#include "platform/log/Log.h"
#include "server/SocketController.h"

void JackpotsController::awake()
{
    onMessage("initWsPageLoad", [this](const std::any&) { initWsPageLoad(); });
}

void JackpotsController::initWsPageLoad()
{
    if (SocketController::socketManager == nullptr || !SocketController::socketManager->isConnected) {
        return;
    }
    // FIXME: the data-set queries of this screen are not built yet.
    engine::log::info("jackpot lobby: would ask its data sets now");
}
