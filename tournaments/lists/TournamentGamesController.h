// The scheduled and sit-and-go tournament list: the parts the server bridge and the lobby use.
#pragma once

#include "platform/json/Json.h"
#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace engine {
class Text;
}

// FIXME: the list, its rows, filters, sort keys and polling are not built yet.
class TournamentGamesController : public engine::Component {
public:
    // The list's play-now caption label.
    engine::Text* playNowText = nullptr;

    // Receiver of the bridge's "initWsPageLoad" broadcast: asks the data sets once the
    // connection is up.
    void initWsPageLoad();
    // Takes its tab from `selectedPlayView` of the global state and starts loading the list.
    void OnMessageInitPageLoad();
    // A lobby packet for this screen.
    void onSocketMessage(const engine::Json& packet);
    // Makes the stakes type the only one that is on in the current tab's filter.
    void setFilterStakesType(const std::string& stakesType);
    void SetLocalizableString();
    // The player's games from the registered-games tracker: sit-and-go and scheduled
    // registrations, running sit-and-go and scheduled games, running fast-fold satellites, and
    // the ranked sit-and-go and scheduled games.
    void OnRegisteredTournamentGames(const std::vector<engine::Json>& sngGames,
        const std::vector<engine::Json>& scheduledGames, const std::vector<engine::Json>& sngRunningGames,
        const std::vector<engine::Json>& scheduledRunningGames, const std::vector<engine::Json>& fleetorSatelliteGames,
        const std::vector<engine::Json>& rankedSngGames, const std::vector<engine::Json>& rankedScheduledGames);

protected:
    void awake() override;
};
