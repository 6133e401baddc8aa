// The lobby header: logo or title by view, the back, side-navigation and multi-table buttons,
// the balance and the dim behind sliding panels.
#pragma once

#include "core/LobbyMenu.h"
#include "core/TournamentCategory.h"
#include "platform/json/Json.h"
#include "platform/scene/Component.h"
#include "tournaments/lists/TournamentPanelsContainerController.h"

#include <string>
#include <vector>

namespace engine {
class Image;
class Node;
class Text;
} // namespace engine

class LobbyController;

// A child of the lobby root, which it reaches as its parent. Its references are set when the lobby
// canvas is built.
class HeaderController : public engine::Component, public PanelHeaderDim {
public:
    // The dim behind sliding panels (the tournament page's panels, the spin-to-get-in panel).
    engine::Image* dim = nullptr;
    engine::Node* sideNavigationView = nullptr;
    engine::Node* backButton = nullptr;
    engine::Node* MultitableButton = nullptr;
    engine::Node* sideNaviButton = nullptr;
    engine::Image* logo = nullptr;
    engine::Text* headerTitle = nullptr;
    engine::Node* introView = nullptr;
    engine::Node* footer = nullptr;
    engine::Text* avatarBalanceText = nullptr;
    // The player's running registered games, as the registered-games tracker last reported them.
    std::vector<engine::Json> registeredRunningGames;

    // The title for a view; called by the view switch.
    void SetHeaderTitle(LobbyMenu view);
    // True shows the title (its text derived from the English title) and hides the logo; false
    // the reverse.
    void _SetTitle(bool isShow, const std::string& title);
    // The selected tournament category's text; the argument is not read.
    std::string _GetSubTournamentCategoryText(TournamentCategory category) const;
    // True shows the side-navigation button and hides the back button; false the reverse.
    void setActiveSideNaviIcon(bool isActive);
    void setActiveMultitableIcon(bool isActive);

    // The back button: closes an open detail panel of the tournament page, or else goes back by
    // the lobby's back table.
    void OnClickBackButton();
    // Closes the first open detail panel of the tournament page; false when none was open.
    bool _closeBigLobbyDimIfOpened();
    void closeBigLobbyDimIfOpened();
    // The tournament page's own dim, a child of the tournament page; null without one.
    engine::Node* bigLobbyDim() const;
    void OnClickSideNavigationButton();

    // The tracker's report: the running games are the union of the lists (the fast-fold
    // satellites only for next-phase accounts).
    void OnRegisteredTournamentGames(const std::vector<engine::Json>& registeredCashGames,
        const std::vector<engine::Json>& registeredFleetorGames,
        const std::vector<engine::Json>& registeredPooledRunningGames,
        const std::vector<engine::Json>& registeredSngRunningGames,
        const std::vector<engine::Json>& registeredScheduledRunningGames,
        const std::vector<engine::Json>& registeredFleetorSatelliteGames);
    // Opens the game last played when it is running, else the first running game.
    void OnClickMultitableButton();
    // The entry the multi-table button opens from the list: after a game (a game number of 1 or
    // more and a play type), the entry of the game last played when it is there; otherwise the
    // first. Empty for an empty list.
    static engine::Json runningGameToOpen(const std::vector<engine::Json>& games, int32_t gameNumber,
        const std::string& playType, int32_t selectedLastGameNumber);

    // Asks the balance and shows the cash balance when it arrives (nothing without a token).
    void setAvatarBalanceText();
    // With justUpdating the label shows the stored balance at once; otherwise the balance is asked.
    void updateBalanceText(bool justUpdating);

    void activateDim() override;
    // Hides the dim; immediately also makes its colour fully transparent.
    void deactivateDim(bool immediateClose) override;
    void applyDimColor(float r, float g, float b, float a) override;

    // How far the logo and title move down on an iPhone.
    static constexpr float kIPhoneOffset = 35;

protected:
    void start() override;
    void onEnable() override;

private:
    LobbyController* lobbyRoot() const;
    void showBalance();
    engine::Routine askBalance();
};
