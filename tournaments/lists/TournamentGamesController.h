// The scheduled and sit-and-go tournament list: the parts the server bridge and the lobby use.
#pragma once

#include "platform/json/Json.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Node;
class Text;
} // namespace engine

// FIXME: the list, its rows, filters, sort keys and polling are not built yet.
class TournamentGamesController : public engine::Component {
public:
    // The list's play-now caption label and the two looks of its play-now chip.
    engine::Text* playNowText = nullptr;
    engine::Node* playNowOn = nullptr;
    engine::Node* playNowOff = nullptr;
    // The tab on screen: "scheduled" or "sitgo".
    std::string tournamentType = "scheduled";
    // The distinct buy-in totals (buy-in plus fee) of the tournaments of the tab, in cents,
    // below 1000 dollars.
    std::vector<int64_t> buyinValues;

    // Receiver of the bridge's "initWsPageLoad" broadcast: asks the data sets once the
    // connection is up.
    void initWsPageLoad();
    // Takes its tab from `selectedPlayView` of the global state and starts loading the list.
    void OnMessageInitPageLoad();
    // A lobby packet for this screen.
    void onSocketMessage(const engine::Json& packet);
    // Makes the stakes type the only one that is on in the current tab's filter.
    void setFilterStakesType(const std::string& stakesType);
    // Makes the state the only one that is on in the current tab's filter.
    void setFilterStateType(const std::string& stateType);
    // Toggles a display type of the current tab's filter.
    void setFilterDisplayType(const std::string& displayType);
    // Scrolls to the top and rebuilds the list with the detail filter stored for the tab.
    void OnApplyDetailFilter();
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
