// One tournament's lobby page.
#include "tournaments/page/LobbyperController.h"

#include "core/Broadcasts.h"
#include "platform/log/Log.h"
#include "server/SocketController.h"

void LobbyperController::awake()
{
    onMessage(std::string(Broadcasts::kInitWsPageLoad), [this](const std::any&) { initWsPageLoad(); });
}

void LobbyperController::initWsPageLoad()
{
    if (SocketController::socketManager == nullptr || !SocketController::socketManager->isConnected) {
        return;
    }
    engine::log::info("tournament page: would ask its data sets now");
}

void LobbyperController::OnMessageInitPageLoad()
{
    engine::log::debug("tournament page: loading a tournament is not built yet");
}

void LobbyperController::onSocketMessage(const engine::Json& packet)
{
    engine::log::debug("tournament page: packet " + packet["header"]["type"].asString());
}

void LobbyperController::SetLocalizableString()
{
    engine::log::debug("tournament page: the texts are not built yet");
}

void LobbyperController::OnRegisteredTournamentGames(const std::vector<engine::Json>& /*sngGames*/,
    const std::vector<engine::Json>& /*scheduledGames*/, const std::vector<engine::Json>& /*sngRunningGames*/,
    const std::vector<engine::Json>& /*scheduledRunningGames*/)
{
    engine::log::debug("tournament page: the registered and running counts are not built yet");
}
