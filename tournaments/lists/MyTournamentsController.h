// The my-tournaments list: the parts the lobby root uses.
#pragma once

#include "platform/json/Json.h"
#include "platform/scene/Component.h"

#include <vector>

// FIXME: the player's registered tournaments and their rows are not built yet.
class MyTournamentsController : public engine::Component {
public:
    // A lobby packet for this screen.
    void onSocketMessage(const engine::Json& packet);
    void SetLocalizableString();
    // The player's games from the registered-games tracker: sit-and-go and scheduled
    // registrations, running sit-and-go and scheduled games, running fast-fold satellites,
    // jackpot registrations, running jackpot games, cash tables and fast-fold pools.
    void OnRegisteredAndRunningGames(const std::vector<engine::Json>& sngGames,
        const std::vector<engine::Json>& scheduledGames, const std::vector<engine::Json>& sngRunningGames,
        const std::vector<engine::Json>& scheduledRunningGames, const std::vector<engine::Json>& fleetorSatelliteGames,
        const std::vector<engine::Json>& pooledGames, const std::vector<engine::Json>& pooledRunningGames,
        const std::vector<engine::Json>& cashGames, const std::vector<engine::Json>& fleetorGames);
};
