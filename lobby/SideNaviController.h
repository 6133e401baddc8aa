// The lobby's side navigation: a panel of menu rows that slides in over a dim, hides the rows of
// game groups the player may not enter, and logs the player out.
#pragma once

#include "lobby/PanelSlide.h"
#include "platform/json/Json.h"
#include "platform/scene/Component.h"

#include <functional>
#include <string>

namespace engine {
class Image;
class Node;
} // namespace engine

class LobbyController;
class SideNaviMainMenuController;
class SideNaviSubMenuController;

// Lives on the child object "SideNavigation" of the lobby canvas, where the bridge finds it; that
// object is the panel that slides.
class SideNaviController : public engine::Component, public PanelSlide {
public:
    // Row templates: each makes one row under the given parent.
    using MainRowTemplate = std::function<SideNaviMainMenuController*(engine::Node* parent)>;
    using SubRowTemplate = std::function<SideNaviSubMenuController*(engine::Node* parent)>;

    engine::Image* bg = nullptr;
    engine::Node* dim = nullptr;
    engine::Image* header = nullptr;
    engine::Node* contents = nullptr;
    MainRowTemplate MainMenuPrefab;
    SubRowTemplate SubMenuPrefab;
    MainRowTemplate LogOutBtnPrefab;
    engine::Node* LogOutContent = nullptr;
    SideNaviMainMenuController* LogOut = nullptr;

    SideNaviMainMenuController* mainMenu_Home = nullptr;
    SideNaviMainMenuController* mainMenu_PokerGames = nullptr;
    SideNaviSubMenuController* subMenu_Holdem = nullptr;
    SideNaviSubMenuController* subMenu_Omaha = nullptr;
    SideNaviSubMenuController* subMenu_Fleetor = nullptr;
    SideNaviSubMenuController* subMenu_Tourney = nullptr;
    SideNaviSubMenuController* subMenu_SitNGo = nullptr;
    SideNaviSubMenuController* subMenu_Jackpots = nullptr;
    SideNaviMainMenuController* mainMenu_MyAccount = nullptr;
    SideNaviMainMenuController* mainMenu_GameInfo = nullptr;
    SideNaviSubMenuController* subMenu_MyTournaments = nullptr;
    SideNaviSubMenuController* subMenu_Cashier = nullptr;
    SideNaviSubMenuController* subMenu_Rewards = nullptr;
    SideNaviMainMenuController* mainMenu_Promotions = nullptr;
    SideNaviMainMenuController* mainMenu_Settings = nullptr;
    SideNaviMainMenuController* mainMenu_Help = nullptr;

    // The panel's own copies of the restriction and disable-games records.
    engine::Json playerRestrictions;
    engine::Json disableGames;
    bool isUpdated = false;

    void openSideNavigation();
    // Slides out and folds the Poker Games row.
    void closeSideNavigation();
    void OnClickDim();
    // Re-reads the disable-games record from the preference document.
    void setDisableGames();
    // {"restrictions": document}: takes its "temporary" and "permanent" game maps into the copy.
    void onPlayerRestrictions(const engine::Json& update);
    const engine::Json& restrictions() const { return playerRestrictions; }
    void SetLocalizableString();
    void UpdateSkinColor();

    // True only for "Poker" while the record excludes it.
    bool CheckRestrictions(const std::string& menu);
    bool getRestrictionsForMenu(const std::string& menu);

    void setExpandPokerGames(bool isExpand);
    void setExpandMyAccount(bool isExpand);
    void setExpandGameInfo(bool isExpand);
    // Shows the named row ("PokerGames", "Holdem", "Omaha", "Fleetor", "Tourney", "SitNGo",
    // "Jackpots") when disable is false.
    void SetHideWithMenu(const std::string& menu, bool disable);
    // The disable-games member's value; false when it is absent.
    bool getDiableGamesWithType(const std::string& type);
    // Shows the Poker Games row, or hides it with its sub-rows, by the two records.
    void UpdateMenu();

    // The log-out row: asks the back-end to end the session; only once it has, the player's
    // registrations are withdrawn and the lobby goes to the login view.
    void logOut();

    LobbyController* lobbyRoot() const;

    // Rows are stacked from the top of the container, this far apart.
    static constexpr float kRowGap = 4;

protected:
    void start() override;
    void update(double deltaTime) override;

private:
    void setupMenus();
    void layoutRows();
    void onLoggedOut();
};
