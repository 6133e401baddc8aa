// Building the lobby's header, footer and side navigation.
#include "lobby/FooterButtonController.h"
#include "lobby/FooterController.h"
#include "lobby/HeaderController.h"
#include "lobby/LobbyBuilder.h"
#include "lobby/LobbyBuilderParts.h"
#include "lobby/LobbyController.h"
#include "lobby/LobbyLayout.h"
#include "lobby/SideNaviController.h"
#include "lobby/SideNaviMenuRows.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <string_view>

namespace layout = lobby_layout;
using namespace lobby_build;
using engine::Color;
using engine::UiBuilder;
using engine::Vec2;

namespace {

// Builds the lobby's fixed frame in code: it creates nodes and widgets, attaches controllers to
// them and fills the controllers' pointers so that these can drive the widgets later.
// buildHeaderAndFooter sets the two bars against the top and bottom of the canvas and makes the
// footer's tabs through makeTab. buildSideNavigation makes the drawer off screen and hands its
// controller three row factories instead of finished rows. Both store the nodes they built in the
// LobbyController, and several parts start inactive until something shows them.
constexpr float kMainRowHeight = 90;

// Lower-cases a copy byte by byte. The lambda takes unsigned char because std::tolower is
// undefined for negative values, which a plain char above 127 can become.
std::string lowered(std::string_view text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

// A button's picture in place of a caption, drawn by name.
void headerIcon(engine::Button* button, const char* sprite)
{
    engine::Image* icon = UiBuilder::panel(button->node(), "Icon", {56, 56}, {}, kText, sprite);
    // Otherwise the icon would catch a tap in the middle of the button instead of letting it
    // through.
    icon->setRaycastTarget(false);
}

// One footer tab: its highlight, its two icons, its caption and, on the Inbox tab, the
// new-message mark.
FooterController::Tab makeTab(engine::Node* footer, const char* name, float x, Vec2 size,
    void (FooterButtonController::*click)())
{
    engine::Button* button = UiBuilder::button(footer, name, size, {x, 0}, kRow, {}, kSmallFont, kText);
    FooterController::Tab tab;
    tab.button = button->node()->getComponent<engine::Image>();
    // The button's own background doubles as the tab's highlight. Alpha 0 makes it invisible while
    // the node stays active, so the tab keeps working unmarked.
    tab.button->setAlpha(0);
    // The icon's picture is named after the tab ("footer_home"); the stand-in painter draws the
    // common ones until the skin brings art of that name.
    const std::string sprite = "footer_" + lowered(name);
    // Both icons have the same place, size and picture and differ in tint, so marking a tab means
    // swapping which one is active. They are 44 high and centred at 22, so they fill 0 to 44; the
    // caption below them spans -50 to -14.
    tab.iconOff = UiBuilder::panel(button->node(), "IconOff", {44, 44}, {0, 22}, kMuted, sprite)->node();
    tab.iconOn = UiBuilder::panel(button->node(), "IconOn", {44, 44}, {0, 22}, kAccent, sprite)->node();
    for (engine::Node* icon : {tab.iconOff, tab.iconOn}) {
        icon->getComponent<engine::Image>()->setRaycastTarget(false);
    }
    tab.iconOn->setActive(false);
    tab.text = captionOf(button);
    tab.text->setText(name);
    tab.text->node()->transform().size.y = 36;
    tab.text->node()->transform().localPosition.y = -32;
    // The controller gets the same pointers as the returned Tab, so the tab's own handlers and the
    // FooterController act on the same widgets.
    auto* controller = button->node()->addComponent<FooterButtonController>();
    controller->menu = name;
    controller->btnFrame = tab.button;
    controller->menuTxt = tab.text;
    controller->iconOff = tab.iconOff;
    controller->iconOn = tab.iconOn;
    bindTo(button, controller, click);
    // The home tab starts marked, as the home view is the first after a login.
    if (std::string_view(name) == "Home") {
        // Undoes the unmarked state given to each tab above; highlight and icons must change
        // together. The name is compared exactly, so a differently spelled home tab would start
        // unmarked.
        tab.button->setAlpha(1);
        tab.iconOn->setActive(true);
        tab.iconOff->setActive(false);
    }
    if (std::string_view(name) == "Inbox") {
        // The mark and its count go to the button's controller and not into the Tab.
        engine::Image* mark = UiBuilder::panel(button->node(), "NewMessage", {38, 38}, {30, 42}, Color::fromBytes(0xD6, 0x3B, 0x2F));
        controller->newMessage = mark->node();
        controller->newMessageCntText = UiBuilder::label(mark->node(), "Count", {38, 38}, {}, {}, 20, kText);
        mark->node()->setActive(false);
    }
    return tab;
}

// The side navigation's rows. A main row: its icon, title and fold arrows, and on the Help row a
// link button.
SideNaviMainMenuController* makeMainRow(engine::Node* parent, float width)
{
    engine::Button* button = UiBuilder::button(parent, "MainMenu", {width, kMainRowHeight}, {}, kRow, {}, kCaptionFont, kText);
    auto* row = button->node()->addComponent<SideNaviMainMenuController>();
    row->menuPanel = button;
    // The row's content is the button node itself, so hiding it hides the icon, title, arrows and
    // link as well.
    row->contents = button->node();
    // For a width of 770 the icon is centred at -345 and ends at -323; the title, 570 wide and
    // centred at -10, starts at -295.
    row->menuIconImg = UiBuilder::panel(button->node(), "Icon", {44, 44}, {-width / 2 + 40, 0}, kAccent);
    row->title = captionOf(button);
    row->title->setAlignment(engine::TextAlignment::MiddleLeft);
    row->title->node()->transform().size.x = width - 200;
    row->title->node()->transform().localPosition.x = -10;
    // Both arrows lie on the same spot at the right edge, so they must not show together. Both
    // start hidden.
    row->openButtonImg = UiBuilder::label(button->node(), "OpenArrow", {50, 50}, {width / 2 - 40, 0}, "+", kTitleFont, kMuted)->node();
    row->closeButtonImg = UiBuilder::label(button->node(), "CloseArrow", {50, 50}, {width / 2 - 40, 0}, "-", kTitleFont, kMuted)->node();
    row->openButtonImg->setActive(false);
    row->closeButtonImg->setActive(false);
    // Made for each main row and hidden, since this function is not told which menu the row will
    // stand for.
    row->helpLinkButton = UiBuilder::button(button->node(), "HelpLink", {60, 60}, {width / 2 - 110, 0}, kTile, "?", kCaptionFont, kText);
    row->helpLinkButton->node()->setActive(false);
    return row;
}

// A sub-row is 60 narrower than its main row and shifted right by 30, so it is indented on the
// left and still ends flush on the right: for a width of 770 it is 710 wide and spans -325 to 385.
SideNaviSubMenuController* makeSubRow(engine::Node* parent, float width)
{
    engine::Button* button = UiBuilder::button(parent, "SubMenu", {width - 60, SideNaviSubMenuController::kHeight}, {30, 0},
        kBar, {}, kSmallFont, kText);
    auto* row = button->node()->addComponent<SideNaviSubMenuController>();
    row->menuPanel = button;
    row->title = captionOf(button);
    row->title->setAlignment(engine::TextAlignment::MiddleLeft);
    // Leaves 30 free on each side of the title: 650 within 710.
    row->title->node()->transform().size.x = width - 120;
    // Sub-rows show once their group is unfolded.
    button->node()->setActive(false);
    return row;
}

// Uses the main row's controller type but sets just logOutPanel and title. Code that handles rows
// of this type must tell the two kinds apart before it touches the icon, arrows or link.
SideNaviMainMenuController* makeLogOutRow(engine::Node* parent, float width)
{
    // The holder has the full row height and the button is 10 lower, which leaves a gap of 5 above
    // and below it.
    engine::Node* holder = UiBuilder::node(parent, "LogOut", {width, kMainRowHeight});
    auto* row = holder->addComponent<SideNaviMainMenuController>();
    row->logOutPanel = UiBuilder::button(holder, "LogOutButton", {width, kMainRowHeight - 10}, {}, kAccent, "Log out",
        kCaptionFont, kDark);
    row->title = captionOf(row->logOutPanel);
    return row;
}

} // namespace

// Positions count from the centre of the canvas. On a canvas 1920 high with a header of 160, the
// header's centre is at 960 - 80 = 880, so it covers 800 to 960.
void LobbyBuilder::buildHeaderAndFooter(engine::Node* lobby, LobbyController* root)
{
    const CanvasGeometry geometry = measure(lobby->engine());
    engine::Node* header = UiBuilder::panel(lobby, std::string(layout::kHeader), {geometry.width, geometry.header},
        {0, geometry.height / 2 - geometry.header / 2}, kBar)->node();
    // The header's own dim covers the header above a sliding panel of a view, whose own dim
    // covers the view.
    engine::Image* dim = UiBuilder::panel(lobby, std::string(layout::kHeaderDim), {geometry.width, geometry.header},
        {0, geometry.height / 2 - geometry.header / 2}, kDim);
    // The dim is a sibling of the header, not a child, so it can be switched without touching the
    // header's own parts.
    dim->node()->setActive(false);
    auto* controller = header->addComponent<HeaderController>();
    controller->dim = dim;
    controller->logo = UiBuilder::panel(header, "Logo", {260, 90}, {0, 0}, Color::kWhite, "lobby_logo");
    root->logo = controller->logo;
    controller->headerTitle
        = UiBuilder::label(header, "Title", {geometry.width - 300, 80}, {0, 0}, {}, kTitleFont, kText);
    // Title and logo share the header's centre, so the title starts hidden while the logo shows.
    controller->headerTitle->node()->setActive(false);
    // For a width of 1080 this is 470; a button 110 wide centred there ends at 525, 15 short of
    // the screen's edge.
    const float side = geometry.width / 2 - 70;
    engine::Button* back = UiBuilder::button(header, "BackButton", {110, 90}, {-side, 0}, kRow, "<", kTitleFont, kText);
    bindTo(back, controller, &HeaderController::OnClickBackButton);
    controller->backButton = back->node();
    // Has the place and size of the back button, so showing both at once would stack them.
    engine::Button* menu
        = UiBuilder::button(header, "SideNaviButton", {110, 90}, {-side, 0}, kRow, {}, kTitleFont, kText);
    headerIcon(menu, "header_menu");
    bindTo(menu, controller, &HeaderController::OnClickSideNavigationButton);
    controller->sideNaviButton = menu->node();
    // Raised by 10 to make room for the balance: the button's lower edge is at -35 and the balance
    // label's upper edge at -46.
    engine::Button* tables
        = UiBuilder::button(header, "MultitableButton", {110, 90}, {side, 10}, kRow, {}, kCaptionFont, kText);
    headerIcon(tables, "header_tables");
    bindTo(tables, controller, &HeaderController::OnClickMultitableButton);
    controller->MultitableButton = tables->node();
    controller->avatarBalanceText
        = UiBuilder::label(header, "Balance", {180, 36}, {side - 20, -64}, {}, kSmallFont, kAccent);
    root->headerView = header;

    engine::Node* footer = UiBuilder::panel(lobby, std::string(layout::kFooter), {geometry.width, geometry.footer},
        {0, -geometry.height / 2 + geometry.footer / 2}, kBar)->node();
    auto* bar = footer->addComponent<FooterController>();
    // For a width of 1080 and five names a step is 216 and a tab 208 wide, with centres at -432,
    // -216, 0, 216 and 432.
    const float step = geometry.width / static_cast<float>(FooterController::kTabNames.size());
    const Vec2 size{step - 8, geometry.footer - 20};
    float x = -geometry.width / 2 + step / 2;
    // The names, these handlers and the tab slots below are matched by index alone. A tab that is
    // moved or added must change in all three lists, or it gets another tab's handler or slot.
    const std::array<void (FooterButtonController::*)(), 5> clicks = {&FooterButtonController::onClickHome,
        &FooterButtonController::onClickProfile, &FooterButtonController::OnClickCashier,
        &FooterButtonController::OnClickInbox, &FooterButtonController::OnClickRefer};
    const std::array<FooterController::Tab*, 5> tabs = {&bar->home, &bar->profile, &bar->cashier, &bar->inbox, &bar->refer};
    for (size_t index = 0; index < tabs.size(); ++index) {
        *tabs[index] = makeTab(footer, FooterController::kTabNames[index], x, size, clicks[index]);
        x += step;
    }
    root->footerView = footer;
}

void LobbyBuilder::buildSideNavigation(engine::Node* lobby, LobbyController* root)
{
    const CanvasGeometry geometry = measure(lobby->engine());
    engine::Button* dimButton = makeDimButton(lobby, std::string(layout::kSideNavigationDim), geometry);

    // A screen-wide holder whose right edge is its origin: closed, it stands left of the screen;
    // open (the mirror image), it covers the screen with the panel on its left three quarters.
    engine::Node* navigation = UiBuilder::node(lobby, std::string(layout::kSideNavigation), geometry.screen(),
        {-geometry.width / 2, 0});
    navigation->transform().pivot = {1, 0.5F};
    auto* menu = navigation->addComponent<SideNaviController>();
    bindTo(dimButton, menu, &SideNaviController::OnClickDim);
    // The dim stands beside the navigation holder, not inside it, so the controller needs its own
    // pointer to switch it.
    menu->dim = dimButton->node();

    const float panelWidth = geometry.width * 0.75F;
    // Counted from the holder's right edge. For a width of 1080 the panel is 810 wide and centred
    // at -675, so it spans -1080 to -270 and starts at the holder's left edge.
    const float panelX = -geometry.width + panelWidth / 2;
    menu->bg = UiBuilder::panel(navigation, "Background", {panelWidth, geometry.height}, {panelX, 0}, kBar);
    menu->header = UiBuilder::panel(navigation, "Header", {panelWidth, geometry.header},
        {panelX, geometry.height / 2 - geometry.header / 2}, kBar);
    engine::Button* close = UiBuilder::button(menu->header->node(), "CloseButton", {90, 90},
        {panelWidth / 2 - 60, 0}, kRow, "x", kTitleFont, kText);
    bindTo(close, menu, &SideNaviController::closeSideNavigation);
    UiBuilder::panel(menu->header->node(), "Logo", {220, 76}, {-40, 0}, Color::kWhite, "lobby_logo");

    const float rowWidth = panelWidth - 40;
    const Vec2 contentsSize{rowWidth, geometry.height - geometry.header - 40};
    // The height leaves out the header and 40 more; the centre is chosen so that 20 of these stay
    // free at the bottom and 20 below the header.
    menu->contents = UiBuilder::node(navigation, "Contents", contentsSize,
        {panelX, -geometry.height / 2 + contentsSize.y / 2 + 20});
    menu->LogOutContent = UiBuilder::node(menu->contents, "LogOutContent", {rowWidth, kMainRowHeight + 30});
    // The factories are kept in the controller and run after this function has returned, so they
    // must capture rowWidth by value.
    menu->MainMenuPrefab = [rowWidth](engine::Node* parent) { return makeMainRow(parent, rowWidth); };
    menu->SubMenuPrefab = [rowWidth](engine::Node* parent) { return makeSubRow(parent, rowWidth); };
    menu->LogOutBtnPrefab = [rowWidth](engine::Node* parent) { return makeLogOutRow(parent, rowWidth); };
    navigation->setActive(false);
    root->sideNaviVew = navigation;
}
