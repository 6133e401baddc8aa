// The lobby root's start-up, its lifecycle and the hooks the connection, login, language and
// balance services call.
#include "lobby/LobbyController.h"

#include "core/Broadcasts.h"
#include "core/Common.h"
#include "core/DateFormat.h"
#include "core/Format.h"
#include "core/Global.h"
#include "core/SceneNames.h"
#include "lobby/CashFilterController.h"
#include "lobby/CashGamesController.h"
#include "lobby/DisableGames.h"
#include "lobby/FooterController.h"
#include "lobby/HeaderController.h"
#include "lobby/IntroViewController.h"
#include "lobby/LobbyGate.h"
#include "lobby/LobbyViewRules.h"
#include "lobby/LoginButton.h"
#include "lobby/LoginKeyboardAdjuster.h"
#include "lobby/LoginViewController.h"
#include "lobby/MessageCenterController.h"
#include "lobby/RestrictionCopy.h"
#include "lobby/SideNaviController.h"
#include "lobby/SngFilterController.h"
#include "lobby/TournamentFilterController.h"
#include "platform/engine/Services.h"
#include "platform/device/DeviceInfo.h"
#include "platform/engine/DisplaySettings.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "settings/SettingController.h"
#include "tournaments/lists/JackpotsController.h"
#include "tournaments/lists/MyTournamentsController.h"
#include "tournaments/lists/TournamentGamesController.h"
#include "tournaments/page/LobbyperController.h"
#include "tournaments/page/TournamentDetailPanel.h"

#include <array>
#include <string>
#include <string_view>

namespace {

// Brings the lobby scene into its starting state and passes later events on to the screens that
// show them. The engine's start call runs one fixed sequence: display and canvas set-up,
// restrictions and disabled games, skin and login state, and then the view the player should land
// on. That view is chosen from the shared Global state, which other scenes can have left set, and
// a fallback shows when the chosen entry does not open. After start-up the hooks take over: they
// find a screen's controller through its view node and do nothing for a controller that is absent.
// Global may be null, so the code checks it before reading it.
constexpr int kTargetFrameRate = 60;
constexpr float kCanvasReferenceHeight = 600;
constexpr int32_t kOctober = 10;

// Keys of earlier versions of the filter documents and of the auto-login flag.
constexpr std::array<std::string_view, 13> kLegacyKeys = {"pokerCashBasicFilter5", "pokerTournamentBasicFilter7",
    "pokerSngBasicFilter7", "pokerCashFilter5", "pokerScheduledFilter5", "pokerScheduledFilter7", "pokerSngFilter5",
    "pokerSngFilter7", "pokerScheduledFilter8", "pokerSngFilter8", "pokerSngFilter9", "pokerCashFilter6",
    "isAutoLogin"};

// The product names of the applications whose logins moved to a new application.
bool isAppProduct(const std::string& productName)
{
    // The names are matched as case-sensitive substrings, so a product name with a prefix or
    // suffix around one of them still counts. A name that contains none of them falls to the web
    // notice in applyLoginState.
    for (std::string_view name : {"QXT", "Corvamere", "VeskPlay"}) {
        if (productName.find(name) != std::string::npos) {
            return true;
        }
    }
    return false;
}

std::string skinName()
{
    const Global* state = Global::global;
    return state != nullptr && state->skinInfo.has("name") ? Format::ToString(state->skinInfo["name"]) : std::string();
}

} // namespace

// ---- Lifecycle ----

void LobbyController::awake()
{
    // The handler captures this, and ConnectedServer itself decides whether the connection should
    // change the view.
    onMessage(std::string(Broadcasts::kConnectedServer), [this](const std::any&) { ConnectedServer(); });
}

void LobbyController::onEnable()
{
    // The signal reports scenes by name, so the handler drops other scenes before it refreshes the
    // message count. The returned id must be kept, because onDisable needs it to disconnect a
    // handler that captures this.
    m_sceneLoadedConnection = engine().scenes().sceneLoaded.connect([this](const std::string& name) {
        if (name != SceneNames::kLobbyScene) {
            return;
        }
        if (auto* messages = componentOf<MessageCenterController>(messageCenterView)) {
            messages->UpdateMessageCnt();
        }
    });
    m_orientationConnection = engine().services().device().orientationChanged.connect(
        [this](engine::ScreenOrientation) { onOrientationChanged(); });
}

void LobbyController::onDisable()
{
    // Both handlers capture this, so they must be gone before the controller is. The ids are
    // zeroed afterwards so that an old id is not used for a second disconnect.
    engine().scenes().sceneLoaded.disconnect(m_sceneLoadedConnection);
    engine().services().device().orientationChanged.disconnect(m_orientationConnection);
    m_sceneLoadedConnection = 0;
    m_orientationConnection = 0;
}

void LobbyController::start()
{
    runStartUp();
}

void LobbyController::onDestroy()
{
    // The backdrops go with the canvas; the pages go with the root.
    for (PageSlot* slot : pageSlots()) {
        slot->page.reset();
        slot->backdrop = nullptr;
    }
}

// ---- Start-up ----

void LobbyController::runStartUp()
{
    engine::DisplaySettings& display = engine().services().display();
    display.setTargetFrameRate(kTargetFrameRate);
    // This is a local copy: the flags changed below take effect only with setAutorotation, and the
    // flags not named here keep the value they had.
    engine::Autorotation rotation = display.autorotation();
    rotation.landscapeRight = false;
    rotation.portrait = true;
    rotation.portraitUpsideDown = true;
    display.setAutorotation(rotation);

    // The order matters from here on. Restrictions, disabled games and the login notices are
    // settled before reopenTargetView, so the view that appears is already in its final state and
    // does not change in front of the player.
    applyScreenClass();
    playerRestrictions = initialRestrictions();
    setDisableGames();
    applyLogo();
    applyBackground();
    applyLoginState();
    reopenTargetView();
    if (Global::global != nullptr) {
        // A table's stakes are for the list reopened just now; a closed entry leaves them unused.
        Global::global->selectedLastSmallStakes = 0;
    }
    // Settings open after the view has been reopened, so that the view switch does not come after
    // them. The flag is read here but not cleared.
    if (Global::global != nullptr && Global::global->isSettingClicked) {
        OnClickSettings();
    }
    deleteLegacyKeys();
    attachKeyboardHandler();
}

void LobbyController::applyScreenClass()
{
    const engine::ScreenSize screen = engine().services().device().screenSize();
    // The width check guards the division below. Without a usable screen size isTablet keeps its
    // previous value.
    if (Global* state = Global::global; state != nullptr && screen.width > 0) {
        // The measure is height over width, so squarer screens count as tablets: 1024 by 768 in
        // portrait gives about 1.33, while 2400 by 1080 gives about 2.22. A ratio equal to the
        // reference still counts as a tablet.
        state->isTablet
            = static_cast<float>(screen.height) / static_cast<float>(screen.width) <= state->referenceRateForSmallTablet;
    }
    // The cast drops the fraction, so 337.5 becomes 337. The canvas gets this same whole number,
    // which keeps the field and the real reference width in step.
    canvasReferenceWidth = static_cast<int32_t>(Common::getCanvasReferenceWidth());
    if (auto* canvas = node()->getComponent<engine::Canvas>()) {
        canvas->setReferenceResolution({static_cast<float>(canvasReferenceWidth), kCanvasReferenceHeight});
    }
}

engine::Json LobbyController::initialRestrictions()
{
    // The record starts from the empty form and is then merged, so entries the bridge has not set
    // still have their defaults.
    engine::Json record = RestrictionCopy::empty();
    // The bridge keeps the player's restrictions across scene loads; a new lobby scene starts
    // with them, so an exclusion holds from its first frame.
    const Global* state = Global::global;
    // The bridge's document is cloned and wrapped under "restrictions", the shape in which merge
    // takes an update. The clone keeps later merges into the lobby's record apart from the shared
    // one.
    if (state != nullptr && state->playerRestrictions.isObject()) {
        engine::Json update = engine::Json::object();
        update.set("restrictions", state->playerRestrictions.clone());
        RestrictionCopy::merge(record, update);
    }
    return record;
}

void LobbyController::applyLogo()
{
    // The month comes from the device's local clock, so the change of logo follows the player's
    // time zone. It is tested at start-up, and a lobby left open over the end of the month keeps
    // the logo it started with.
    if (logo == nullptr || DateFormat::localNow().month != kOctober || skinName() != "Corvamere") {
        return;
    }
    logo->setSprite(pinkRibbon);
    // The size is taken from the sprite, so this has to follow setSprite; the other way round the
    // logo would keep the old picture's dimensions.
    logo->setNativeSize();
}

void LobbyController::applyBackground()
{
    auto* background = node()->getComponent<engine::Image>();
    if (background == nullptr) {
        return;
    }
    const Global* state = Global::global;
    // The tests run from left to right, so has("common") is asked only of an existing object and
    // the lookup below does not reach into a missing section.
    const bool hasCommon = state != nullptr && state->colorConfig.isObject() && state->colorConfig.has("common");
    // A "common" section without "mainBg" gives transparent black, as any unreadable colour does.
    background->setColor(Format::ParseColor(hasCommon ? state->colorConfig["common"]["mainBg"].asString() : "#000000"));
}

void LobbyController::applyLoginState()
{
    // The packaged skin decides whether logins are open; without its setting the login screen
    // keeps its end-of-life state.
    const Global* state = Global::global;
    const engine::Json setting = state != nullptr ? state->skinInfo["loginEndOfLife"] : engine::Json();
    // Returning here leaves the login elements untouched: this path shows nothing that an earlier
    // notice has hidden. An absent Global yields a default Json, which is put to the same test.
    if (LobbyGate::readsFalse(setting)) {
        m_isLoginEndOfLife = false;
        return;
    }
    if (isAppProduct(engine().services().device().productName())) {
        setEndOfLifeNoticeForApps();
    } else {
        setEndOfLifeNoticeForPWA();
    }
}

void LobbyController::setEndOfLifeNoticeForApps()
{
    // The flag is set before the views are looked up, so logins count as closed even when the
    // login view or the button is missing.
    m_isLoginEndOfLife = true;
    if (auto* view = componentOf<LoginViewController>(loginView)) {
        view->hideLoginPanelElementsForAPP();
        view->showEndOfLifeNoticeElementsForAPP();
    }
    // LoginButton is looked up on the lobby's own node, not under loginView, so it has to be
    // hidden separately.
    if (auto* form = node()->getComponent<LoginButton>()) {
        form->hideLoginButtonElements();
    }
}

// Counterpart of setEndOfLifeNoticeForApps for other products. The two differ in the login view's
// elements; the flag and the button are handled alike, so a change to those belongs in both.
void LobbyController::setEndOfLifeNoticeForPWA()
{
    m_isLoginEndOfLife = true;
    if (auto* view = componentOf<LoginViewController>(loginView)) {
        view->hideLoginPanelElementsForPWA();
        view->showEndOfLifeNoticeElementsForPWA();
    }
    if (auto* form = node()->getComponent<LoginButton>()) {
        form->hideLoginButtonElements();
    }
}

void LobbyController::reopenTargetView()
{
    Global* state = Global::global;
    // Without the shared state there is no target to read, and the method leaves before the
    // fallback to showInitialView as well.
    if (state == nullptr) {
        return;
    }
    // The counter tells whether one of the calls below really switched the view, since the click
    // handlers return no result. If it is 7 here and still 7 after the switch statement, the entry
    // stayed closed and showInitialView takes over.
    const uint64_t switchesBefore = m_viewSwitchId;
    switch (state->targetIntroView) {
    case LobbyMenu::CashGames:
        if (state->selecedLimitType == "No Limit") {
            OnClickNoLimit();
        } else if (state->selecedLimitType == "Fixed Limit") {
            OnClickFixedLimit();
        } else {
            OnClickPotLimit();
        }
        break;
    case LobbyMenu::OmahaGames: {
        const std::string& type = state->seletedGameType;
        if (type == "Omaha") {
            OnClickGameOmaha();
        } else if (type == "Omaha H/L") {
            OnClickGameOmahaHL();
        } else if (type == "5Card Omaha") {
            OnClickGame5Omaha();
        } else if (type == "5Card Omaha H/L") {
            OnClickGame5OmahaHL();
        } else if (type == "7Stud") {
            OnClickGame7Stud();
        } else {
            OnClickGame7StudHL();
        }
        break;
    }
    case LobbyMenu::FleetorGames:
        OnClickFleetorGames();
        break;
    // Both targets share the category, so a return to either goes through the same handlers. A
    // category without its own case opens the full list.
    case LobbyMenu::TournamentGames:
    case LobbyMenu::SngGames:
        switch (state->selectedTournamentCategory) {
        case TournamentCategory::Guaranteed:
            OnClickGuaranteed();
            break;
        case TournamentCategory::Satellite:
            OnClickSatellite();
            break;
        case TournamentCategory::Krellis:
            OnClickKrellis();
            break;
        case TournamentCategory::Freeroll:
            OnClickFreeroll();
            break;
        case TournamentCategory::Steps:
            OnClickSteps();
            break;
        case TournamentCategory::Private:
            OnClickPrivate();
            break;
        default:
            OnClickAll();
            break;
        }
        break;
    case LobbyMenu::Jackpots:
        OnClickJackpots();
        break;
    case LobbyMenu::MessageCenter:
        OnClickMessageCenter();
        break;
    case LobbyMenu::MyTournaments:
        // This target switches the view directly, where the neighbouring cases go through a click
        // handler.
        setActiveView(LobbyMenu::MyTournaments);
        break;
    case LobbyMenu::BigLobby:
        OnClickBigLobby();
        break;
    // The home views and the login view end here. They leave the counter alone, which is what
    // sends them to showInitialView.
    default:
        break;
    }
    if (m_viewSwitchId == switchesBefore) {
        showInitialView();
    }
}

void LobbyController::showInitialView()
{
    // Nothing was reopened (another target, or a closed entry). The login view shows as it is,
    // without logging anybody out: a return from the table scene that must log out does so
    // through the connection hook. Every other target shows the home view.
    const Global* state = Global::global;
    const LobbyMenu target = state != nullptr ? state->targetIntroView : LobbyMenu::Login;
    if (target == LobbyMenu::Login) {
        hideListViews();
        if (introView != nullptr) {
            introView->setActive(false);
        }
        if (loginView != nullptr) {
            loginView->setActive(true);
        }
        setHeaderAndFooter(false, false);
        return;
    }
    // A home view is shown as asked; another target means that its entry stayed closed.
    // CashGamesIntro stays CashGamesIntro, while a closed Jackpots becomes Intro.
    const bool isHomeView = target == LobbyMenu::Intro || target == LobbyMenu::CashGamesIntro
        || target == LobbyMenu::OmahaGamesIntro || target == LobbyMenu::TournamentGamesIntro;
    setActiveView(isHomeView ? target : LobbyMenu::Intro);
}

void LobbyController::deleteLegacyKeys()
{
    engine::KeyValueStore& store = engine().services().keyValueStore();
    // No mark is kept that the keys are gone, so the loop runs at each start-up. A key still in
    // use must not be put on this list, or its setting would be lost on the next start.
    for (std::string_view key : kLegacyKeys) {
        store.deleteKey(key);
    }
}

void LobbyController::attachKeyboardHandler()
{
    // The check keeps a second start-up from adding a second adjuster to the same node.
    if (node()->getComponent<LoginKeyboardAdjuster>() == nullptr) {
        node()->addComponent<LoginKeyboardAdjuster>();
    }
}

// ---- Hooks ----

void LobbyController::ConnectedServer()
{
    Global* state = Global::global;
    // A connection moves the player only while the login view is the target; a lobby opened for
    // another view stays where it is.
    if (state == nullptr || state->targetIntroView != LobbyMenu::Login) {
        return;
    }
    if (!state->isFromGC) {
        setActiveView(LobbyMenu::Intro);
    } else {
        setActiveView(LobbyMenu::Login);
        // The flag works once. With it set, the first connection shows the login view and clears
        // it; the next one, if the target is still the login view, goes on to the home view.
        state->isFromGC = false;
    }
}

void LobbyController::onSocketMessage(const engine::Json& packet)
{
    // The packet is stored before it is handed out, so it is kept even when no screen takes it or
    // a receiver throws.
    m_lastSocketMessage = packet;
    const LobbyMenu current = Global::global != nullptr ? Global::global->currentIntroView : LobbyMenu::None;
    // The tournament list and page may fail on a packet; the lobby goes on without it. Errors of
    // the other receivers are theirs to handle.
    const auto deliver = [&packet](auto* receiver, bool swallowsErrors) {
        // componentOf gives null when the view has no such controller, and the packet is then
        // dropped quietly. The auto parameter lets one lambda serve receivers that share just the
        // method name.
        if (receiver == nullptr) {
            return;
        }
        if (!swallowsErrors) {
            receiver->onSocketMessage(packet);
            return;
        }
        try {
            receiver->onSocketMessage(packet);
        } catch (const std::exception& failure) {
            engine::log::warn(std::string("lobby: a tournament screen dropped a packet: ") + failure.what());
        }
    };
    using Receiver = LobbyViewRules::PacketReceiver;
    switch (LobbyViewRules::packetReceiverOf(current)) {
    case Receiver::IntroView:
        deliver(componentOf<IntroViewController>(introView), false);
        break;
    case Receiver::CashList:
        deliver(componentOf<CashGamesController>(cashGamesView), false);
        break;
    case Receiver::TournamentList:
        deliver(componentOf<TournamentGamesController>(tournamentGamesView), true);
        break;
    case Receiver::Jackpots:
        deliver(componentOf<JackpotsController>(jackpotsView), false);
        break;
    case Receiver::MyTournaments:
        deliver(componentOf<MyTournamentsController>(myTournamentsView), false);
        break;
    case Receiver::TournamentPage:
        deliver(componentOf<LobbyperController>(bigLobbyView), true);
        break;
    case Receiver::None:
        // No list is on screen: nobody takes the packet.
        break;
    }
}

void LobbyController::onPlayerRestrictions(const engine::Json& update)
{
    // The lobby's own record is merged first, so a reader called from the intro view finds it up
    // to date. The intro view gets the update as it arrived, not the merged record.
    RestrictionCopy::merge(playerRestrictions, update);
    if (auto* intro = componentOf<IntroViewController>(introView)) {
        intro->onPlayerRestrictions(update);
    }
}

void LobbyController::setDisableGames()
{
    // The new set is stored before the two screens are told. Their calls carry no argument, so
    // whatever they read from the lobby must already be current.
    disableGames = DisableGames::fromPreference(Global::global != nullptr ? Global::global->preference : engine::Json());
    if (auto* intro = componentOf<IntroViewController>(introView)) {
        intro->setDisableGames();
    }
    if (auto* navigation = componentOf<SideNaviController>(sideNaviVew)) {
        navigation->setDisableGames();
    }
}

void LobbyController::SetLocalizableString()
{
    auto relay = [](auto* component) {
        if (component != nullptr) {
            component->SetLocalizableString();
        }
    };
    relay(componentOf<IntroViewController>(introView));
    relay(componentOf<TournamentGamesController>(tournamentGamesView));
    relay(componentOf<CashGamesController>(cashGamesView));
    // The page is kept in a variable because its detail panels, relayed to at the end, are reached
    // through its fields.
    auto* page = componentOf<LobbyperController>(bigLobbyView);
    relay(page);
    relay(componentOf<FooterController>(footerView));
    relay(componentOf<SideNaviController>(sideNaviVew));
    relay(componentOf<CashFilterController>(cashFilterView));
    relay(componentOf<TournamentFilterController>(tournamentFilterView));
    relay(componentOf<SngFilterController>(sngFilterView));
    relay(componentOf<SettingController>(settingView));
    relay(componentOf<JackpotsController>(jackpotsView));
    relay(componentOf<MyTournamentsController>(myTournamentsView));
    relay(componentOf<MessageCenterController>(messageCenterView));
    if (page == nullptr) {
        return;
    }
    // The detail panels are separate components with their own texts, so relabelling the page does
    // not reach them. A new panel has to be added to this list to follow a change of language.
    for (engine::Node* panel : {page->moreInfoPanelTransform, page->structurePanelTransform, page->qualifiersPanelTransform,
             page->prizePoolPanelTransform, page->allPrizesPanelTransform, page->tablesAndPlayersPanelTransform,
             page->rankingTransform}) {
        relay(componentOf<TournamentDetailPanel>(panel));
    }
}

void LobbyController::SetLanguageForSettingView()
{
    if (auto* settings = componentOf<SettingController>(settingView)) {
        settings->SetLanguageCode();
    }
}

void LobbyController::closeSettingView()
{
    if (auto* settings = componentOf<SettingController>(settingView)) {
        settings->CloseSettings();
    }
}

void LobbyController::updateBalanceText()
{
    if (auto* header = componentOf<HeaderController>(headerView)) {
        header->updateBalanceText(true);
    }
}
