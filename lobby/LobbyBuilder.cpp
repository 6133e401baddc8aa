// Building the lobby canvas.
#include "lobby/LobbyBuilder.h"

#include "core/Common.h"
#include "core/EffectManager.h"
#include "core/Format.h"
#include "core/Global.h"
#include "core/lib_sound.h"
#include "lobby/CashFilterController.h"
#include "lobby/CashGamesBuilder.h"
#include "lobby/FooterController.h"
#include "lobby/HeaderController.h"
#include "lobby/IntroViewController.h"
#include "lobby/LobbyController.h"
#include "lobby/LobbyLayout.h"
#include "lobby/LobbyPageGeometry.h"
#include "lobby/LoginButton.h"
#include "lobby/LoginViewController.h"
#include "lobby/MessageCenterController.h"
#include "lobby/SideNaviController.h"
#include "lobby/SngFilterController.h"
#include "lobby/TournamentFilterController.h"
#include "platform/engine/Services.h"
#include "platform/device/DeviceInfo.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiBuilder.h"
#include "popups/CommonUi.h"
#include "server/LogController.h"
#include "server/RestCash.h"
#include "server/RestConfiguration.h"
#include "server/RestMessageCenter.h"
#include "server/SessionController.h"
#include "server/SocketController.h"
#include "server/restAccount.h"
#include "session/Login.h"
#include "session/RegisteredGamesController.h"
#include "session/TournamentTableService.h"
#include "session/Ws_common.h"
#include "session/gameTable.h"
#include "session/ws_cash.h"
#include "session/ws_tournament.h"
#include "settings/SettingController.h"
#include "tournaments/lists/JackpotsController.h"
#include "tournaments/lists/MyTournamentsController.h"
#include "tournaments/lists/SpinToGetInPanelController.h"
#include "tournaments/lists/TournamentGamesController.h"
#include "tournaments/page/LobbyperController.h"
#include "tournaments/page/TournamentDetailPanel.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace layout = lobby_layout;
using engine::Color;
using engine::UiBuilder;
using engine::Vec2;

namespace {

const Color kBackground = Color::fromBytes(0x10, 0x20, 0x1C);
const Color kBar = Color::fromBytes(0x0B, 0x17, 0x14);
const Color kTile = Color::fromBytes(0x2E, 0x7D, 0x6B);
const Color kRow = Color::fromBytes(0x1D, 0x3A, 0x33);
const Color kAccent = Color::fromBytes(0xF2, 0xC1, 0x4E);
const Color kField = Color::fromBytes(0xF4, 0xF4, 0xF4);
const Color kText = Color::kWhite;
constexpr float kTitleFont = 36;
constexpr float kCaptionFont = 28;
constexpr float kSmallFont = 22;

// The canvas in reference units for the screen the device reports now.
struct CanvasGeometry {
    float width = 800;
    float height = 1422;
    float header = LobbyPageGeometry::kHeaderScaleFactor;
    float footer = LobbyPageGeometry::kFooterScaleFactor;

    Vec2 contentSize() const { return {width, height - header - footer}; }
    // The centre of the space between header and footer.
    Vec2 contentCentre() const { return {0, (footer - header) / 2}; }
    Vec2 screen() const { return {width, height}; }
};

CanvasGeometry measure(engine::Engine& engine)
{
    const engine::DeviceInfo& device = engine.services().device();
    const engine::ScreenSize screen = device.screenSize();
    CanvasGeometry geometry;
    geometry.width = Common::getCanvasReferenceWidth();
    if (screen.width > 0 && screen.height > 0) {
        geometry.height = geometry.width * static_cast<float>(screen.height) / static_cast<float>(screen.width);
    }
    geometry.header = static_cast<float>(LobbyPageGeometry::headerScaleFactor(device));
    return geometry;
}

// A button of the lobby that runs an operation of the lobby root; the root may be gone by the
// time of a tap, so the connection holds it weakly.
void bindEntry(engine::Button* button, LobbyController* root, void (LobbyController::*entry)())
{
    button->onClick.connect([weak = root->weakRef(root), entry] {
        if (LobbyController* target = weak.get()) {
            (target->*entry)();
        }
    });
}

template <class T>
void bindTo(engine::Button* button, T* component, void (T::*operation)())
{
    button->onClick.connect([weak = component->weakRef(component), operation] {
        if (T* target = weak.get()) {
            (target->*operation)();
        }
    });
}

// A view between header and footer: its backdrop and its caption at the top.
engine::Node* makeView(engine::Node* lobby, std::string_view name, const CanvasGeometry& geometry, const std::string& title)
{
    engine::Node* view
        = UiBuilder::panel(lobby, std::string(name), geometry.contentSize(), geometry.contentCentre(), kBackground)->node();
    UiBuilder::label(view, std::string(layout::kViewTitle), {geometry.width - 40, 70},
        {0, geometry.contentSize().y / 2 - 50}, title, kTitleFont, kAccent)
        ->setFontStyle(engine::FontStyle::Bold);
    view->setActive(false);
    return view;
}

struct Entry {
    const char* name;
    const char* caption;
    void (LobbyController::*operation)();
};

// A column of buttons, one per entry, under the top of `parent`.
engine::Node* makeEntryColumn(engine::Node* parent, std::string name, Vec2 size, Vec2 position,
    const std::vector<Entry>& entries, LobbyController* root, Color color, float rowHeight)
{
    engine::Node* column = UiBuilder::node(parent, std::move(name), size, position);
    float y = size.y / 2 - rowHeight / 2;
    for (const Entry& entry : entries) {
        engine::Button* button = UiBuilder::button(column, entry.name, {size.x, rowHeight - 16}, {0, y}, color,
            entry.caption, kCaptionFont, kText);
        bindEntry(button, root, entry.operation);
        y -= rowHeight;
    }
    return column;
}

// A row of tiles side by side.
engine::Node* makeTileRow(engine::Node* parent, std::string name, float width, float y,
    const std::vector<Entry>& entries, LobbyController* root)
{
    constexpr float kTileHeight = 180;
    engine::Node* row = UiBuilder::node(parent, std::move(name), {width, kTileHeight}, {0, y});
    const float step = width / static_cast<float>(entries.size());
    float x = -width / 2 + step / 2;
    for (const Entry& entry : entries) {
        engine::Button* tile
            = UiBuilder::button(row, entry.name, {step - 16, kTileHeight - 16}, {x, 0}, kTile, entry.caption, kCaptionFont, kText);
        bindEntry(tile, root, entry.operation);
        x += step;
    }
    return row;
}

} // namespace

LobbyController* LobbyBuilder::build(engine::Node* lobby)
{
    const CanvasGeometry geometry = measure(lobby->engine());
    lobby->transform().size = geometry.screen();
    auto* canvas = lobby->addComponent<engine::Canvas>();
    canvas->setReferenceResolution({geometry.width, 600});
    // The lobby background; the start-up gives it the skin's colour.
    lobby->addComponent<engine::Image>()->setColor(kBackground);
    auto* root = lobby->addComponent<LobbyController>();

    buildHomeView(lobby, root);
    buildListViews(lobby, root);
    UiBuilder::node(lobby, std::string(layout::kSitePages), geometry.screen());
    buildHeaderAndFooter(lobby, root);
    buildLoginView(lobby, root);
    buildPanels(lobby, root);
    CommonUi::build(lobby);
    return root;
}

LobbyController* LobbyBuilder::buildScene(engine::Engine& owner)
{
    // The report queue rides on the global state's root, which survives every scene load.
    engine::Node* globalRoot = owner.scenes().createRoot("Global");
    globalRoot->addComponent<Global>();
    globalRoot->addComponent<LogController>();
    // The sound manager survives scene loads like the global state object.
    owner.scenes().createRoot("Sound")->addComponent<lib_sound>();
    engine::Node* lobby = owner.scenes().createRoot(std::string(layout::kRoot));
    LobbyController* root = build(lobby);
    lobby->addComponent<RestConfiguration>();
    lobby->addComponent<restAccount>();
    lobby->addComponent<RestMessageCenter>();
    lobby->addComponent<RestCash>()->lobbyController = lobby;
    lobby->addComponent<SocketController>();
    lobby->addComponent<gameTable>();
    RegisteredGamesController* tracker = lobby->addComponent<RegisteredGamesController>();
    tracker->cashGameView = root->cashGamesView;
    tracker->tournamentView = root->tournamentGamesView;
    tracker->jackpotsView = root->jackpotsView;
    tracker->bigTournamentLobbyView = root->bigLobbyView;
    tracker->myTournamentsView = root->myTournamentsView;
    tracker->headerView = root->headerView;
    // The lobby's request builders, which hand their packets to the bridge beside them.
    lobby->addComponent<ws_cash>();
    lobby->addComponent<ws_tournament>();
    lobby->addComponent<Ws_common>();
    lobby->addComponent<SessionController>();
    lobby->addComponent<TournamentTableService>();
    lobby->addComponent<EffectManager>();
    // Beside the bridge, so the login's "OpenWebViewForSocketIO" broadcast reaches it.
    lobby->addComponent<Login>();
    return root;
}

void LobbyBuilder::buildHomeView(engine::Node* lobby, LobbyController* root)
{
    const CanvasGeometry geometry = measure(lobby->engine());
    engine::Node* view = makeView(lobby, layout::kIntroView, geometry, "Lobby");
    auto* intro = view->addComponent<IntroViewController>();
    intro->scrollRect = view->addComponent<engine::ScrollRect>();
    intro->scrollRect->setHorizontal(false);
    const Vec2 area{geometry.width - 40, geometry.contentSize().y - 120};
    engine::Node* contents = UiBuilder::node(view, "Contents", area, {0, -40});
    intro->scrollRect->setContentSize(area);

    const float top = area.y / 2;
    intro->mainIntroCategory1 = makeTileRow(contents, "MainIntroCategory1", area.x, top - 100,
        {{"Holdem", "Hold'em", &LobbyController::OnClickCashGames},
            {"OmahaStud", "Omaha & Stud", &LobbyController::OnClickOmahaGames},
            {"Fleetor", "Fleetor", &LobbyController::OnClickFleetorGames}},
        root);
    intro->mainIntroCategory2 = makeTileRow(contents, "MainIntroCategory2", area.x, top - 300,
        {{"Tourney", "Tourneys", &LobbyController::OnClickTournamentGames},
            {"SitGo", "Sit & Go", &LobbyController::OnClickSngGames},
            {"Jackpots", "Jackpots", &LobbyController::OnClickJackpots}},
        root);
    intro->mainIntroCategory3 = makeTileRow(contents, "MainIntroCategory3", area.x, top - 500,
        {{"Casino", "Casino", &LobbyController::OnClickCasino}, {"Sports", "Sports", &LobbyController::OnClickSports},
            {"Velocor", "Velocor", &LobbyController::OnClickVelocor},
            {"Cindrel", "Cindrel", &LobbyController::OnClickCindrel}},
        root);

    constexpr float kRowHeight = 100;
    const auto group = [&](const char* name, const std::vector<Entry>& entries) {
        const Vec2 size{area.x, kRowHeight * static_cast<float>(entries.size())};
        engine::Node* column
            = makeEntryColumn(contents, name, size, {0, top - size.y / 2}, entries, root, kRow, kRowHeight);
        column->setActive(false);
        return column;
    };
    intro->cashGamesIntroGroup = group("CashGamesIntroGroup",
        {{"NoLimit", "No Limit", &LobbyController::OnClickNoLimit},
            {"FixedLimit", "Fixed Limit", &LobbyController::OnClickFixedLimit},
            {"PotLimit", "Pot Limit", &LobbyController::OnClickPotLimit}});
    intro->omahaGamesIntroGroup = group("OmahaGamesIntroGroup",
        {{"Omaha", "Omaha", &LobbyController::OnClickGameOmaha},
            {"OmahaHL", "Omaha H/L", &LobbyController::OnClickGameOmahaHL},
            {"FiveOmaha", "5 Card Omaha", &LobbyController::OnClickGame5Omaha},
            {"FiveOmahaHL", "5 Card Omaha H/L", &LobbyController::OnClickGame5OmahaHL},
            {"SevenStud", "7 Stud", &LobbyController::OnClickGame7Stud},
            {"SevenStudHL", "7 Stud H/L", &LobbyController::OnClickGame7StudHL}});
    intro->tournamentGamesIntroGroup = group("TournamentGamesIntroGroup",
        {{"All", "All", &LobbyController::OnClickAll},
            {"Guaranteed", "Guaranteed", &LobbyController::OnClickGuaranteed},
            {"Satellite", "Satellite", &LobbyController::OnClickSatellite},
            {"Krellis", "Krellis", &LobbyController::OnClickKrellis},
            {"Freeroll", "Freeroll", &LobbyController::OnClickFreeroll},
            {"Steps", "Steps", &LobbyController::OnClickSteps},
            {"Private", "Private", &LobbyController::OnClickPrivate}});
    root->introView = view;
}

void LobbyBuilder::buildListViews(engine::Node* lobby, LobbyController* root)
{
    const CanvasGeometry geometry = measure(lobby->engine());
    root->cashGamesView = makeView(lobby, layout::kCashGamesView, geometry, "Cash games");
    CashGamesBuilder::buildListView(root->cashGamesView);

    root->jackpotsView = makeView(lobby, layout::kJackpotsView, geometry, "Jackpots");
    root->jackpotsView->addComponent<JackpotsController>();

    root->casinoView = makeView(lobby, layout::kCasinoView, geometry, "Casino");

    root->messageCenterView = makeView(lobby, layout::kMessageCenterView, geometry, "Messages");
    root->messageCenterView->addComponent<MessageCenterController>();

    root->myTournamentsView = makeView(lobby, layout::kMyTournamentsView, geometry, "My tournaments");
    root->myTournamentsView->addComponent<MyTournamentsController>();

    root->tournamentGamesView = makeView(lobby, layout::kTournamentGamesView, geometry, "Tournaments");
    auto* tournaments = root->tournamentGamesView->addComponent<TournamentGamesController>();
    tournaments->playNowText = UiBuilder::label(root->tournamentGamesView, "PlayNowText", {geometry.width - 40, 60},
        {0, geometry.contentSize().y / 2 - 120}, "Play now", kCaptionFont, kText);

    // The tournament page: its six information panels, each in a container that shows while the
    // panel is open, and its dim.
    root->bigLobbyView = makeView(lobby, layout::kBigLobbyView, geometry, "Tournament");
    auto* page = root->bigLobbyView->addComponent<LobbyperController>();
    const auto panel = [&](const char* name, auto addController) {
        engine::Node* container
            = UiBuilder::node(root->bigLobbyView, std::string(name) + "Container", geometry.contentSize());
        engine::Node* inner = UiBuilder::panel(container, name, geometry.contentSize(), {}, kBackground)->node();
        addController(inner);
        container->setActive(false);
        return inner;
    };
    page->structurePanelTransform
        = panel("StructurePanel", [](engine::Node* at) { at->addComponent<TournamentStructurePanelController>(); });
    page->qualifiersPanelTransform
        = panel("QualifiersPanel", [](engine::Node* at) { at->addComponent<TournamentQualifiersPanelController>(); });
    page->prizePoolPanelTransform
        = panel("PrizePoolPanel", [](engine::Node* at) { at->addComponent<TournamentPrizePoolPanelController>(); });
    page->allPrizesPanelTransform
        = panel("AllPrizesPanel", [](engine::Node* at) { at->addComponent<TournamentAllPrizesPanelController>(); });
    page->tablesAndPlayersPanelTransform = panel(
        "TablesAndPlayersPanel", [](engine::Node* at) { at->addComponent<TournamentTablesAndPlayersPanelController>(); });
    page->rankingTransform
        = panel("RankingPanel", [](engine::Node* at) { at->addComponent<TournamentRankingPanelController>(); });
    UiBuilder::node(root->bigLobbyView, std::string(layout::kSpinToGetInPanel), geometry.contentSize())
        ->addComponent<SpinToGetInPanelController>();
    UiBuilder::panel(root->bigLobbyView, std::string(layout::kBigLobbyDimName), geometry.contentSize(), {}, Color(0, 0, 0, 0.6F))
        ->node()
        ->setActive(false);
}

void LobbyBuilder::buildHeaderAndFooter(engine::Node* lobby, LobbyController* root)
{
    const CanvasGeometry geometry = measure(lobby->engine());
    engine::Node* header = UiBuilder::panel(lobby, std::string(layout::kHeader), {geometry.width, geometry.header},
        {0, geometry.height / 2 - geometry.header / 2}, kBar)->node();
    auto* controller = header->addComponent<HeaderController>();
    controller->logo = UiBuilder::panel(header, "Logo", {260, 90}, {0, 0}, Color::kWhite, "lobby_logo");
    root->logo = controller->logo;
    controller->headerTitle
        = UiBuilder::label(header, "Title", {geometry.width - 300, 80}, {0, 0}, {}, kTitleFont, kText);
    controller->headerTitle->node()->setActive(false);
    const float side = geometry.width / 2 - 70;
    engine::Button* back = UiBuilder::button(header, "BackButton", {110, 90}, {-side, 0}, kRow, "<", kTitleFont, kText);
    bindTo(back, controller, &HeaderController::OnClickBackButton);
    controller->backButton = back->node();
    engine::Button* menu
        = UiBuilder::button(header, "SideNaviButton", {110, 90}, {-side, 0}, kRow, "=", kTitleFont, kText);
    controller->sideNaviButton = menu->node();
    controller->MultitableButton
        = UiBuilder::button(header, "MultitableButton", {110, 90}, {side, 0}, kRow, "[]", kCaptionFont, kText)->node();
    UiBuilder::label(header, "Balance", {200, 40}, {side - 160, -60}, {}, kSmallFont, kAccent);
    root->headerView = header;

    engine::Node* footer = UiBuilder::panel(lobby, std::string(layout::kFooter), {geometry.width, geometry.footer},
        {0, -geometry.height / 2 + geometry.footer / 2}, kBar)->node();
    footer->addComponent<FooterController>();
    // Home is a switch to the home view rather than an entry of its own.
    const std::vector<Entry> tabs = {{"Home", "Home", nullptr}, {"Profile", "Profile", &LobbyController::onClickProfile},
        {"Cashier", "Cashier", &LobbyController::OnClickCashier},
        {"Inbox", "Inbox", &LobbyController::OnClickMessageCenter}, {"Refer", "Refer", &LobbyController::OnClickRefer}};
    const float step = geometry.width / static_cast<float>(tabs.size());
    float x = -geometry.width / 2 + step / 2;
    for (const Entry& tab : tabs) {
        engine::Button* button
            = UiBuilder::button(footer, tab.name, {step - 8, geometry.footer - 20}, {x, 0}, kBar, tab.caption, kSmallFont, kText);
        if (tab.operation == nullptr) {
            button->onClick.connect([weak = root->weakRef(root)] {
                if (LobbyController* target = weak.get()) {
                    target->setActiveView(LobbyMenu::Intro);
                    target->markFooterTab("Home");
                }
            });
        } else {
            bindEntry(button, root, tab.operation);
        }
        x += step;
    }
    root->footerView = footer;
}

void LobbyBuilder::buildPanels(engine::Node* lobby, LobbyController* root)
{
    const CanvasGeometry geometry = measure(lobby->engine());
    engine::Node* navigation = UiBuilder::panel(lobby, std::string(layout::kSideNavigation),
        {geometry.width * 0.75F, geometry.height}, {-geometry.width * 0.125F, 0}, kBar)->node();
    auto* menu = navigation->addComponent<SideNaviController>();
    engine::Button* close = UiBuilder::button(navigation, "CloseButton", {110, 90},
        {geometry.width * 0.375F - 70, geometry.height / 2 - geometry.header / 2}, kRow, "x", kTitleFont, kText);
    bindTo(close, menu, &SideNaviController::closeSideNavigation);
    navigation->setActive(false);
    root->sideNaviVew = navigation;
    if (auto* header = root->headerView->getComponent<HeaderController>()) {
        bindTo(header->sideNaviButton->getComponent<engine::Button>(), menu, &SideNaviController::openSideNavigation);
    }

    const auto panel = [&](std::string_view name) {
        engine::Node* created
            = UiBuilder::panel(lobby, std::string(name), geometry.screen(), {}, kBackground)->node();
        created->setActive(false);
        return created;
    };
    root->cashFilterView = CashGamesBuilder::buildFilterPanel(lobby, geometry.screen(), root->cashGamesView)->node();
    root->tournamentFilterView = panel(layout::kTournamentFilter);
    root->tournamentFilterView->addComponent<TournamentFilterController>();
    root->sngFilterView = panel(layout::kSngFilter);
    root->sngFilterView->addComponent<SngFilterController>();
    root->settingView = panel(layout::kSettingView);
    auto* settings = root->settingView->addComponent<SettingController>();
    UiBuilder::label(root->settingView, std::string(layout::kViewTitle), {geometry.width - 40, 70},
        {0, geometry.height / 2 - 100}, "Settings", kTitleFont, kAccent);
    bindTo(UiBuilder::button(root->settingView, "CloseButton", {110, 90}, {geometry.width / 2 - 70, geometry.height / 2 - 100},
               kRow, "x", kTitleFont, kText),
        settings, &SettingController::CloseSettings);
}

void LobbyBuilder::buildLoginView(engine::Node* lobby, LobbyController* root)
{
    const CanvasGeometry geometry = measure(lobby->engine());
    engine::Node* view = UiBuilder::node(lobby, std::string(layout::kLoginView), geometry.screen());
    auto* texts = view->addComponent<LoginViewController>();
    auto* form = lobby->addComponent<LoginButton>();
    form->sprites = {"login_background_1", "login_background_2", "login_background_3"};
    form->backGroundImage = UiBuilder::panel(view, "Background", geometry.screen(), {}, Color::kWhite);

    const float top = geometry.height / 2;
    texts->labelWelcome = UiBuilder::label(view, "LabelWelcome", {geometry.width - 80, 80}, {0, top - 260},
        "Welcome", 48, kAccent);
    texts->labelWelcome->setFontStyle(engine::FontStyle::Bold);
    texts->labelGetInTheAction = UiBuilder::label(view, "LabelGetInTheAction", {geometry.width - 80, 50},
        {0, top - 330}, "Get in the action", kCaptionFont, kText);

    const float fieldWidth = geometry.width - 160;
    form->middleLoginInput = UiBuilder::node(view, "MiddleLoginInput", {fieldWidth, 240}, {0, 120});
    form->inputId = UiBuilder::input(form->middleLoginInput, "InputId", {fieldWidth, 90}, {0, 60}, kField,
        engine::ContentType::Standard, "Your email", kCaptionFont);
    form->loginIdPlaceHolder = form->inputId->node()->find("Placeholder")->getComponent<engine::Text>();
    texts->placeHolderYourEmail = form->loginIdPlaceHolder;
    form->inputPassword = UiBuilder::input(form->middleLoginInput, "InputPassword", {fieldWidth, 90}, {0, -60},
        kField, engine::ContentType::Password, "Password", kCaptionFont);
    texts->placeHolderYourPassword = form->inputPassword->node()->find("Placeholder")->getComponent<engine::Text>();
    engine::Button* eye = UiBuilder::button(form->middleLoginInput, "ShowPassword", {80, 80},
        {fieldWidth / 2 - 50, -60}, Color::kClear, {}, kSmallFont, Color::kBlack);
    form->showPasswordImage = UiBuilder::label(eye->node(), "ShowPasswordImage", {80, 80}, {}, "show", kSmallFont,
        Color::kGray)->node();
    form->hidePasswordImage = UiBuilder::label(eye->node(), "HidePasswordImage", {80, 80}, {}, "hide", kSmallFont,
        Color::kGray)->node();
    form->hidePasswordImage->setActive(false);
    bindTo(eye, form, &LoginButton::OnClickShowPassword);

    form->isRememberPassword = UiBuilder::toggle(view, "RememberMe", 44, {-fieldWidth / 2 + 22, -50}, kField, kTile);
    texts->labelRememberMe = UiBuilder::label(view, "LabelRememberMe", {fieldWidth - 70, 44}, {40, -50},
        "Remember me", kSmallFont, kText, engine::TextAlignment::MiddleLeft);

    form->loginButton = UiBuilder::button(view, "LoginButton", {fieldWidth, 96}, {0, -160}, kTile, "Log in",
        kCaptionFont, kText);
    form->loginButton->node()->find("Text")->getComponent<engine::Text>()->setFontStyle(engine::FontStyle::Bold);
    texts->labelLogin = form->loginButton->node()->find("Text")->getComponent<engine::Text>();
    bindTo(form->loginButton, form, &LoginButton::OnClickLogIn);

    // The two links are captions only, so hiding a caption hides its link.
    engine::Button* forgot = UiBuilder::button(view, "ForgotPassword", {fieldWidth, 50}, {0, -250}, Color::kClear,
        "Forgot password?", kSmallFont, kAccent);
    texts->labelForgotPassword = forgot->node()->find("Text")->getComponent<engine::Text>();
    bindEntry(forgot, root, &LobbyController::OnClickForgotPassword);
    texts->labelDontHaveAnAccuount = UiBuilder::label(view, "LabelDontHaveAnAccount", {fieldWidth, 44}, {0, -320},
        "Don't have an account?", kSmallFont, kText);
    engine::Button* signUp = UiBuilder::button(view, "SignUp", {fieldWidth, 50}, {0, -370}, Color::kClear, "Sign me up",
        kSmallFont, kAccent);
    texts->labelSignMeUp = signUp->node()->find("Text")->getComponent<engine::Text>();
    bindEntry(signUp, root, &LobbyController::OnClickSignUp);

    // The end-of-life notice, hidden until the start-up chooses its variant.
    engine::Node* notice
        = UiBuilder::panel(view, "EndOfLifeNoticeBox", {fieldWidth + 40, 520}, {0, -40}, kRow)->node();
    const auto container = [&](const char* name, const char* message, const char* caption) {
        engine::Node* inner = UiBuilder::node(notice, name, {fieldWidth, 480});
        UiBuilder::label(inner, "Message", {fieldWidth - 20, 260}, {0, 80}, message, kCaptionFont, kText);
        engine::Button* next
            = UiBuilder::button(inner, "ContinueButton", {fieldWidth - 40, 96}, {0, -160}, kTile, caption, kCaptionFont, kText);
        bindTo(next, texts, &LoginViewController::onClickContinueWithNewApp);
        inner->setActive(false);
        return inner;
    };
    texts->endOfLifeNoticeBoxAppContainer = container("AppContainer",
        "This application has been replaced.\nPlease continue with our new application.", "Continue with the new app");
    texts->endOfLifeNoticeBoxPWAContainer = container("PWAContainer",
        "Logins have moved to our web application.\nPlay in your browser from now on.", "Continue in the browser");
    texts->endOfLifeNoticeBox = notice;
    notice->setActive(false);
    root->loginView = view;
}
