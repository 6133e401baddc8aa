// The lobby's side navigation.
#include "lobby/SideNaviController.h"

#include "core/Format.h"
#include "core/Global.h"
#include "core/LanguageText.h"
#include "lobby/DisableGames.h"
#include "lobby/LobbyController.h"
#include "lobby/LobbyGate.h"
#include "lobby/RestrictionCopy.h"
#include "lobby/SideNaviMenuRows.h"
#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "popups/CommonUiLoading.h"
#include "server/restAccount.h"
#include "session/RegisteredGamesController.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <utility>

namespace {

// Builds the menu rows once at start, then each frame moves the panel, decides whether the poker
// rows may show and restacks the rows. Two records steer visibility: the player's restrictions,
// updated through onPlayerRestrictions, and the disabled games, read from the global preference.
// The setExpand methods fold and unfold sub-rows, while UpdateMenu can hide the whole poker group.
// Log-out runs asynchronously, and the session data is cleared only after the account client
// reports success.
constexpr std::string_view kLog = "side navigation: ";
// The members of the disable-games record that together decide whether the Poker Games row has
// anything left to offer.
constexpr std::array<std::string_view, 5> kPokerKeys = {"holdemCashGames", "omahaAndStud", "fleetor", "tournaments", "jackpots"};

template <class Row>
void show(Row* row, bool shown)
{
    // Rows stay null when their template is missing or made nothing, so the callers need no check
    // of their own.
    if (row != nullptr) {
        row->node()->setActive(shown);
    }
}

// A missing row is passed over, but a missing text for an existing row throws, which ends the
// relabelling in SetLocalizableString.
template <class Row>
void relabel(Row* row, const std::optional<std::string>& text)
{
    if (row == nullptr) {
        return;
    }
    if (!text) {
        throw std::runtime_error("a side-navigation label has no language entry");
    }
    // Inactive children are searched too, so that folded or hidden rows also get their label.
    if (auto* label = row->node()->template getComponentInChildren<engine::Text>(engine::Lookup::IncludeInactive)) {
        label->setText(*text);
    }
}

} // namespace

// ---- Start-up ----

void SideNaviController::start()
{
    // Must come before any sliding, since the position the node has now becomes the closed one.
    captureSlidePositions(node());
    // The rows have to exist before the next two calls, which colour the log-out row and label the
    // others; UpdateSkinColor does its work only once.
    setupMenus();
    UpdateSkinColor();
    SetLocalizableString();
    // Restrictions that arrived before start are kept; the initial ones only fill a gap.
    if (playerRestrictions.isEmpty() || playerRestrictions.isNull()) {
        playerRestrictions = LobbyController::initialRestrictions();
    }
    setDisableGames();
    setWantsUpdate(true);
}

void SideNaviController::setupMenus()
{
    // Leaves every row pointer null, the log-out row's included; the methods that use the rows
    // check for that.
    if (contents == nullptr || !MainMenuPrefab || !SubMenuPrefab) {
        engine::log::warn(std::string(kLog) + "no row templates; the menu has no rows");
        return;
    }
    const auto main = [this](const char* type, bool hasSubMenus) {
        SideNaviMainMenuController* row = MainMenuPrefab(contents);
        if (row != nullptr) {
            row->node()->transform().scale = contents->transform().scale;
            row->setMenu(type, hasSubMenus);
        }
        return row;
    };
    const auto sub = [this](const char* type) {
        SideNaviSubMenuController* row = SubMenuPrefab(contents);
        if (row != nullptr) {
            row->node()->transform().scale = contents->transform().scale;
            row->setMenu(type);
        }
        return row;
    };
    // Main rows and sub-rows are siblings under contents, created in menu order with each sub-row
    // after its main row. Hiding a main row therefore does not hide its sub-rows.
    mainMenu_Home = main("Home", false);
    mainMenu_PokerGames = main("Poker Games", true);
    subMenu_Holdem = sub("Holdem");
    subMenu_Omaha = sub("Omaha & Stud");
    subMenu_Fleetor = sub("Fleetor Poker");
    subMenu_Tourney = sub("Tourney");
    subMenu_SitNGo = sub("Sit & Go");
    subMenu_Jackpots = sub("Jackpots");
    mainMenu_MyAccount = main("My Account", true);
    subMenu_Cashier = sub("Cashier");
    subMenu_Rewards = sub("Rewards");
    mainMenu_GameInfo = main("Game Info", true);
    subMenu_MyTournaments = sub("My Tournaments");
    mainMenu_Promotions = main("Promotions", false);
    mainMenu_Settings = main("Settings", false);
    mainMenu_Help = main("Help", false);
    if (LogOutContent != nullptr && LogOutBtnPrefab) {
        LogOut = LogOutBtnPrefab(LogOutContent);
        LogOutContent->setAsLastSibling();
        if (LogOut != nullptr) {
            LogOut->node()->transform().scale = LogOutContent->transform().scale;
            LogOut->node()->transform().localPosition = {};
        }
    }
    // Stacks the rows once now, ahead of the first update.
    layoutRows();
}

void SideNaviController::layoutRows()
{
    if (contents != nullptr) {
        engine::UiBuilder::stackChildren(contents, kRowGap);
    }
}

// ---- Sliding ----

void SideNaviController::openSideNavigation()
{
    startOpening();
    // The panel is deactivated at the end of each closing slide, so it has to be made active again
    // for this one.
    node()->setActive(true);
    if (dim != nullptr) {
        dim->setActive(true);
    }
}

void SideNaviController::closeSideNavigation()
{
    // The dim goes at once, but the panel stays active until update sees the slide finish; hiding
    // it here would cut the movement short.
    startClosing();
    if (dim != nullptr) {
        dim->setActive(false);
    }
    if (mainMenu_PokerGames != nullptr) {
        mainMenu_PokerGames->CloseMenu();
    }
}

void SideNaviController::OnClickDim()
{
    closeSideNavigation();
}

void SideNaviController::update(double deltaTime)
{
    // Closed is returned only on the frame of arrival, so the panel is hidden once and not on
    // every idle frame.
    if (stepSlide(node(), deltaTime) == Step::Closed) {
        node()->setActive(false);
        return;
    }
    const Global* state = Global::global;
    // The poker rows are re-evaluated only while no play view is selected and both records are
    // objects.
    if (state != nullptr && state->selectedPlayView == LobbyMenu::None && playerRestrictions.isObject()
        && disableGames.isObject()) {
        UpdateMenu();
    }
    // Comes after UpdateMenu, so the stacking works with the visibility set in this frame, and
    // with rows folded or unfolded since the last one.
    layoutRows();
}

// ---- Records ----

void SideNaviController::setDisableGames()
{
    disableGames = DisableGames::fromPreference(Global::global != nullptr ? Global::global->preference : engine::Json());
}

void SideNaviController::onPlayerRestrictions(const engine::Json& update)
{
    RestrictionCopy::merge(playerRestrictions, update);
}

bool SideNaviController::getRestrictionsForMenu(const std::string& menu)
{
    // Poker is the only group this menu restricts; any other name is reported as unrestricted
    // without looking at the record.
    if (menu != "Poker") {
        return false;
    }
    return LobbyGate::isExcluded(playerRestrictions, "Poker");
}

bool SideNaviController::CheckRestrictions(const std::string& menu)
{
    return getRestrictionsForMenu(menu);
}

bool SideNaviController::getDiableGamesWithType(const std::string& type)
{
    // Loads the record on demand, for callers that ask before start has filled it or when it is
    // not an object.
    if (!disableGames.isObject()) {
        setDisableGames();
    }
    return disableGames.has(type) && LobbyGate::readsTrue(disableGames[type]);
}

void SideNaviController::SetHideWithMenu(const std::string& menu, bool disable)
{
    // The parameter says whether to hide, so it is inverted for show. A name that matches no
    // branch changes nothing.
    const bool shown = !disable;
    if (menu == "PokerGames") {
        show(mainMenu_PokerGames, shown);
    } else if (menu == "Holdem") {
        show(subMenu_Holdem, shown);
    } else if (menu == "Omaha") {
        show(subMenu_Omaha, shown);
    } else if (menu == "Fleetor") {
        show(subMenu_Fleetor, shown);
    } else if (menu == "Tourney") {
        show(subMenu_Tourney, shown);
    } else if (menu == "SitNGo") {
        show(subMenu_SitNGo, shown);
    } else if (menu == "Jackpots") {
        show(subMenu_Jackpots, shown);
    }
}

// Decides between two states: the Poker Games row available, or the whole group hidden.
void SideNaviController::UpdateMenu()
{
    bool anyPokerOpen = false;
    for (std::string_view key : kPokerKeys) {
        // One enabled game group is enough: with four of the five disabled the row still shows,
        // and only with all five disabled does it go.
        anyPokerOpen = anyPokerOpen || !getDiableGamesWithType(std::string(key));
    }
    if (!getRestrictionsForMenu("Poker") && anyPokerOpen) {
        // Shows the main row alone. Its sub-rows belong to setExpandPokerGames, and showing them
        // here would unfold a folded menu on the next frame.
        SetHideWithMenu("PokerGames", false);
        return;
    }
    // The sub-rows are named as well because they are siblings of the main row and would otherwise
    // stay visible without it.
    for (const char* row : {"PokerGames", "Holdem", "Omaha", "Fleetor", "Tourney", "SitNGo", "Jackpots"}) {
        SetHideWithMenu(row, true);
    }
}

// ---- Folding ----

void SideNaviController::setExpandPokerGames(bool isExpand)
{
    if (!isExpand) {
        for (const char* row : {"Holdem", "Omaha", "Fleetor", "Tourney", "SitNGo", "Jackpots"}) {
            SetHideWithMenu(row, true);
        }
        return;
    }
    // Unfolding shows only the sub-rows whose game group is not disabled, so an expanded menu can
    // have fewer than six.
    SetHideWithMenu("Holdem", getDiableGamesWithType("holdemCashGames"));
    SetHideWithMenu("Omaha", getDiableGamesWithType("omahaAndStud"));
    SetHideWithMenu("Fleetor", getDiableGamesWithType("fleetor"));
    SetHideWithMenu("Tourney", getDiableGamesWithType("tournaments"));
    // Sit & Go has no member of its own here and follows "tournaments", so the two rows appear and
    // vanish together.
    SetHideWithMenu("SitNGo", getDiableGamesWithType("tournaments"));
    SetHideWithMenu("Jackpots", getDiableGamesWithType("jackpots"));
}

void SideNaviController::setExpandMyAccount(bool isExpand)
{
    show(subMenu_Cashier, isExpand);
    show(subMenu_Rewards, isExpand);
}

void SideNaviController::setExpandGameInfo(bool isExpand)
{
    show(subMenu_MyTournaments, isExpand);
}

// ---- Colours and labels ----

void SideNaviController::UpdateSkinColor()
{
    // The colours are applied once per panel; later calls return here.
    if (isUpdated) {
        return;
    }
    isUpdated = true;
    const Global* state = Global::global;
    if (state == nullptr || !state->colorConfig.isObject()) {
        return;
    }
    const engine::Json common = state->colorConfig["common"];
    // The fixed colour stands in only when "common" is not an object.
    const engine::Color main = Format::ParseColor(common.isObject() ? common["mainBg"].asString() : "#102544");
    for (engine::Image* image : {bg, header}) {
        if (image != nullptr) {
            image->setColor(main);
        }
    }
    if (LogOut != nullptr && LogOut->logOutPanel != nullptr) {
        if (auto* image = LogOut->logOutPanel->node()->getComponent<engine::Image>()) {
            image->setColor(Format::ParseColor(common.isObject() ? common["buttonBg"].asString() : "#ff0000"));
        }
    }
}

void SideNaviController::SetLocalizableString()
{
    const auto view2 = [](const char* section, const char* key) { return LanguageText::findWebsiteView2(section, key); };
    const auto view1 = [](const char* section, const char* key) { return LanguageText::findWebsiteView1(section, key); };
    // Passes a missing text through as missing, so that relabel still throws for it instead of
    // setting an empty label.
    const auto words = [](std::optional<std::string> text) {
        return text ? std::optional<std::string>(Format::CapitalizeEachWord(*text)) : std::nullopt;
    };
    // The order of the calls matters, because the first missing text ends the run. If "omaha" has
    // no entry, Home and Poker Games are already relabelled, while Omaha and the rows after it
    // keep their labels.
    try {
        relabel(mainMenu_Home, view2("gnb", "home"));
        relabel(mainMenu_PokerGames, view2("header-menu", "poker-games"));
        relabel(subMenu_Omaha, words(view1("before-login", "omaha")));
        relabel(subMenu_Tourney, view2("header-menu", "tourney"));
        relabel(subMenu_SitNGo, words(view1("before-login", "sng")));
        relabel(subMenu_Jackpots, view2("m-handhistory", "whirlo"));
        relabel(mainMenu_GameInfo, view2("header-menu", "gameInfo"));
        relabel(subMenu_MyTournaments, view2("tournament", "My Games"));
        relabel(LogOut, view2("login", "logout-btn"));
        relabel(subMenu_Holdem, view2("global-common", "Holdem"));
        relabel(subMenu_Fleetor, view2("m-handhistory", "check-fleetor"));
        relabel(mainMenu_MyAccount, view2("gnb", "account"));
        relabel(subMenu_Cashier, view2("gnb", "cashier"));
        relabel(subMenu_Rewards, view2("header-menu", "rewards"));
        relabel(mainMenu_Promotions, view2("header-menu", "promotions"));
        relabel(mainMenu_Settings, view2("header-menu", "options"));
        relabel(mainMenu_Help, view2("header-menu", "help"));
    } catch (const std::exception&) {
        // The rows not reached keep their labels.
    }
}

// ---- Log-out ----

LobbyController* SideNaviController::lobbyRoot() const
{
    // The search starts at the parent because this component sits on a child of the lobby canvas.
    return LobbyController::find(node()->parent());
}

// Sends the log-out request and returns at once; onLoggedOut does the local part when the answer
// arrives.
void SideNaviController::logOut()
{
    if (CommonUiLoading::loading != nullptr) {
        CommonUiLoading::loading->spinOn();
    }
    if (restAccount::raccount == nullptr) {
        engine::log::error(std::string(kLog) + "no account client for the log-out");
        // The spinner was started above, and with no request sent no handler will run to stop it.
        if (CommonUiLoading::loading != nullptr) {
            CommonUiLoading::loading->spinOff();
        }
        return;
    }
    // The panel may be closed and hidden before the answer comes; the answer still counts.
    restAccount::raccount->LogOut()
        .then([self = weakRef(this)](const engine::Json&) {
            // The weak reference turns null if the panel is destroyed while the request is under
            // way, and then nothing further is done.
            if (SideNaviController* navigation = self.get()) {
                navigation->onLoggedOut();
            }
        })
        .catchError([](const engine::Error& failure) {
            // The player stays logged in, registered and with the panel open.
            engine::log::info(std::string(kLog) + "the log-out failed (" + failure.describe() + ")");
            if (CommonUiLoading::loading != nullptr) {
                CommonUiLoading::loading->spinOff();
            }
        });
}

// Runs only after a successful log-out. The order is deliberate: the session data goes first, then
// the tournament registrations, and the change of view comes last.
void SideNaviController::onLoggedOut()
{
    if (Global* state = Global::global) {
        // Cleared first, so the switch to the login view does not end the session a second time.
        state->sessionToken.clear();
        state->internalToken.clear();
        state->playerRestrictions = engine::Json();
        state->balanceSwitchForZulvane = false;
    }
    // The tracker is optional; without it the panel still closes and the lobby still goes to the
    // login view.
    if (RegisteredGamesController* tracker = RegisteredGamesController::rgames) {
        tracker->unRegegisterAllForced(false);
        tracker->OnInitRegisteredTournamentData();
    }
    closeSideNavigation();
    if (LobbyController* root = lobbyRoot()) {
        root->setActiveView(LobbyMenu::Login);
    }
}
