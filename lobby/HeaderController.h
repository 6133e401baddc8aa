// The lobby header: its buttons, title and balance as the view switch drives them, and the back
// navigation.
#pragma once

#include "core/LobbyMenu.h"
#include "platform/json/Json.h"
#include "platform/scene/Component.h"

#include <vector>

namespace engine {
class Image;
class Node;
class Text;
} // namespace engine

class LobbyController;

// A child of the lobby root, which it reaches as its parent. Its references are set when the lobby
// canvas is built.
// FIXME: the titles by view, the multi-table choice, the balance text and the dim are not built yet.
class HeaderController : public engine::Component {
public:
    engine::Node* backButton = nullptr;
    engine::Node* MultitableButton = nullptr;
    engine::Node* sideNaviButton = nullptr;
    engine::Image* logo = nullptr;
    engine::Text* headerTitle = nullptr;

    // The title for a view; for now the logo shows for every view.
    void SetHeaderTitle(LobbyMenu view);
    // True shows the side-navigation button and hides the back button; false the reverse.
    void setActiveSideNaviIcon(bool isActive);
    void setActiveMultitableIcon(bool isActive);
    void updateBalanceText(bool justUpdating);
    // The player's running games behind the multi-table button, from the registered-games
    // tracker: cash tables, fast-fold pools, running jackpot, sit-and-go and scheduled games and
    // running fast-fold satellites.
    void OnRegisteredTournamentGames(const std::vector<engine::Json>& cashGames,
        const std::vector<engine::Json>& fleetorGames, const std::vector<engine::Json>& pooledRunningGames,
        const std::vector<engine::Json>& sngRunningGames, const std::vector<engine::Json>& scheduledRunningGames,
        const std::vector<engine::Json>& fleetorSatelliteGames);

    // The back button: closes an open detail panel of the tournament page, or else goes back by
    // the lobby's back table.
    void OnClickBackButton();
    // Closes the first open detail panel of the tournament page; false when none was open.
    bool _closeBigLobbyDimIfOpened();
    // The tournament page's own dim, a child of the tournament page; null without one.
    engine::Node* bigLobbyDim() const;

private:
    LobbyController* lobbyRoot() const;
};
