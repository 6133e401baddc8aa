// The scheduled and sit-and-go tournament list.
#include "tournaments/lists/TournamentGamesController.h"

#include "core/Broadcasts.h"
#include "platform/log/Log.h"
#include "server/SocketController.h"

void TournamentGamesController::awake()
{
    onMessage(std::string(Broadcasts::kInitWsPageLoad), [this](const std::any&) { initWsPageLoad(); });
}

void TournamentGamesController::initWsPageLoad()
{
    if (SocketController::socketManager == nullptr || !SocketController::socketManager->isConnected) {
        return;
    }
    engine::log::info("tournament list: would ask its data sets now");
}

void TournamentGamesController::OnMessageInitPageLoad()
{
    engine::log::debug("tournament list: loading the list is not built yet");
}

void TournamentGamesController::onSocketMessage(const engine::Json& packet)
{
    engine::log::debug("tournament list: packet " + packet["header"]["type"].asString());
}

void TournamentGamesController::setFilterStakesType(const std::string& stakesType)
{
    engine::log::debug("tournament list: the stakes filter is not built yet (" + stakesType + ")");
}

void TournamentGamesController::setFilterStateType(const std::string& stateType)
{
    engine::log::debug("tournament list: the state filter is not built yet (" + stateType + ")");
}

void TournamentGamesController::setFilterDisplayType(const std::string& displayType)
{
    engine::log::debug("tournament list: the display filter is not built yet (" + displayType + ")");
}

void TournamentGamesController::OnApplyDetailFilter()
{
    engine::log::debug("tournament list: applying the detail filter is not built yet");
}

void TournamentGamesController::SetLocalizableString()
{
    engine::log::debug("tournament list: the texts are not built yet");
}

void TournamentGamesController::OnRegisteredTournamentGames(const std::vector<engine::Json>& /*sngGames*/,
    const std::vector<engine::Json>& /*scheduledGames*/, const std::vector<engine::Json>& /*sngRunningGames*/,
    const std::vector<engine::Json>& /*scheduledRunningGames*/, const std::vector<engine::Json>& /*fleetorSatelliteGames*/,
    const std::vector<engine::Json>& /*rankedSngGames*/, const std::vector<engine::Json>& /*rankedScheduledGames*/)
{
    engine::log::debug("tournament list: the registered and running marks are not built yet");
}
