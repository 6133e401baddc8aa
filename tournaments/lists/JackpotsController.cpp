// The jackpot sit-and-go lobby.
#include "tournaments/lists/JackpotsController.h"

#include "core/Broadcasts.h"
#include "platform/log/Log.h"
#include "server/SocketController.h"

#include <string>

void JackpotsController::awake()
{
    onMessage(std::string(Broadcasts::kInitWsPageLoad), [this](const std::any&) { initWsPageLoad(); });
}

void JackpotsController::initWsPageLoad()
{
    if (SocketController::socketManager == nullptr || !SocketController::socketManager->isConnected) {
        return;
    }
    engine::log::info("jackpot lobby: would ask its data sets now");
}

engine::Promise<engine::Json> JackpotsController::ReCalculateTryJoinMethod(int32_t entryJoinCnt)
{
    // No game can be selected while the list is not built.
    engine::log::info("jackpot lobby: the payment of " + std::to_string(entryJoinCnt) + " entries is not computed yet");
    return engine::Promise<engine::Json>::rejected(engine::Error::make("selectedBuyInItem is null"));
}

void JackpotsController::onClickRegisterBtn()
{
    engine::log::info("jackpot lobby: registering is not built yet");
}

void JackpotsController::onSocketMessage(const engine::Json& packet)
{
    engine::log::debug("jackpot lobby: packet " + packet["header"]["type"].asString());
}

void JackpotsController::setMenuFilter(const std::string& menu)
{
    engine::log::debug("jackpot lobby: its tabs are not built yet (" + menu + ")");
}

void JackpotsController::SetLocalizableString()
{
    engine::log::debug("jackpot lobby: the texts are not built yet");
}

void JackpotsController::OnRegisteredPooledGames(const std::vector<engine::Json>& /*games*/)
{
    engine::log::debug("jackpot lobby: the waiting-to-start list is not built yet");
}

void JackpotsController::OnRegisteredPooledRunningGames(const std::vector<engine::Json>& /*games*/)
{
    engine::log::debug("jackpot lobby: the take-my-seat control is not built yet");
}
