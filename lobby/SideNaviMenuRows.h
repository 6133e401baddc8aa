// The rows of the lobby's side navigation: main rows (which open a view or fold out sub-rows),
// sub-rows (which open a lobby entry) and the log-out row.
#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace engine {
class Button;
class Image;
class Node;
class Text;
} // namespace engine

class SideNaviController;

class SideNaviMainMenuController : public engine::Component {
public:
    engine::Button* menuPanel = nullptr;
    // The log-out row's button; unused on the other main rows.
    engine::Button* logOutPanel = nullptr;
    engine::Node* contents = nullptr;
    engine::Text* title = nullptr;
    // The fold arrows, shown while folded and while unfolded.
    engine::Node* openButtonImg = nullptr;
    engine::Node* closeButtonImg = nullptr;
    engine::Image* menuIconImg = nullptr;
    std::string homeImg = "side_home";
    std::string pokerGamesImg = "side_poker_games";
    std::string gameInfoImg = "side_game_info";
    std::string accountImg = "side_account";
    std::string announcementsImg = "side_announcements";
    std::string settingsImg = "side_settings";
    std::string helpImg = "side_help";
    // The extra link button of the Help row; may be absent.
    engine::Button* helpLinkButton = nullptr;
    std::string menuType;
    bool haveSubMenus = false;
    bool isExpanded = false;

    // Names the row, shows its fold arrow when it has sub-rows and picks its icon.
    void setMenu(const std::string& type, bool hasSubMenus);
    void setMenuIcon();
    // Folds or unfolds the row, or opens its view.
    void OnClickRow();
    // Folds the row when it is unfolded.
    void CloseMenu();
    void OnClickLogOut();
    // Opens the site's help pages in the system browser.
    void OnClickHelpLink();

protected:
    void start() override;

private:
    SideNaviController* owner() const;
};

class SideNaviSubMenuController : public engine::Component {
public:
    engine::Button* menuPanel = nullptr;
    engine::Text* title = nullptr;
    std::string menuType;

    static constexpr float kHeight = 50;

    void setMenu(const std::string& type);
    // Closes the side navigation and opens the row's lobby entry.
    void OnClickRow();

protected:
    void start() override;

private:
    SideNaviController* owner() const;
};
