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
    engine::log::info("cash list: would ask its data sets now");
}

void CashGamesController::OnMessageInitPageLoad()
{
    engine::log::debug("cash list: loading the list is not built yet");
}

void CashGamesController::onSocketMessage(const engine::Json& packet)
{
    engine::log::debug("cash list: packet " + packet["header"]["type"].asString());
}

void CashGamesController::SetLocalizableString()
{
    engine::log::debug("cash list: the texts are not built yet");
}

void CashGamesController::setFilterStakesType(const std::string& stakesType)
{
    engine::log::debug("cash list: the stakes chips are not built yet (" + stakesType + ")");
}

void CashGamesController::OnRegisteredWaitCashGames(const std::vector<engine::Json>& /*games*/)
{
    engine::log::debug("cash list: the waiting-list marks are not built yet");
}

void CashGamesController::OnRegisteredCashGames(const std::vector<engine::Json>& /*games*/)
{
    engine::log::debug("cash list: the seated-table marks are not built yet");
}

void CashGamesController::OnRegisteredFleetorGames(const std::vector<engine::Json>& /*games*/)
{
    engine::log::debug("cash list: the fast-fold take-my-seat control is not built yet");
}
