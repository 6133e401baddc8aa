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
    engine::log::info("jackpot lobby: would ask its data sets now");
}

void JackpotsController::onSocketMessage(const engine::Json& packet)
{
    engine::log::debug("jackpot lobby: packet " + packet["header"]["type"].asString());
}

void JackpotsController::SetLocalizableString()
{
    engine::log::debug("jackpot lobby: the texts are not built yet");
}
