// The lobby scene's root: its views and web pages, the view switch, the start-up, the entries with
// their gates, the packet routing and the hooks of the connection, login, language and balance.
#pragma once

#include "core/LobbyMenu.h"
#include "platform/json/Json.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "platform/signal/Signal.h"
#include "platform/webview/SitePageView.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Image;
class Node;
} // namespace engine

class IntroViewController;

// Sits on the lobby canvas beside the server bridge, which reaches it there; it has no static
// field of its own. Every navigation of the lobby ends in setActiveView. The view objects are set
// when the lobby canvas is built and never reassigned; a missing one is logged and skipped.
class LobbyController : public engine::Component {
public:
    // One embedded web page of the site, owned by the root until the next view switch. The
    // backdrop is a node under the page's frame that names the page where no browser engine draws.
    struct PageSlot {
        std::unique_ptr<engine::SitePageView> page;
        engine::Node* backdrop = nullptr;
        // The header and footer heights kept with the sports page for its re-framing.
        int32_t headerHeight = 0;
        int32_t footerHeight = 0;

        bool isOpen() const { return page != nullptr; }
    };

    // The root of the lobby canvas that carries this bridge node, or null.
    static LobbyController* find(const engine::Node* canvas);

    // The views, in their declaration order.
    engine::Node* introView = nullptr;
    engine::Node* cashGamesView = nullptr;
    engine::Node* jackpotsView = nullptr;
    engine::Node* casinoView = nullptr;
    engine::Node* messageCenterView = nullptr;
    engine::Node* myTournamentsView = nullptr;
    engine::Node* tournamentGamesView = nullptr;
    engine::Node* bigLobbyView = nullptr;
    engine::Node* loginView = nullptr;
    engine::Node* headerView = nullptr;
    engine::Node* footerView = nullptr;
    engine::Node* sideNaviVew = nullptr;
    engine::Node* cashFilterView = nullptr;
    engine::Node* tournamentFilterView = nullptr;
    engine::Node* sngFilterView = nullptr;
    engine::Node* settingView = nullptr;
    // The lobby logo and its October sprite.
    engine::Image* logo = nullptr;
    std::string pinkRibbon = "lobby_logo_pink_ribbon";

    // The eleven page slots; rewardsView is never filled (rewards open in the browser).
    PageSlot createAccountView;
    PageSlot forgotPasswordView;
    PageSlot sportsView;
    PageSlot profileView;
    PageSlot cashierView;
    PageSlot depositView;
    PageSlot referView;
    PageSlot rewardsView;
    PageSlot helpView;
    PageSlot promotionsView;
    PageSlot spinToGetInInfoView;

    // Canvas units across the screen, set at start-up; the page geometry divides by it.
    int32_t canvasReferenceWidth = 0;
    // The game groups the player is excluded from, and the game types the player hid.
    engine::Json playerRestrictions;
    engine::Json disableGames;

    // ---- Views ----

    // Switches the lobby to the view (the steps are in the .cpp). Switching to the login view
    // logs the player out: the back-end session held by the internal token is ended and the
    // tokens are cleared; a caller that ended the session itself clears the token first.
    void setActiveView(LobbyMenu view);
    // After a failed page-address request: the message centre stays with its back button and
    // "Inbox" tab when the player came from it, else the home view opens.
    void OnOccurredError();
    // 210 on an iPhone, 182 otherwise.
    int32_t getHeaderScaleFactor() const;
    void setActiveMainIntroGroup();
    void setActiveCashGamesIntroGroup();
    void setActiveOmahaGamesIntroGroup();
    void setActiveTournamentGamesIntroGroup();
    // Marks a footer tab ("Home", "Inbox", ...).
    void markFooterTab(const std::string& menuName);

    // The answer of the page-address request made for a view; `requestId` tells whether the
    // player is still where the request was made.
    void onPageAddress(LobbyMenu view, uint64_t requestId, const engine::Json& answer);
    void onPageAddressFailed(LobbyMenu view, uint64_t requestId);
    // The request id of the last view switch.
    uint64_t viewSwitchId() const { return m_viewSwitchId; }

    // The slots in the order the view switch empties them.
    std::array<PageSlot*, 11> pageSlots();

    // ---- Hooks ----

    // Receiver of the bridge's "ConnectedServer": after a login the home view opens; after a
    // return from the table scene with the login view as target the player is logged out.
    void ConnectedServer();
    // A lobby packet for the controller of the view on screen.
    void onSocketMessage(const engine::Json& packet);
    // {"restrictions": {"games": {"temporary": {...}, "permanent": {...}}}}.
    void onPlayerRestrictions(const engine::Json& update);
    // Takes the preference's disabled game types into the record, the home view and the menu.
    void setDisableGames();
    // Re-applies the language texts of every lobby view.
    void SetLocalizableString();
    void SetLanguageForSettingView();
    // Closes the settings window if it is built; the server's failure boxes call it on their way
    // back to the login.
    void closeSettingView();
    // After every balance answer.
    void updateBalanceText();

    // ---- Entries ----

    void OnClickNoLimit();
    void OnClickFixedLimit();
    void OnClickPotLimit();
    void OnClickGameOmaha();
    void OnClickGameOmahaHL();
    void OnClickGame5Omaha();
    void OnClickGame5OmahaHL();
    void OnClickGame7Stud();
    void OnClickGame7StudHL();
    void OnClickFleetorGames();
    void OnClickCashGames();
    void OnClickOmahaGames();
    void OnClickTournamentGames();
    void OnClickSngGames();
    void OnClickBigLobby();
    void OnClickJackpots();
    void OnClickSports();
    void OnClickCasino();
    void OnClickVelocor();
    void OnClickCindrel();
    void OnClickAll();
    void OnClickGuaranteed();
    void OnClickSatellite();
    void OnClickKrellis();
    void OnClickFreeroll();
    void OnClickSteps();
    void OnClickPrivate();
    void OnClickEtc();
    void OnClickMessageCenter();
    void OnClickMyTournaments();
    void OnClickSettings();
    void OnClickSignUp();
    void OnClickForgotPassword();
    void onClickDeposit();
    void onClickProfile();
    void OnClickCashier();
    void OnClickRefer();
    void OnClickRewards();
    void GoTournamentList();

    // The end-of-life state of the login screen, chosen at start-up by the product name.
    void setEndOfLifeNoticeForApps();
    void setEndOfLifeNoticeForPWA();
    // Whether the login screen is in its end-of-life state (the login form hidden, no login).
    bool isLoginEndOfLife() const { return m_isLoginEndOfLife; }

    // The last lobby packet handed to the root, for observers.
    const engine::Json& lastSocketMessage() const { return m_lastSocketMessage; }

    // The record a new lobby scene starts with: empty, or the restrictions the bridge already
    // holds in the global state.
    static engine::Json initialRestrictions();

protected:
    void awake() override;
    void onEnable() override;
    void start() override;
    void onDisable() override;
    void onDestroy() override;

private:
    // Start-up.
    void runStartUp();
    void applyScreenClass();
    void applyLogo();
    void applyBackground();
    void applyLoginState();
    void reopenTargetView();
    void showInitialView();
    void deleteLegacyKeys();
    void attachKeyboardHandler();

    // The view switch.
    void hideListViews();
    void closeAllPages();
    void runViewStep(LobbyMenu view);
    void switchToLogin();
    void endBackEndSession();
    void showWithHeaderAndFooter(engine::Node* view);
    void setHeaderAndFooter(bool header, bool footer);
    void requestPageAddress(LobbyMenu view, std::string_view pageCode);
    engine::Routine askPageAddress(LobbyMenu view, std::string pageCode, uint64_t requestId);
    void openSitePage(PageSlot& slot, const std::string& url, engine::WebViewFrame frame);
    void placeBackdrop(PageSlot& slot);
    void openConfiguredPage(LobbyMenu view);
    void applyHeaderButtons(LobbyMenu view);
    void onOrientationChanged();
    PageSlot* slotOf(LobbyMenu view);
    int32_t headerHeight() const;
    int32_t footerHeight() const;
    void setIntroGroups(engine::Node* shownGroup);
    // One intro group of the home view, its selection cleared and the live counts asked.
    void showIntroGroup(engine::Node* IntroViewController::*group);

    // Entries.
    bool isEntryOpen(std::string_view group, std::optional<std::string_view> disableKey) const;
    void openCashList(LobbyMenu view);
    void selectLimit(const char* limitType);
    void selectGameType(const char* gameType);
    void selectTournamentCategory(int32_t category);

    template <class T>
    T* componentOf(engine::Node* view) const;

    engine::Json m_lastSocketMessage;
    uint64_t m_viewSwitchId = 0;
    bool m_isLoginEndOfLife = true;
    engine::ConnectionId m_sceneLoadedConnection = 0;
    engine::ConnectionId m_orientationConnection = 0;
};

template <class T>
T* LobbyController::componentOf(engine::Node* view) const
{
    return view != nullptr ? view->getComponent<T>() : nullptr;
}
