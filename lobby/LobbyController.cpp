// The lobby scene's root: the views, the view switch and the site pages.
#include "lobby/LobbyController.h"

#include "core/Format.h"
#include "core/Global.h"
#include "core/LanguageText.h"
#include "lobby/FooterController.h"
#include "lobby/HeaderController.h"
#include "lobby/IntroViewController.h"
#include "lobby/LobbyLayout.h"
#include "lobby/LobbyPageGeometry.h"
#include "lobby/LobbyViewRules.h"
#include "lobby/LoginButton.h"
#include "lobby/MessageCenterController.h"
#include "lobby/SideNaviController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Services.h"
#include "platform/device/BrowserOpener.h"
#include "platform/device/DeviceInfo.h"
#include "platform/engine/DisplaySettings.h"
#include "platform/log/Log.h"
#include "platform/routines/PromiseAwait.h"
#include "platform/scene/Node.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/webview/SitePageView.h"
#include "popups/CommonUiBuyInPopup.h"
#include "popups/CommonUiLoading.h"
#include "popups/CommonUiZephraRegisterPopup.h"
#include "server/RestConfiguration.h"
#include "server/SocketController.h"
#include "server/restAccount.h"
#include "tournaments/lists/TournamentGamesController.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace {

// Runs the lobby's single view switch and the web pages that belong to some views. setActiveView
// records the new view, hides the old ones, closes open pages, runs the view's own step and then
// adjusts header and rotation. A page's address comes either straight from the website
// configuration or from a request to the back end, and both ways end in openSitePage. Since the
// request answers later, it carries the value m_viewSwitchId had when it was sent, and an answer
// with an outdated value is dropped. Views are switched through setShown, which ignores null.
void setShown(engine::Node* view, bool shown)
{
    if (view != nullptr) {
        view->setActive(shown);
    }
}

std::string upperCase(std::string text)
{
    // The parameter is unsigned char because std::toupper is undefined for negative values other
    // than EOF. It works byte by byte: "sng now" becomes "SNG NOW", while in the default C locale
    // the bytes of a UTF-8 letter such as "é" stay as they are.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

// The address as a person may see it: without its query, which may carry the session.
std::string shownAddress(const std::string& url)
{
    // "page?id=1#top" becomes "page". With neither mark present find_first_of returns npos, and
    // substr then gives the whole text.
    return url.substr(0, url.find_first_of("?#"));
}

const engine::Color kPageBackdrop = engine::Color::fromBytes(0xF4, 0xF4, 0xF4);

} // namespace

LobbyController* LobbyController::find(const engine::Node* canvas)
{
    // Looks on the canvas node itself, which is where LobbyBuilder::build puts the component.
    return canvas != nullptr ? canvas->getComponent<LobbyController>() : nullptr;
}

int32_t LobbyController::getHeaderScaleFactor() const
{
    return LobbyPageGeometry::headerScaleFactor(engine().services().device());
}

int32_t LobbyController::headerHeight() const
{
    // Web view frames are in screen pixels but the header is laid out in canvas units, so the
    // factor is converted with the current screen width. The value is worked out at each call and
    // can change when the device turns.
    return LobbyPageGeometry::scaledHeight(getHeaderScaleFactor(), engine().services().device().screenSize().width,
        canvasReferenceWidth);
}

int32_t LobbyController::footerHeight() const
{
    return LobbyPageGeometry::scaledHeight(LobbyPageGeometry::kFooterScaleFactor,
        engine().services().device().screenSize().width, canvasReferenceWidth);
}

std::array<LobbyController::PageSlot*, 11> LobbyController::pageSlots()
{
    // closeAllPages walks this list, so a slot that slotOf can return has to be listed here too,
    // or its page would stay open after a switch.
    return {&createAccountView, &forgotPasswordView, &sportsView, &profileView, &cashierView, &rewardsView,
        &depositView, &referView, &helpView, &promotionsView, &spinToGetInInfoView};
}

// Null means that the view has no page of its own; openConfiguredPage and onPageAddress then open
// nothing. The pointers lead to members and live as long as this controller.
LobbyController::PageSlot* LobbyController::slotOf(LobbyMenu view)
{
    switch (view) {
    case LobbyMenu::CreateAccount:
        return &createAccountView;
    case LobbyMenu::ForgotPassword:
        return &forgotPasswordView;
    case LobbyMenu::Sports:
        return &sportsView;
    case LobbyMenu::Deposit:
        return &depositView;
    case LobbyMenu::Profile:
        return &profileView;
    case LobbyMenu::Cashier:
        return &cashierView;
    case LobbyMenu::Refer:
        return &referView;
    case LobbyMenu::Rewards:
        return &rewardsView;
    case LobbyMenu::Promotions:
        return &promotionsView;
    case LobbyMenu::Help:
        return &helpView;
    case LobbyMenu::SpinToGeInInfo:
        return &spinToGetInInfoView;
    default:
        return nullptr;
    }
}

// ---- The view switch ----

void LobbyController::setActiveView(LobbyMenu view)
{
    // Any page-address answer still on its way belongs to an earlier switch from now on.
    ++m_viewSwitchId;
    Global* state = Global::global;
    // Recorded before the step below runs, so code called from that step already finds the new
    // view in the global state.
    if (state != nullptr) {
        state->targetIntroView = view;
        state->currentIntroView = view;
    }
    // A view that opens over the current one leaves the views beneath it on screen; open site
    // pages are closed in either case.
    if (!LobbyViewRules::opensOverCurrentView(view)) {
        // The flag counts for one switch only: it is read here and cleared at the end of this
        // method.
        const bool isFromGC = state != nullptr && state->isFromGC;
        if (!isFromGC && SocketController::socketManager != nullptr) {
            SocketController::socketManager->cleanSplitStringsForWebView();
        }
        hideListViews();
        // For Sports the home view stays up while the page address is on its way; onPageAddress
        // hides it once the page can open.
        if (view != LobbyMenu::Sports) {
            setShown(introView, false);
        }
    }
    // Must come before runViewStep, which may open a configured page at once; closing afterwards
    // would remove the page just opened.
    closeAllPages();
    runViewStep(view);
    if (auto* header = componentOf<HeaderController>(headerView)) {
        header->SetHeaderTitle(view);
    }
    applyHeaderButtons(view);
    engine::DisplaySettings& display = engine().services().display();
    // The current settings are read first and only the two landscape flags changed, so the
    // portrait ones stay as they were. Landscape is allowed for Sports alone, whose page
    // onOrientationChanged can refit.
    engine::Autorotation rotation = display.autorotation();
    rotation.landscapeLeft = view == LobbyMenu::Sports;
    rotation.landscapeRight = view == LobbyMenu::Sports;
    display.setAutorotation(rotation);
    if (state != nullptr) {
        state->isFromGC = false;
    }
}

void LobbyController::hideListViews()
{
    // introView is left out on purpose of the switch: setActiveView decides about it separately
    // because of Sports.
    for (engine::Node* view : {loginView, cashGamesView, jackpotsView, casinoView, messageCenterView,
             myTournamentsView, tournamentGamesView, bigLobbyView}) {
        setShown(view, false);
    }
}

void LobbyController::closeAllPages()
{
    for (PageSlot* slot : pageSlots()) {
        // The slot owns the page, so reset ends it. The backdrop belongs to the scene tree and has
        // to be destroyed explicitly; clearing the pointer then marks the slot as free and makes a
        // second call do nothing.
        slot->page.reset();
        if (slot->backdrop != nullptr) {
            slot->backdrop->destroy();
            slot->backdrop = nullptr;
        }
    }
}

void LobbyController::setHeaderAndFooter(bool header, bool footer)
{
    setShown(headerView, header);
    setShown(footerView, footer);
}

void LobbyController::showWithHeaderAndFooter(engine::Node* view)
{
    // A missing view is only logged. Header and footer still appear, so the player has a way on to
    // another view.
    if (view == nullptr) {
        engine::log::warn("lobby: a view of the switch is missing from the lobby canvas");
    }
    setShown(view, true);
    setHeaderAndFooter(true, true);
}

void LobbyController::applyHeaderButtons(LobbyMenu view)
{
    auto* header = componentOf<HeaderController>(headerView);
    if (header == nullptr) {
        return;
    }
    // Intro shows both icons without asking LobbyViewRules; the rules decide about the multitable
    // button for the other views.
    if (view == LobbyMenu::Intro) {
        header->setActiveSideNaviIcon(true);
        header->setActiveMultitableIcon(true);
        return;
    }
    header->setActiveSideNaviIcon(false);
    header->setActiveMultitableIcon(LobbyViewRules::showsMultitableButton(view));
}

// Relies on setActiveView having hidden the old views and closed the pages, so a case only shows
// what its view needs. A view without a case reaches the default branch, where LobbyViewRules
// decides whether it has a page code to ask an address for; without one nothing happens.
void LobbyController::runViewStep(LobbyMenu view)
{
    auto* intro = componentOf<IntroViewController>(introView);
    switch (view) {
    case LobbyMenu::None:
        break;
    case LobbyMenu::Login:
        switchToLogin();
        break;
    case LobbyMenu::CreateAccount:
    case LobbyMenu::ForgotPassword:
        setHeaderAndFooter(true, false);
        openConfiguredPage(view);
        break;
    case LobbyMenu::Intro:
        showWithHeaderAndFooter(introView);
        setActiveMainIntroGroup();
        if (intro != nullptr) {
            intro->setScrollUp();
        }
        break;
    case LobbyMenu::CashGamesIntro:
        // The intro groups are not views of their own: they share introView, and the next call
        // chooses which of its groups is visible.
        showWithHeaderAndFooter(introView);
        setActiveCashGamesIntroGroup();
        break;
    case LobbyMenu::OmahaGamesIntro:
        showWithHeaderAndFooter(introView);
        setActiveOmahaGamesIntroGroup();
        break;
    case LobbyMenu::CashGames:
    case LobbyMenu::OmahaGames:
    case LobbyMenu::FleetorGames:
        // The list itself is loaded by the entry that opened it.
        showWithHeaderAndFooter(cashGamesView);
        break;
    case LobbyMenu::TournamentGamesIntro:
        showWithHeaderAndFooter(introView);
        setActiveTournamentGamesIntroGroup();
        break;
    case LobbyMenu::TournamentGames:
    case LobbyMenu::SngGames: {
        showWithHeaderAndFooter(tournamentGamesView);
        if (intro != nullptr) {
            intro->setScrollUp();
        }
        auto* list = componentOf<TournamentGamesController>(tournamentGamesView);
        // Both tabs use the same list view and button, so the caption is set on each switch. Only
        // the sit-and-go text is put in capitals here; the other is used as the language data has
        // it.
        const std::string caption = view == LobbyMenu::TournamentGames
            ? LanguageText::text(Global::global != nullptr ? Global::global->langDesktopWebsiteView1 : engine::Json(),
                  "before-login", "play-now")
            : upperCase(LanguageText::websiteView2("global-common", "sng-now"));
        // Without a language entry the caption keeps what it shows.
        if (list != nullptr && list->playNowText != nullptr && !caption.empty()) {
            list->playNowText->setText(caption);
        }
        break;
    }
    case LobbyMenu::Jackpots:
        showWithHeaderAndFooter(jackpotsView);
        break;
    case LobbyMenu::MessageCenter:
        showWithHeaderAndFooter(messageCenterView);
        break;
    case LobbyMenu::MyTournaments:
        showWithHeaderAndFooter(myTournamentsView);
        break;
    case LobbyMenu::BigLobby:
        // The tournament page goes without the footer, so showWithHeaderAndFooter does not fit
        // here.
        setShown(bigLobbyView, true);
        setHeaderAndFooter(true, false);
        break;
    case LobbyMenu::Promotions:
    case LobbyMenu::Help:
    case LobbyMenu::SpinToGeInInfo:
        setHeaderAndFooter(true, true);
        openConfiguredPage(view);
        break;
    default:
        if (std::optional<std::string_view> code = LobbyViewRules::pageCodeOf(view)) {
            requestPageAddress(view, *code);
        }
        break;
    }
}

// Logs the player out as well as showing the form. The order is: close an open popup, tell the
// back end, forget the tokens, close the bridge, then reset what the screens still hold.
void LobbyController::switchToLogin()
{
    CommonUiZephraRegisterPopup* sheet = CommonUiZephraRegisterPopup::zephraRegisterPopup;
    CommonUiBuyInPopup* buyIn = CommonUiBuyInPopup::buyInPopup;
    // At most one popup is closed, the first open one in this order. isReEnterPossible tells which
    // form the register popup has, and each form has its own test and its own close call.
    if (sheet != nullptr && !sheet->isReEnterPossible && sheet->getZephraRegisterPopupOpened()) {
        sheet->onCloseRegisterPopup();
    } else if (sheet != nullptr && sheet->isReEnterPossible && sheet->getRegisterPopupOpened()) {
        sheet->OnCloseReEnterPopup();
    } else if (buyIn != nullptr && buyIn->getBuyInPopupOpened()) {
        buyIn->OnClickedCloseBtn();
    }
    // Has to run before the tokens are cleared: with an empty internalToken it returns at once and
    // the back end would never hear of the log-out.
    endBackEndSession();
    if (Global* state = Global::global) {
        state->sessionToken.clear();
        state->internalToken.clear();
        state->playerRestrictions = engine::Json();
    }
    if (SocketController* bridge = SocketController::socketManager) {
        // The flag falls before the close, so whatever runs during the close already finds the
        // bridge marked as disconnected.
        bridge->isConnected = false;
        bridge->closeCoreServer();
    }
    // The form sits on the canvas node beside this controller, not on loginView.
    if (auto* form = node()->getComponent<LoginButton>()) {
        form->clearInputsUnlessRemembered();
    }
    setShown(loginView, true);
    setHeaderAndFooter(false, false);
    if (auto* navigation = componentOf<SideNaviController>(sideNaviVew)) {
        navigation->closeSideNavigation();
    }
    if (auto* messages = componentOf<MessageCenterController>(messageCenterView)) {
        // Otherwise the message data of the session that just ended would still be held at the
        // next log-in.
        messages->clearMessageCenterData();
    }
}

void LobbyController::endBackEndSession()
{
    const Global* state = Global::global;
    restAccount* account = restAccount::raccount;
    // An empty token means there is no session to end, for instance when Login is opened before
    // anyone has logged in.
    if (state == nullptr || state->internalToken.empty() || account == nullptr) {
        return;
    }
    // The request takes the token now, before it is cleared; nobody waits for the answer, and it
    // leaves the spinner alone, since the player may already be logging in again.
    account->_LogOut([](const engine::QelmWebResponse* response) {
        // No response and any status other than 200 count as unconfirmed and are only logged, as
        // the local log-out goes ahead regardless. The callback captures nothing, so it does not
        // matter whether this controller still exists when the answer comes.
        if (response == nullptr || response->StatusCode != 200) {
            engine::log::info("lobby: the back-end log-out was not confirmed");
        }
    });
}

// ---- Intro groups ----

void LobbyController::setIntroGroups(engine::Node* shownGroup)
{
    auto* intro = componentOf<IntroViewController>(introView);
    if (intro == nullptr) {
        return;
    }
    // Null stands for the main page: the category rows show and no group matches, so all three
    // groups hide. With a group given, the rows hide and only that group shows.
    const bool showsCategories = shownGroup == nullptr;
    for (engine::Node* row : {intro->mainIntroCategory1, intro->mainIntroCategory2, intro->mainIntroCategory3}) {
        setShown(row, showsCategories);
    }
    for (engine::Node* group : {intro->cashGamesIntroGroup, intro->omahaGamesIntroGroup, intro->tournamentGamesIntroGroup}) {
        setShown(group, group != nullptr && group == shownGroup);
    }
}

// Takes a pointer to a member instead of a node, so one argument both finds the group's node and
// tells which group was meant, even if that node is null.
void LobbyController::showIntroGroup(engine::Node* IntroViewController::*group)
{
    auto* intro = componentOf<IntroViewController>(introView);
    setIntroGroups(intro != nullptr ? intro->*group : nullptr);
    if (Global* state = Global::global) {
        // Only the selection belonging to the opened group is reset: the category for tournaments,
        // the limit type for cash and Omaha games. The other one keeps its value, unlike in
        // setActiveMainIntroGroup, which resets both.
        if (group == &IntroViewController::tournamentGamesIntroGroup) {
            state->selectedTournamentCategory = TournamentCategory::None;
        } else {
            state->selecedLimitType.clear();
        }
    }
    // Asks the live player counts the home view shows.
    if (SocketController::socketManager != nullptr) {
        SocketController::socketManager->sendCorePacket("LiveConnectivity", engine::Json::object());
    }
}

void LobbyController::setActiveMainIntroGroup()
{
    setIntroGroups(nullptr);
    if (Global* state = Global::global) {
        // LobbyBackNavigation reads this field: once it is None, going back from Jackpots leads
        // home and no longer to My tournaments.
        state->selectedPlayView = LobbyMenu::None;
        state->selectedTournamentCategory = TournamentCategory::None;
        state->selecedLimitType.clear();
    }
}

void LobbyController::setActiveCashGamesIntroGroup()
{
    showIntroGroup(&IntroViewController::cashGamesIntroGroup);
}

void LobbyController::setActiveOmahaGamesIntroGroup()
{
    showIntroGroup(&IntroViewController::omahaGamesIntroGroup);
}

void LobbyController::setActiveTournamentGamesIntroGroup()
{
    showIntroGroup(&IntroViewController::tournamentGamesIntroGroup);
}

void LobbyController::markFooterTab(const std::string& menuName)
{
    if (auto* footer = componentOf<FooterController>(footerView)) {
        footer->setActiveMenu(menuName);
    }
}

// ---- Site pages ----

void LobbyController::openConfiguredPage(LobbyMenu view)
{
    PageSlot* slot = slotOf(view);
    if (slot == nullptr || Global::global == nullptr) {
        return;
    }
    engine::Json address = Global::global->websiteConfig;
    // Walks down one key per turn, so the keys "a" and "b" read websiteConfig["a"]["b"]. The local
    // copy is replaced at each step and the configuration itself stays untouched.
    for (std::string_view key : LobbyViewRules::siteAddressKeyOf(view)) {
        address = address[key];
    }
    // A path that does not end in a non-empty string opens no page and leaves only a warning;
    // OnOccurredError is not called on this way.
    if (!address.isString() || address.asString().empty()) {
        engine::log::warn("lobby: the website configuration has no address for view "
            + std::string(lobbyMenuName(view)));
        return;
    }
    openSitePage(*slot, address.asString(),
        LobbyPageGeometry::headerOnlyFrame(engine().services().device().screenSize(), headerHeight()));
}

void LobbyController::requestPageAddress(LobbyMenu view, std::string_view pageCode)
{
    if (CommonUiLoading::loading != nullptr) {
        CommonUiLoading::loading->spinOn();
    }
    if (RestConfiguration::restConfiguration == nullptr) {
        engine::log::error("lobby: no configuration client to ask the page address");
        onPageAddressFailed(view, m_viewSwitchId);
        return;
    }
    // The routine goes on after this call has returned, so it gets its own copy of the page code
    // and the switch number as it is now.
    startRoutine(askPageAddress(view, std::string(pageCode), m_viewSwitchId));
}

// Both outcomes are passed on with the number from the time of asking and not with the current
// m_viewSwitchId; only so can the handlers recognise a late answer.
engine::Routine LobbyController::askPageAddress(LobbyMenu view, std::string pageCode, uint64_t requestId)
{
    // The request switches the spinner off and shows its own failure box.
    const engine::Settled<engine::Json> answer = co_await RestConfiguration::restConfiguration->getVeskPageUrl(pageCode);
    if (answer) {
        onPageAddress(view, requestId, *answer);
    } else {
        onPageAddressFailed(view, requestId);
    }
}

void LobbyController::onPageAddressFailed(LobbyMenu view, uint64_t requestId)
{
    // A failure that belongs to an earlier switch must not throw the player out of the view that
    // is open now.
    if (requestId != m_viewSwitchId) {
        engine::log::info("lobby: a failed page address for " + std::string(lobbyMenuName(view))
            + " came after the player moved on; dropped");
        return;
    }
    // The request has shown its own message box already.
    OnOccurredError();
}

void LobbyController::onPageAddress(LobbyMenu view, uint64_t requestId, const engine::Json& answer)
{
    // Say switch 7 asked for Profile and the player then opened Help, which is switch 8. The
    // answer arrives with 7, differs from 8 and is dropped; otherwise Profile would open over
    // Help.
    if (requestId != m_viewSwitchId) {
        engine::log::info("lobby: the page address for " + std::string(lobbyMenuName(view))
            + " came after the player moved on; dropped");
        return;
    }
    const engine::Json url = answer["url"];
    // An answer without a usable url is treated like a failed request.
    if (!url.isString() || url.asString().empty()) {
        engine::log::warn("lobby: the page-address answer for " + std::string(lobbyMenuName(view)) + " has no url");
        OnOccurredError();
        return;
    }
    const std::string address = url.asString();
    const engine::ScreenSize screen = engine().services().device().screenSize();
    if (LobbyViewRules::opensInBrowser(view)) {
        // The page opens outside the lobby, so the home view is brought back in case the switch
        // hid it, and the player finds it on returning. Rewards leaves the lobby's views as they
        // are.
        if (view != LobbyMenu::Rewards) {
            setShown(introView, true);
            setHeaderAndFooter(true, true);
        }
        engine().services().browser().open(address);
        return;
    }
    PageSlot* slot = slotOf(view);
    if (slot == nullptr) {
        return;
    }
    if (view == LobbyMenu::Sports) {
        setShown(introView, false);
        setHeaderAndFooter(true, true);
        // Kept in the slot because onOrientationChanged builds the portrait frame from these two
        // values and does not work them out again.
        slot->headerHeight = headerHeight();
        slot->footerHeight = footerHeight();
        openSitePage(*slot, address,
            LobbyPageGeometry::headerAndFooterFrame(screen, slot->headerHeight, slot->footerHeight));
        // Turned to landscape while the address was on its way.
        onOrientationChanged();
        return;
    }
    // The account pages: the casino view and the tournament page are left as they are.
    for (engine::Node* hidden : {introView, loginView, cashGamesView, jackpotsView, messageCenterView,
             myTournamentsView, tournamentGamesView}) {
        setShown(hidden, false);
    }
    setHeaderAndFooter(true, true);
    openSitePage(*slot, address, LobbyPageGeometry::headerAndFooterFrame(screen, headerHeight(), footerHeight()));
}

// Expects a slot without a backdrop, which closeAllPages has seen to during the switch: the
// pointer is overwritten below, and a backdrop still held there could no longer be destroyed
// through the slot.
void LobbyController::openSitePage(PageSlot& slot, const std::string& url, engine::WebViewFrame frame)
{
    slot.page = std::make_unique<engine::SitePageView>();
    slot.page->setFrame(frame);
    slot.page->loadUrl(url);
    // Shown without fade and without a sliding edge.
    slot.page->show(0.4);

    engine::Node* pages = node()->find(lobby_layout::kSitePages, engine::Lookup::IncludeInactive);
    // The web page is already showing at this point; without the container it merely has no
    // backdrop behind it.
    if (pages == nullptr) {
        return;
    }
    slot.backdrop = pages->createChild("SitePage");
    slot.backdrop->addComponent<engine::Image>()->setColor(kPageBackdrop);
    auto* caption = slot.backdrop->createChild("Address")->addComponent<engine::Text>();
    caption->setRichText(false);
    caption->setText(shownAddress(url));
    caption->setFontSize(22);
    caption->setColor(engine::Color::kBlack);
    caption->setAlignment(engine::TextAlignment::MiddleCenter);
    placeBackdrop(slot);
}

void LobbyController::placeBackdrop(PageSlot& slot)
{
    if (slot.backdrop == nullptr || !slot.page) {
        return;
    }
    // The frame is in screen pixels from the top left; the canvas is centred, y up, in units.
    const engine::ScreenSize screen = engine().services().device().screenSize();
    const engine::Vec2 screenSize{static_cast<float>(screen.width), static_cast<float>(screen.height)};
    const float scale = engine::Canvas::scaleFactorOf(node(), screenSize);
    const engine::WebViewFrame& frame = slot.page->frame();
    // With a scale of 2, a screen of 1600 x 2800 and a frame at y = 200 that is 1600 x 2440, the
    // size becomes 800 x 1220 and the centre's y (1400 - 200 - 1220) / 2 = -10, slightly below the
    // middle.
    const engine::Vec2 size{frame.width / scale, frame.height / scale};
    const engine::Vec2 centre{(frame.x + frame.width * 0.5F - screenSize.x * 0.5F) / scale,
        (screenSize.y * 0.5F - frame.y - frame.height * 0.5F) / scale};
    slot.backdrop->transform().size = size;
    // The centre was measured from the middle of the screen; taking off the canvas node's own
    // position makes it relative to the canvas.
    slot.backdrop->transform().localPosition = centre - node()->transform().localPosition;
    if (engine::Node* caption = slot.backdrop->find("Address", engine::Lookup::IncludeInactive)) {
        // The caption is given the full size of the backdrop, so its centred text stays in the
        // middle after a resize.
        caption->transform().size = size;
    }
}

void LobbyController::onOrientationChanged()
{
    // Only the Sports page is refitted on a turn, so with no such page open the event has no
    // effect.
    if (!sportsView.page) {
        return;
    }
    const engine::DeviceInfo& device = engine().services().device();
    sportsView.page->setFrame(device.isLandscape()
            ? LobbyPageGeometry::fullScreenFrame(device.screenSize())
            : LobbyPageGeometry::headerAndFooterFrame(device.screenSize(), sportsView.headerHeight, sportsView.footerHeight));
    // The backdrop does not follow the web view by itself and has to be placed again after each
    // change of the frame.
    placeBackdrop(sportsView);
}

void LobbyController::OnOccurredError()
{
    const Global* state = Global::global;
    // With the message centre as the selected play view no switch takes place; only the header
    // icon and the footer tab are set to match it.
    if (state != nullptr && state->selectedPlayView == LobbyMenu::MessageCenter) {
        if (auto* header = componentOf<HeaderController>(headerView)) {
            header->setActiveSideNaviIcon(false);
        }
        markFooterTab("Inbox");
        return;
    }
    // This is a full switch, so it also raises m_viewSwitchId and outdates requests still under
    // way. setActiveView does not touch the footer's marked tab, which is why "Home" is marked
    // separately.
    setActiveView(LobbyMenu::Intro);
    markFooterTab("Home");
}
