// One tournament's lobby page.
#include "tournaments/page/LobbyperController.h"

#include "platform/log/Log.h"
#include "server/SocketController.h"

void LobbyperController::awake()
{
    onMessage("initWsPageLoad", [this](const std::any&) { initWsPageLoad(); });
}

void LobbyperController::initWsPageLoad()
{
    if (SocketController::socketManager == nullptr || !SocketController::socketManager->isConnected) {
        return;
    }
    // FIXME: the data-set queries of this screen are not built yet.
    engine::log::info("tournament page: would ask its data sets now");
}

void LobbyperController::onSocketMessage(const engine::Json& packet)
{
    // FIXME: the screen's packet handling is not built yet.
    engine::log::debug("tournament page: packet " + packet["header"]["type"].asString());
}
