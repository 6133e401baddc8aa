// Building the lobby canvas.
#include "lobby/LobbyBuilder.h"
#include "lobby/LobbyScreenFit.h"

#include "core/Common.h"
#include "core/EffectManager.h"
#include "core/Format.h"
#include "core/Global.h"
#include "core/lib_sound.h"
#include "lobby/CashFilterController.h"
#include "lobby/CashGamesBuilder.h"
#include "lobby/CasinoController.h"
#include "lobby/CategoryButtonController.h"
#include "lobby/FooterButtonController.h"
#include "lobby/FooterController.h"
#include "lobby/HeaderController.h"
#include "lobby/IntroViewController.h"
#include "lobby/LobbyBuilderParts.h"
#include "lobby/LobbyController.h"
#include "lobby/LobbyLayout.h"
#include "lobby/LobbyPageGeometry.h"
#include "lobby/LoginButton.h"
#include "lobby/LoginViewController.h"
#include "lobby/MessageCenterBodyRowController.h"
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
#include "tournaments/lists/JackpotsBuilder.h"
#include "tournaments/lists/MyTournamentsBuilder.h"
#include "tournaments/lists/SpinToGetInPanelController.h"
#include "tournaments/lists/TournamentGamesBuilder.h"
#include "tournaments/page/LobbyperController.h"
#include "tournaments/page/TournamentPanelsBuilder.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace layout = lobby_layout;
using engine::Color;
using engine::UiBuilder;
using engine::Vec2;

using namespace lobby_build;

namespace lobby_build {

// Builds the lobby's node tree and wires its controllers. buildScene makes the global and sound
// roots, has build fill the canvas, then adds the clients and services beside the lobby root.
// build runs the part builders one after the other; each stores its views in the LobbyController,
// and connectParts links those that were built apart. The builders here call measure for
// themselves, so they agree on one geometry as long as the reported screen stays the same. Parts
// added later lie over earlier ones, so the order of the calls is also the drawing order.
CanvasGeometry measure(engine::Engine& engine)
{
    const engine::DeviceInfo& device = engine.services().device();
    const engine::ScreenSize screen = device.screenSize();
    CanvasGeometry geometry;
    geometry.width = Common::getCanvasReferenceWidth();
    // Without a reported size the default height of 1422 stays, and the division never meets a
    // zero width. With a reference width of 800, a screen of 1080 x 1920 gives 800 * 1920 / 1080,
    // about 1422.
    if (screen.width > 0 && screen.height > 0) {
        geometry.height = geometry.width * static_cast<float>(screen.height) / static_cast<float>(screen.width);
    }
    // Only the header's height depends on the device; the footer keeps the default from
    // CanvasGeometry.
    geometry.header = static_cast<float>(LobbyPageGeometry::headerScaleFactor(device));
    return geometry;
}

engine::Node* makeView(engine::Node* lobby, std::string_view name, const CanvasGeometry& geometry, const std::string& title)
{
    // The panel fills what header and footer leave free and is shifted to match: with a header of
    // 100 and a footer of 80 units its centre lies at y = -10.
    engine::Node* view
        = UiBuilder::panel(lobby, std::string(name), geometry.contentSize(), geometry.contentCentre(), kBackground)->node();
    // Positions count from the view's centre, so a content height of 1200 puts the title at 600 -
    // 50 = 550, which is 50 units below the top edge.
    UiBuilder::label(view, std::string(layout::kViewTitle), {geometry.width - 40, 70},
        {0, geometry.contentSize().y / 2 - 50}, title, kTitleFont, kAccent)
        ->setFontStyle(engine::FontStyle::Bold);
    // Views start hidden; LobbyController::setActiveView shows the one that is wanted.
    view->setActive(false);
    return view;
}

engine::Text* captionOf(engine::Button* button)
{
    // The child is looked up by name, inactive ones included, so a caption that is hidden at the
    // moment is still found. A button without that child gives null.
    engine::Node* caption = button->node()->find("Text", engine::Lookup::IncludeInactive);
    return caption != nullptr ? caption->getComponent<engine::Text>() : nullptr;
}

engine::Button* makeDimButton(engine::Node* lobby, std::string name, const CanvasGeometry& geometry)
{
    engine::Image* dim = UiBuilder::panel(lobby, std::move(name), geometry.screen(), {}, kDim);
    // An inactive node takes no taps, so the dim blocks nothing until its owner activates it
    // through the returned button's node.
    dim->node()->setActive(false);
    return dim->node()->addComponent<engine::Button>();
}

} // namespace lobby_build

LobbyController* LobbyBuilder::build(engine::Node* lobby)
{
    // Measured once before anything is built, since the canvas size and its reference width both
    // come from it.
    const CanvasGeometry geometry = measure(lobby->engine());
    lobby->transform().size = geometry.screen();
    auto* canvas = lobby->addComponent<engine::Canvas>();
    canvas->setReferenceResolution({geometry.width, 600});
    // The lobby background; the start-up gives it the skin's colour.
    lobby->addComponent<engine::Image>()->setColor(kBackground);
    auto* root = lobby->addComponent<LobbyController>();
    lobby->addComponent<LobbyScreenFit>();

    // The root component has to exist by now, because each of these builders writes the views it
    // makes into it.
    buildHomeView(lobby, root);
    buildListViews(lobby, root);
    // This container starts empty. LobbyController::openSitePage finds it by its name and hangs
    // the backdrop of a web page under it. Its place in the order puts those backdrops over the
    // list views and under the header, the footer and the panels.
    UiBuilder::node(lobby, std::string(layout::kSitePages), geometry.screen());
    buildHeaderAndFooter(lobby, root);
    buildLoginView(lobby, root);
    buildSideNavigation(lobby, root);
    buildPanels(lobby, root);
    // Has to follow all the builders above: it reads the intro, header, footer, message,
    // tournament and filter views from the root and expects them to be set.
    connectParts(root);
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
    // The canvas is built before the tracker is added, because the tracker copies the view
    // pointers out of the finished root. The copies are taken once, so a view replaced later would
    // have to be handed over again.
    LobbyController* root = build(lobby);
    lobby->addComponent<RestConfiguration>();
    lobby->addComponent<restAccount>();
    lobby->addComponent<RestMessageCenter>();
    // Despite its name, lobbyController receives the canvas node here and not the component;
    // LobbyController::find gets from such a node to the component.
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

// Each view is stored in the root and then filled by its own builder. The seven views made here
// are, with the login view, the ones LobbyController::hideListViews switches off. A list view
// added here has to be added there too, or it would stay on screen after a switch.
void LobbyBuilder::buildListViews(engine::Node* lobby, LobbyController* root)
{
    const CanvasGeometry geometry = measure(lobby->engine());
    root->cashGamesView = makeView(lobby, layout::kCashGamesView, geometry, "Cash games");
    CashGamesBuilder::buildListView(root->cashGamesView);

    root->jackpotsView = makeView(lobby, layout::kJackpotsView, geometry, "Jackpots");
    JackpotsBuilder::buildView(root->jackpotsView);

    root->casinoView = makeView(lobby, layout::kCasinoView, geometry, "Casino");
    buildCasinoView(root->casinoView);

    root->messageCenterView = makeView(lobby, layout::kMessageCenterView, geometry, "Messages");
    buildMessageCenterView(root->messageCenterView);

    root->myTournamentsView = makeView(lobby, layout::kMyTournamentsView, geometry, "My tournaments");
    MyTournamentsBuilder::buildView(root->myTournamentsView);

    root->tournamentGamesView = makeView(lobby, layout::kTournamentGamesView, geometry, "Tournaments");
    // Its filter button opens the detail filter of the tab on screen; it is bound once the panels
    // exist.
    TournamentGamesBuilder::buildListView(root->tournamentGamesView);

    // The tournament page: its information panels, each in a container that shows while the
    // panel is open, with a dim that follows the header's.
    root->bigLobbyView = makeView(lobby, layout::kBigLobbyView, geometry, "Tournament");
    // The page lays itself out first and its panels follow, both for the same content size. The
    // header does not exist yet at this point, so connectParts hands it to the page later.
    auto* page = root->bigLobbyView->addComponent<LobbyperController>();
    page->buildLayout(geometry.contentSize());
    TournamentPanelsBuilder::buildPanels(root->bigLobbyView, page, geometry.contentSize());
    UiBuilder::panel(root->bigLobbyView, std::string(layout::kBigLobbyDimName), geometry.contentSize(), {}, Color(0, 0, 0, 0.6F))
        ->node()
        ->setActive(false);
}

// The three tiles share one click handler and differ only in the string bound to each, which tells
// the controller what was tapped.
void LobbyBuilder::buildCasinoView(engine::Node* view)
{
    auto* casino = view->addComponent<CasinoController>();
    const Vec2 size = view->transform().size;
    const auto entry = [&](const char* name, const char* caption, std::string_view button, float y) {
        engine::Button* made = UiBuilder::button(view, name, {size.x - 80, 200}, {0, y}, kTile, caption, kCaptionFont, kText);
        // The string_view is copied into a std::string that the connection keeps, so the tap does
        // not depend on the lifetime of the view.
        bindTo(made, casino, &CasinoController::onClickCasinoBtn, std::string(button));
        return made->node();
    };
    // The tiles are 200 units high and their centres 230 apart (250, 20, -210), which leaves a gap
    // of 30 between neighbours.
    casino->classic = entry("Classic", "Casino", CasinoController::CASINO, 250);
    casino->slots = entry("Slots", "Slots", CasinoController::SLOTS, 20);
    casino->liveDealer = entry("LiveDealer", "Live dealer", CasinoController::LIVE_DEALER, -210);
}

// Sets up the scroll area and the way a row is made, but no rows: the controller gets a factory in
// bodyRow that it can call with the contents node once it has messages.
void LobbyBuilder::buildMessageCenterView(engine::Node* view)
{
    auto* messages = view->addComponent<MessageCenterController>();
    const Vec2 size = view->transform().size;
    engine::Button* markAll = UiBuilder::button(view, "MarkAllAsRead", {300, 56}, {size.x / 2 - 180, size.y / 2 - 120},
        kRow, "Mark all as read", kSmallFont, kText);
    messages->markReadAllText = captionOf(markAll);
    bindTo(markAll, messages, &MessageCenterController::onClickForMessageCenter, std::string("markAllAsRead"));

    // The list takes the view's lower part. For a view of 800 x 1200 the area is 760 x 1020 and
    // its centre lies at -600 + 510 + 10 = -80. It ends 10 units above the bottom edge and leaves
    // 170 at the top for the title and the button.
    const Vec2 area{size.x - 40, size.y - 180};
    engine::Node* rows = UiBuilder::node(view, "Rows", area, {0, -size.y / 2 + area.y / 2 + 10});
    messages->scrollRect = rows->addComponent<engine::ScrollRect>();
    messages->scrollRect->setHorizontal(false);
    messages->contents = UiBuilder::node(rows, "Contents", area);
    // The content is named, not passed as a node, so this string has to match the name of the
    // child created just above.
    messages->scrollRect->setContent("Contents");
    messages->scrollRect->setContentSize(area);
    const float width = area.x;
    // The factory outlives this function, so it captures the width by value; a reference to the
    // local would dangle.
    messages->bodyRow = [width](engine::Node* contents) {
        // A row hangs from its top edge.
        engine::Image* frame = UiBuilder::panel(contents, "Row", {width, 140}, {}, kField);
        // Offsets inside the row therefore count down from its top. The time label, 26 high and
        // centred at -125, spans -112 to -138 and so ends within the row's 140 units.
        frame->node()->transform().pivot = {0.5F, 1};
        frame->node()->addComponent<engine::Button>();
        auto* row = frame->node()->addComponent<MessageCenterBodyRowController>();
        row->btnFrame = frame;
        row->readIcon = UiBuilder::panel(frame->node(), "ReadIcon", {28, 28}, {-width / 2 + 30, -65}, Color::kWhite);
        row->messageText = UiBuilder::label(frame->node(), "Message", {width - 100, 113}, {20, -65}, {}, kCaptionFont,
            kDark, engine::TextAlignment::MiddleLeft);
        row->messageText->setWordWrap(true);
        // Tags inside a message are shown as they were written and do not style the row.
        row->messageText->setRichText(false);
        row->timeText = UiBuilder::label(frame->node(), "Time", {260, 26}, {width / 2 - 145, -125}, {}, 18, kMuted,
            engine::TextAlignment::MiddleRight);
        row->setStringSpriteDictionary({{"Read", "message_read"}, {"Unread", "message_unread"}});
        return row;
    };
}

// Runs once after all parts exist and sets the references that no single builder could set,
// because the two ends are made by different ones.
void LobbyBuilder::connectParts(LobbyController* root)
{
    auto* intro = root->introView->getComponent<IntroViewController>();
    // The state and stakes chips sit on the home view but act on the tournament list, which is
    // built after the home view.
    for (CategoryButtonController* chip : {intro->lateRegisteringStateButton, intro->registeringStateButton,
             intro->announcedStateButton, intro->runningStateButton, intro->finishedStateButton, intro->highStakesButton,
             intro->mediumStakesButton, intro->lowStakesButton, intro->microStakesButton, intro->playStakesButton}) {
        chip->gameView = root->tournamentGamesView;
    }
    auto* header = root->headerView->getComponent<HeaderController>();
    // The tournament page is the one part treated as optional: without the view or its controller
    // only this link is left out.
    if (auto* page = root->bigLobbyView != nullptr ? root->bigLobbyView->getComponent<LobbyperController>() : nullptr) {
        TournamentPanelsBuilder::setHeader(page, header, header);
    }
    header->sideNavigationView = root->sideNaviVew;
    header->introView = root->introView;
    header->footer = root->footerView;
    // The tab is found by its name, even when hidden, and used at once. Renaming it where the
    // footer is built means changing the name here as well.
    engine::Node* inbox = root->footerView->find("Inbox", engine::Lookup::IncludeInactive);
    root->messageCenterView->getComponent<MessageCenterController>()->inboxTransform
        = inbox->getComponent<FooterButtonController>();
    auto* scheduled = root->tournamentFilterView->getComponent<TournamentFilterController>();
    auto* sitAndGo = root->sngFilterView->getComponent<SngFilterController>();
    scheduled->tournamentGameView = root->tournamentGamesView;
    // The filter button below is bound to the scheduled filter alone, so that controller needs the
    // sit-and-go panel to be able to open it for the other tab.
    scheduled->sngFilter = root->sngFilterView;
    sitAndGo->tournamentGameView = root->tournamentGamesView;
    engine::Node* filterButton = root->tournamentGamesView->find(layout::kFilterButton, engine::Lookup::IncludeInactive);
    bindTo(filterButton->getComponent<engine::Button>(), scheduled, &TournamentFilterController::openTournamentFilter);
}

// Two controllers share this view. LoginViewController sits on the view and holds the texts and
// the notice, while LoginButton holds the inputs and handles the log-in.
void LobbyBuilder::buildLoginView(engine::Node* lobby, LobbyController* root)
{
    const CanvasGeometry geometry = measure(lobby->engine());
    engine::Node* view = UiBuilder::node(lobby, std::string(layout::kLoginView), geometry.screen());
    auto* texts = view->addComponent<LoginViewController>();
    // Added to the canvas node and not to the view, because LobbyController::switchToLogin looks
    // for it beside itself.
    auto* form = lobby->addComponent<LoginButton>();
    form->sprites = {"login_background_1", "login_background_2", "login_background_3"};
    form->backGroundImage = UiBuilder::panel(view, "Background", geometry.screen(), {}, Color::kWhite);

    // The two headings hang from the top edge while the form is placed from the centre, so a
    // taller screen widens the gap between them. At a height of 1422, top is 711 and the headings
    // lie at 451 and 381.
    const float top = geometry.height / 2;
    texts->labelWelcome = UiBuilder::label(view, "LabelWelcome", {geometry.width - 80, 80}, {0, top - 260},
        "Welcome", 48, kAccent);
    texts->labelWelcome->setFontStyle(engine::FontStyle::Bold);
    texts->labelGetInTheAction = UiBuilder::label(view, "LabelGetInTheAction", {geometry.width - 80, 50},
        {0, top - 330}, "Get in the action", kCaptionFont, kText);

    const float fieldWidth = geometry.width - 160;
    // The inputs are children of this node, so their offsets add to its 120: the fields at 60 and
    // -60 appear at 180 and 60 in the view. Moving the node moves both fields and the show button
    // together.
    form->middleLoginInput = UiBuilder::node(view, "MiddleLoginInput", {fieldWidth, 240}, {0, 120});
    form->inputId = UiBuilder::input(form->middleLoginInput, "InputId", {fieldWidth, 90}, {0, 60}, kField,
        engine::ContentType::Standard, "Your email", kCaptionFont);
    form->loginIdPlaceHolder = form->inputId->node()->find("Placeholder")->getComponent<engine::Text>();
    // Both controllers hold the same Text here, so a change made through one is seen through the
    // other.
    texts->placeHolderYourEmail = form->loginIdPlaceHolder;
    form->inputPassword = UiBuilder::input(form->middleLoginInput, "InputPassword", {fieldWidth, 90}, {0, -60},
        kField, engine::ContentType::Password, "Password", kCaptionFont);
    texts->placeHolderYourPassword = form->inputPassword->node()->find("Placeholder")->getComponent<engine::Text>();
    // A transparent button over the right end of the password field, added after the field so that
    // it lies above it. With a field 640 wide it is centred at 270 and spans 230 to 310, 10 units
    // inside the field's edge.
    engine::Button* eye = UiBuilder::button(form->middleLoginInput, "ShowPassword", {80, 80},
        {fieldWidth / 2 - 50, -60}, Color::kClear, {}, kSmallFont, Color::kBlack);
    form->showPasswordImage = UiBuilder::label(eye->node(), "ShowPasswordImage", {80, 80}, {}, "show", kSmallFont,
        Color::kGray)->node();
    form->hidePasswordImage = UiBuilder::label(eye->node(), "HidePasswordImage", {80, 80}, {}, "hide", kSmallFont,
        Color::kGray)->node();
    // The two captions lie on the same spot, so only one may be active. The field starts masked,
    // hence "show" comes first.
    form->hidePasswordImage->setActive(false);
    bindTo(eye, form, &LoginButton::OnClickShowPassword);

    // Half the toggle's 44 units are added to the left edge, so the box lines up with the fields:
    // at a width of 640 it spans -320 to -276.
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
    // This link and the sign-up link go to the lobby's root, whereas the log-in button stays with
    // the form.
    bindTo(forgot, root, &LobbyController::OnClickForgotPassword);
    texts->labelDontHaveAnAccuount = UiBuilder::label(view, "LabelDontHaveAnAccount", {fieldWidth, 44}, {0, -320},
        "Don't have an account?", kSmallFont, kText);
    engine::Button* signUp = UiBuilder::button(view, "SignUp", {fieldWidth, 50}, {0, -370}, Color::kClear, "Sign me up",
        kSmallFont, kAccent);
    texts->labelSignMeUp = signUp->node()->find("Text")->getComponent<engine::Text>();
    bindTo(signUp, root, &LobbyController::OnClickSignUp);

    // The end-of-life notice, hidden until the start-up chooses its variant.
    engine::Node* notice
        = UiBuilder::panel(view, "EndOfLifeNoticeBox", {fieldWidth + 40, 520}, {0, -40}, kRow)->node();
    // Makes one variant of the notice. Both variants fill the same place and start hidden, and so
    // does the box around them, so showing a notice takes two activations: the box and exactly one
    // container. Their buttons run the same handler.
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
