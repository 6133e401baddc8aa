// The scheduled and sit-and-go tournament list.
#include "tournaments/lists/TournamentGamesController.h"

#include "platform/log/Log.h"
#include "server/SocketController.h"

void TournamentGamesController::awake()
{
    onMessage("initWsPageLoad", [this](const std::any&) { initWsPageLoad(); });
}

void TournamentGamesController::initWsPageLoad()
{
    if (SocketController::socketManager == nullptr || !SocketController::socketManager->isConnected) {
        return;
    }
    // FIXME: the data-set queries of this screen are not built yet.
    engine::log::info("tournament list: would ask its data sets now");
}

void TournamentGamesController::onSocketMessage(const engine::Json& packet)
{
    // FIXME: the screen's packet handling is not built yet.
    engine::log::debug("tournament list: packet " + packet["header"]["type"].asString());
}
