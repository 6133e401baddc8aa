// The my-tournaments list.
#include "tournaments/lists/MyTournamentsController.h"

#include "platform/log/Log.h"

void MyTournamentsController::onSocketMessage(const engine::Json& packet)
{
    engine::log::debug("my tournaments: packet " + packet["header"]["type"].asString());
}

void MyTournamentsController::SetLocalizableString()
{
    engine::log::debug("my tournaments: the texts are not built yet");
}

void MyTournamentsController::OnRegisteredAndRunningGames(const std::vector<engine::Json>& /*sngGames*/,
    const std::vector<engine::Json>& /*scheduledGames*/, const std::vector<engine::Json>& /*sngRunningGames*/,
    const std::vector<engine::Json>& /*scheduledRunningGames*/, const std::vector<engine::Json>& /*fleetorSatelliteGames*/,
    const std::vector<engine::Json>& /*pooledGames*/, const std::vector<engine::Json>& /*pooledRunningGames*/,
    const std::vector<engine::Json>& /*cashGames*/, const std::vector<engine::Json>& /*fleetorGames*/)
{
    engine::log::debug("my tournaments: the running and registered lists are not built yet");
}
