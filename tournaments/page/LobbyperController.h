// One tournament's lobby page: the parts the server bridge and the lobby root use.
#pragma once

#include "platform/json/Json.h"
#include "platform/scene/Component.h"

#include <vector>

namespace engine {
class Node;
}

// FIXME: the page's data, timers, buttons and panels are not built yet.
class LobbyperController : public engine::Component {
public:
    // The six information panels, each carrying its controller.
    engine::Node* structurePanelTransform = nullptr;
    engine::Node* qualifiersPanelTransform = nullptr;
    engine::Node* prizePoolPanelTransform = nullptr;
    engine::Node* allPrizesPanelTransform = nullptr;
    engine::Node* tablesAndPlayersPanelTransform = nullptr;
    engine::Node* rankingTransform = nullptr;

    // Receiver of the bridge's "initWsPageLoad" broadcast: asks the data sets once the
    // connection is up.
    void initWsPageLoad();
    // Opens the tournament of `selectedBigLobbyGameNumber` and `selectedBigLobbyTournamentType`.
    void OnMessageInitPageLoad();
    // A lobby packet for this screen.
    void onSocketMessage(const engine::Json& packet);
    void SetLocalizableString();
    // The player's sit-and-go and scheduled registrations and running games, from the
    // registered-games tracker.
    void OnRegisteredTournamentGames(const std::vector<engine::Json>& sngGames,
        const std::vector<engine::Json>& scheduledGames, const std::vector<engine::Json>& sngRunningGames,
        const std::vector<engine::Json>& scheduledRunningGames);

protected:
    void awake() override;
};
