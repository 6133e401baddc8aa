// The jackpot sit-and-go lobby.
#include "tournaments/lists/JackpotsController.h"

#include "platform/log/Log.h"
#include "server/SocketController.h"

#include <string>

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

engine::Promise<engine::Json> JackpotsController::ReCalculateTryJoinMethod(int32_t entryJoinCnt)
{
    // FIXME: the jackpot list and its game selection are not built yet, so no game is selected.
    engine::log::info("jackpot lobby: the payment of " + std::to_string(entryJoinCnt) + " entries is not computed yet");
    return engine::Promise<engine::Json>::rejected(engine::Error::make("selectedBuyInItem is null"));
}

void JackpotsController::onClickRegisterBtn()
{
    // FIXME: the jackpot registration is not built yet.
    engine::log::info("jackpot lobby: registering is not built yet");
}
