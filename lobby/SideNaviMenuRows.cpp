// The rows of the lobby's side navigation.
#include "lobby/SideNaviMenuRows.h"

#include "core/Global.h"
#include "lobby/LobbyController.h"
#include "lobby/SideNaviController.h"
#include "platform/device/BrowserOpener.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Services.h"
#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

// Turns presses on the side navigation's rows into lobby actions. The start() methods wire the
// buttons through bindClick, and a row press looks up the nearest SideNaviController above the row
// at that moment, so the rows store no pointer to it. The text given to setMenu is the key for the
// rest: it becomes the node name and the title, and it selects a main row's icon and the branch a
// press takes. Main rows keep a fold state and pass it on, while sub-rows close the navigation and
// then enter the lobby. A press that finds no navigation logs a warning and goes no further.
SideNaviController* navigationAbove(const engine::Node* node)
{
    // The walk starts at the row's own node, and the nearest controller wins if several are
    // nested.
    for (const engine::Node* at = node; at != nullptr; at = at->parent()) {
        if (auto* navigation = at->getComponent<SideNaviController>()) {
            return navigation;
        }
    }
    engine::log::warn("side navigation: a row found no side navigation above it");
    return nullptr;
}

template <class Row>
void bindClick(engine::Button* button, Row* row, void (Row::*operation)())
{
    if (button == nullptr) {
        return;
    }
    // The handler holds a weak reference, so a press that arrives after the row is gone does
    // nothing instead of calling into a dead object.
    button->onClick.connect([weak = row->weakRef(row), operation] {
        if (Row* target = weak.get()) {
            (target->*operation)();
        }
    });
}

} // namespace

// ---- Main rows ----

SideNaviController* SideNaviMainMenuController::owner() const
{
    return navigationAbove(node());
}

void SideNaviMainMenuController::start()
{
    bindClick(menuPanel, this, &SideNaviMainMenuController::OnClickRow);
    bindClick(logOutPanel, this, &SideNaviMainMenuController::OnClickLogOut);
}

void SideNaviMainMenuController::setMenu(const std::string& type, bool hasSubMenus)
{
    // The type has to be stored before setMenuIcon() runs below, because the icon is chosen from
    // it.
    menuType = type;
    haveSubMenus = hasSubMenus;
    // Each row is found by its menu, as the run command's presses name it.
    node()->setName(type);
    if (title != nullptr) {
        title->setText(type);
    }
    if (openButtonImg != nullptr) {
        openButtonImg->setActive(hasSubMenus);
    }
    // The arrows are set for a folded row, which is the state isExpanded starts in.
    if (closeButtonImg != nullptr) {
        closeButtonImg->setActive(false);
    }
    setMenuIcon();
}

void SideNaviMainMenuController::setMenuIcon()
{
    if (menuIconImg == nullptr) {
        return;
    }
    // Switched on first, since an earlier call for a menu without an icon may have hidden the
    // node.
    menuIconImg->node()->setActive(true);
    const std::string* sprite = nullptr;
    if (menuType == "Home") {
        sprite = &homeImg;
    } else if (menuType == "Poker Games") {
        sprite = &pokerGamesImg;
    } else if (menuType == "My Account") {
        sprite = &accountImg;
    } else if (menuType == "Game Info") {
        sprite = &gameInfoImg;
    } else if (menuType == "Promotions") {
        sprite = &announcementsImg;
    } else if (menuType == "Settings") {
        sprite = &settingsImg;
    } else if (menuType == "Help") {
        sprite = &helpImg;
        if (helpLinkButton != nullptr) {
            helpLinkButton->node()->setActive(true);
            bindClick(helpLinkButton, this, &SideNaviMainMenuController::OnClickHelpLink);
        }
    }
    // A menu with no branch above, such as "Rewards", hides the icon rather than keep the previous
    // sprite.
    if (sprite == nullptr) {
        menuIconImg->node()->setActive(false);
        return;
    }
    menuIconImg->setSprite(*sprite);
}

void SideNaviMainMenuController::OnClickRow()
{
    // The flag and the arrows change before the navigation is looked up, so they follow the press
    // even when none is found.
    isExpanded = !isExpanded;
    if (haveSubMenus) {
        if (openButtonImg != nullptr) {
            openButtonImg->setActive(!isExpanded);
        }
        if (closeButtonImg != nullptr) {
            closeButtonImg->setActive(isExpanded);
        }
    }
    SideNaviController* navigation = owner();
    if (navigation == nullptr) {
        return;
    }
    LobbyController* root = navigation->lobbyRoot();
    // Closes first, whether or not there is a lobby root; only the view change is skipped without
    // one.
    const auto switchTo = [navigation, root](LobbyMenu view) {
        navigation->closeSideNavigation();
        if (root != nullptr) {
            root->setActiveView(view);
        }
    };
    if (menuType == "Home") {
        switchTo(LobbyMenu::Intro);
    } else if (menuType == "Poker Games") {
        // Fold rows hand over the new state and leave the navigation open, unlike the rows that go
        // through switchTo.
        navigation->setExpandPokerGames(isExpanded);
    } else if (menuType == "My Account") {
        navigation->setExpandMyAccount(isExpanded);
    } else if (menuType == "Game Info") {
        navigation->setExpandGameInfo(isExpanded);
    } else if (menuType == "Promotions") {
        switchTo(LobbyMenu::Promotions);
    } else if (menuType == "Settings") {
        // Settings is a lobby handler and not a view, so it can't use switchTo; here the handler
        // runs before the navigation closes.
        if (root != nullptr) {
            root->OnClickSettings();
        }
        navigation->closeSideNavigation();
    } else if (menuType == "Help") {
        switchTo(LobbyMenu::Help);
    } else if (menuType == "Rewards") {
        switchTo(LobbyMenu::Rewards);
    }
}

void SideNaviMainMenuController::CloseMenu()
{
    // Folding reuses the press handler so that arrows and navigation change as they do on a tap.
    // The check keeps a folded row from being unfolded.
    if (isExpanded) {
        OnClickRow();
    }
}

void SideNaviMainMenuController::OnClickLogOut()
{
    if (SideNaviController* navigation = owner()) {
        navigation->logOut();
    }
}

void SideNaviMainMenuController::OnClickHelpLink()
{
    const Global* state = Global::global;
    // Without the global state the address is an empty Json, which fails the string test below and
    // ends in the same warning as a missing entry.
    const engine::Json address
        = state != nullptr ? state->websiteConfig["siteUrl"]["desktopWebsite"]["faq-revamp"] : engine::Json();
    if (!address.isString() || address.asString().empty()) {
        engine::log::warn("side navigation: the website configuration has no help address");
        return;
    }
    engine().services().browser().open(address.asString());
}

// ---- Sub-rows ----

SideNaviController* SideNaviSubMenuController::owner() const
{
    return navigationAbove(node());
}

void SideNaviSubMenuController::start()
{
    node()->transform().size.y = kHeight;
    bindClick(menuPanel, this, &SideNaviSubMenuController::OnClickRow);
}

void SideNaviSubMenuController::setMenu(const std::string& type)
{
    menuType = type;
    // Found by its menu too, as the run command's presses name it.
    node()->setName(type);
    if (title != nullptr) {
        title->setText(type);
    }
}

void SideNaviSubMenuController::OnClickRow()
{
    using Entry = void (LobbyController::*)();
    struct Row {
        const char* type;
        Entry entry;
    };
    static constexpr Row kEntries[] = {{"Holdem", &LobbyController::OnClickCashGames},
        {"Omaha & Stud", &LobbyController::OnClickOmahaGames}, {"Fleetor Poker", &LobbyController::OnClickFleetorGames},
        {"Tourney", &LobbyController::OnClickTournamentGames}, {"Sit & Go", &LobbyController::OnClickSngGames},
        {"Jackpots", &LobbyController::OnClickJackpots}, {"My Tournaments", &LobbyController::OnClickMyTournaments}};
    SideNaviController* navigation = owner();
    if (navigation == nullptr) {
        return;
    }
    LobbyController* root = navigation->lobbyRoot();
    // The match is on the exact text, case included: "Sit & Go" closes the navigation and then
    // calls OnClickSngGames.
    for (const Row& row : kEntries) {
        if (menuType == row.type) {
            navigation->closeSideNavigation();
            if (root != nullptr) {
                (root->*row.entry)();
            }
            return;
        }
    }
    // These two open a view directly and mark the footer tab of the same name. A menu found in
    // neither table falls through, leaving the navigation open.
    for (const auto& [type, view] : {std::pair{"Cashier", LobbyMenu::Cashier}, std::pair{"Rewards", LobbyMenu::Rewards}}) {
        if (menuType == type) {
            navigation->closeSideNavigation();
            if (root != nullptr) {
                root->setActiveView(view);
                root->markFooterTab(type);
            }
            return;
        }
    }
}
