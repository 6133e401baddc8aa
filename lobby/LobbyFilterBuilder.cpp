// Building the lobby's filter panels and placing the settings window.
#include "lobby/CashFilterController.h"
#include "lobby/CashGamesBuilder.h"
#include "lobby/LobbyBuilder.h"
#include "lobby/LobbyBuilderParts.h"
#include "lobby/LobbyController.h"
#include "lobby/LobbyLayout.h"
#include "lobby/MainMenuController.h"
#include "lobby/SngFilterController.h"
#include "lobby/TournamentFilterController.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiBuilder.h"
#include "settings/SettingController.h"
#include "settings/SettingsBuilder.h"

#include <string>
#include <vector>

namespace layout = lobby_layout;
using namespace lobby_build;
using engine::Color;
using engine::UiBuilder;
using engine::Vec2;

namespace {

// Builds the lobby's slide-in filter panels and its settings window, and hands every finished
// widget to the controller that will use it. buildPanels is the entry; for tournaments and for Sit
// & Go it makes a dim, a hidden panel and a controller, then a frame with header, apply button and
// scroll area, and last the sections in that scroll area. The builders write widget pointers
// straight into the controller's fields, so the controller must be added before its frame is
// built. The resulting panel nodes are stored on the lobby root, where its hooks look up the
// controllers.
constexpr float kFilterHeader = 140;
constexpr float kApplyArea = 130;
constexpr float kSectionRow = 80;
// Section heights and switch positions both derive from this value, so changing it moves them
// together.
constexpr float kToggleRow = 64;

// Builds the sections of a filter panel one below the other in its scroll content.
class FilterSections {
public:
    FilterSections(engine::Node* contents, float width)
        : m_contents(contents)
        , m_width(width)
    {
    }

    // A caption and a search field.
    engine::InputField* search(const char* name, engine::Text*& caption, engine::Text*& placeholder)
    {
        // The block is 130 high and measured from its centre: the caption covers 60 down to 20 and
        // the field 15 down to -55, which leaves a gap of 5 between them.
        engine::Node* block = UiBuilder::node(m_contents, name, {m_width, 130});
        caption = UiBuilder::label(block, "Caption", {m_width, 40}, {0, 40}, name, kSmallFont, kText,
            engine::TextAlignment::MiddleLeft);
        engine::InputField* field = UiBuilder::input(block, "Field", {m_width, 70}, {0, -20}, kField,
            engine::ContentType::Standard, "Search", kSmallFont);
        // The placeholder is found by its node name, inactive nodes included, because a hidden
        // placeholder must be found too. The result is used unchecked, so the input builder has to
        // create a child of that name with a text on it.
        placeholder = field->node()->find("Placeholder", engine::Lookup::IncludeInactive)->getComponent<engine::Text>();
        return field;
    }

    // A collapsible section: its header row and its (folded) content.
    engine::Node* section(const char* menuType, const char* caption, engine::Text*& captionLabel, int rows)
    {
        // The menu type names both nodes: "Tournament Speed" gives "Tournament Speed Header" and
        // "Tournament Speed Content". Header and content are siblings, so folding the content
        // leaves its header visible.
        engine::Button* row = UiBuilder::button(m_contents, std::string(menuType) + " Header", {m_width, kSectionRow - 6},
            {}, kRow, {}, kCaptionFont, kText);
        auto* header = row->node()->addComponent<MainMenuController>();
        header->menuPanel = row;
        header->menuType = menuType;
        // The caption leaves room for the mark on the right. At a width of 1000 it runs from -480
        // to 420, and the mark, 50 wide around 460, from 435 to 485.
        captionLabel = UiBuilder::label(row->node(), "Caption", {m_width - 100, kSectionRow - 6}, {-30, 0}, caption,
            kCaptionFont, kText, engine::TextAlignment::MiddleLeft);
        header->openButtonImg = UiBuilder::label(row->node(), "Closed", {50, 50}, {m_width / 2 - 40, 0}, "+", kTitleFont, kMuted)->node();
        header->closeButtonImg = UiBuilder::label(row->node(), "Opened", {50, 50}, {m_width / 2 - 40, 0}, "-", kTitleFont, kMuted)->node();
        // Both marks sit in the same place, so just one may be active. A section starts folded,
        // hence the plus shows, and this must agree with the content being inactive below.
        header->closeButtonImg->setActive(false);
        // The height is reserved from the announced number of rows, 256 for four. The number must
        // match the switches added afterwards, or they run past the bottom edge or leave a gap.
        engine::Node* content
            = UiBuilder::node(m_contents, std::string(menuType) + " Content", {m_width, kToggleRow * static_cast<float>(rows)});
        content->setActive(false);
        // One counter serves the whole panel, so a section's switches have to be added before the
        // next section is opened.
        m_row = 0;
        return content;
    }

    // A switch with its caption in a section's content.
    engine::Toggle* toggle(engine::Node* content, const char* caption, engine::Text*& captionLabel)
    {
        // Rows are counted down from the top edge, with y measured from the content's centre. With
        // four rows the half height is 128, so the switches land at 96, 32, -32 and -96.
        const float y = content->transform().size.y / 2 - kToggleRow * (static_cast<float>(m_row) + 0.5F);
        ++m_row;
        engine::Node* row = UiBuilder::node(content, caption, {m_width, kToggleRow}, {0, y});
        // The box hugs the left edge and the caption starts clear of it. At a width of 1000 the
        // box covers -482 to -438 and the caption -410 to 470.
        engine::Toggle* made = UiBuilder::toggle(row, "Toggle", 44, {-m_width / 2 + 40, 0}, kField, kTile);
        captionLabel = UiBuilder::label(row, "Caption", {m_width - 120, kToggleRow}, {30, 0}, caption, kSmallFont, kText,
            engine::TextAlignment::MiddleLeft);
        return made;
    }

    // The two buy-in bounds side by side: a check box, its caption and the drop-down of amounts.
    void bounds(engine::Node* content, TournamentFilterPanel* panel)
    {
        // Each bound takes half the width less 10. At a width of 1000 the holders are 490 wide
        // around -250 and 250, which leaves 10 between them.
        const float half = m_width / 2;
        // The lambda returns the drop-down and fills the check box and caption through its
        // reference parameters, so one call sets three of the panel's fields.
        const auto bound = [&](const char* name, float x, engine::Toggle*& check, engine::Text*& caption) {
            // The holder is two switch rows high and centred, so the section around it must be
            // opened with two rows. The row counter plays no part here.
            engine::Node* holder = UiBuilder::node(content, name, {half - 10, kToggleRow * 2}, {x, 0});
            check = UiBuilder::toggle(holder, "CheckBox", 44, {-half / 2 + 30, 30}, kField, kTile);
            caption = UiBuilder::label(holder, "Caption", {half - 90, 44}, {30, 30}, name, kSmallFont, kText,
                engine::TextAlignment::MiddleLeft);
            return UiBuilder::dropdown(holder, "Dropdown", {half - 30, 56}, {0, -32}, kField, kSmallFont, kDark);
        };
        panel->searchBuyIn_Min = bound("Min", -half / 2, panel->searchBuyIn_MinCheckBox, panel->buyInMinText);
        panel->searchBuyIn_Max = bound("Max", half / 2, panel->searchBuyIn_MaxCheckBox, panel->buyInMaxText);
    }

private:
    engine::Node* m_contents;
    float m_width;
    int m_row = 0;
};

// The panel's frame: the header with its caption, reset and close buttons, the scrolled body
// and the apply button. Returns the scroll content.
template <class Panel>
engine::Node* buildFrame(engine::Node* node, Panel* panel, const CanvasGeometry& geometry, void (Panel::*close)(),
    void (Panel::*apply)())
{
    // Closed, the panel stands right of the screen; open (the mirror image), it covers it.
    const float width = geometry.width;
    // The panel's pivot is its left edge, so x = 0 is that edge and not the middle. At a width of
    // 1080 the parts are centred by placing them at 540.
    const float centre = width / 2;
    panel->filterHeader = UiBuilder::panel(node, "FilterHeader", {width, kFilterHeader},
        {centre, geometry.height / 2 - kFilterHeader / 2}, kBar);
    engine::Node* header = panel->filterHeader->node();
    panel->filterHeaderLabel = UiBuilder::label(header, "Label", {300, 60}, {0, 0}, "Filters", kTitleFont, kText);
    panel->resetButton = UiBuilder::button(header, "ResetButton", {140, 64}, {-width / 2 + 90, 0}, kRow, "Reset", kSmallFont, kText);
    panel->filterHeaderResetText = captionOf(panel->resetButton);
    // The reset handler belongs to the base class that both filter controllers share, so the
    // pointer is cast to match it. Closing and applying have differently named methods in the two
    // controllers and therefore come in as parameters.
    bindTo(panel->resetButton, static_cast<TournamentFilterPanel*>(panel), &TournamentFilterPanel::OnClickResetButton);
    panel->filterHeaderCloseBtn = UiBuilder::button(header, "CloseButton", {90, 90}, {width / 2 - 60, 0}, kRow, "x", kTitleFont, kText);
    bindTo(panel->filterHeaderCloseBtn, panel, close);

    // The body gets what the header and apply area leave. At a height of 1920 that is 1650: the
    // header covers 960 to 820, the body 820 to -830, and the apply area the last 130 down to
    // -960.
    const Vec2 bodySize{width - 40, geometry.height - kFilterHeader - kApplyArea};
    panel->filterApplyBtn = UiBuilder::button(node, "ApplyButton", {width - 80, 96},
        {centre, -geometry.height / 2 + kApplyArea / 2}, kAccent, "Apply", kCaptionFont, kText);
    panel->filterApplyBtnText = captionOf(panel->filterApplyBtn);
    bindTo(panel->filterApplyBtn, panel, apply);
    panel->menuBody = UiBuilder::node(node, "MenuBody", bodySize,
        {centre, geometry.height / 2 - kFilterHeader - bodySize.y / 2});
    engine::Node* body = panel->menuBody;
    engine::Node* scrolled = UiBuilder::panel(body, "Scroll", bodySize, {}, Color::kClear)->node();
    panel->scrollRect = scrolled->addComponent<engine::ScrollRect>();
    panel->scrollRect->setHorizontal(false);
    panel->contentsContainer = UiBuilder::panel(scrolled, "Contents", bodySize, {}, Color::kClear)->node();
    // The scroll area finds its content by name, so this text must equal the name of the node made
    // just above, and that node must already exist.
    panel->scrollRect->setContent("Contents");
    return panel->contentsContainer;
}

void buildSharedSections(FilterSections& sections, TournamentFilterPanel* panel, const char* gameType,
    const char* speed, const char* players)
{
    // The menu types come from the caller because the two panels use different ones for the same
    // sections. The row counts here match the switches that follow: four, three and four.
    engine::Node* types = sections.section(gameType, "Game type", panel->gameTypeText, 4);
    panel->contentGameType = types;
    panel->searchGameType_Holdem = sections.toggle(types, "Hold'em", panel->holdemText);
    panel->searchGameType_Omaha = sections.toggle(types, "Omaha", panel->omahaText);
    panel->searchGameType_OmahaHiLo = sections.toggle(types, "Omaha Hi/Lo", panel->omahaHiLoText);
    panel->searchGameType_Other = sections.toggle(types, "Other", panel->otherText);
    // Opening this section restarts the row counter, so a further game type has to be inserted
    // above this line, with the count of its section raised.
    engine::Node* speeds = sections.section(speed, "Speed", panel->speedText, 3);
    panel->contentSpeed = speeds;
    panel->searchSpeed_Normal = sections.toggle(speeds, "Normal", panel->speedNormalText);
    panel->searchSpeed_Turbo = sections.toggle(speeds, "Turbo", panel->speedTurboText);
    panel->searchSpeed_Hyper = sections.toggle(speeds, "Hyper turbo", panel->speedHyperTurboText);
    engine::Node* seats = sections.section(players, "Players per table", panel->playersPerTableText, 4);
    panel->contentPlayersPerTable = seats;
    panel->searchPlayersPerTable_4Max = sections.toggle(seats, "4-Max", panel->playersPerTable4MaxText);
    panel->searchPlayersPerTable_6Max = sections.toggle(seats, "6-Max", panel->playersPerTable6MaxText);
    panel->searchPlayersPerTable_8Max = sections.toggle(seats, "8-Max", panel->playersPerTable8MaxText);
    panel->searchPlayersPerTable_9Max = sections.toggle(seats, "9-Max", panel->playersPerTable9MaxText);
}

// A full-screen panel whose left edge is its origin, hidden, behind its own dim.
engine::Node* makeFilterPanel(engine::Node* lobby, std::string_view name, const CanvasGeometry& geometry)
{
    engine::Node* node = UiBuilder::panel(lobby, std::string(name), geometry.screen(), {geometry.width / 2, 0}, kBackground)->node();
    // The pivot makes the position refer to the left edge. On a screen 1080 wide the panel then
    // spans 540 to 1620, just outside the right border, and mirrored about that edge it spans 540
    // to -540 and covers the screen.
    node->transform().pivot = {0, 0.5F};
    // The panel is already hidden when the callers add its controller and fill it.
    node->setActive(false);
    return node;
}

} // namespace

void LobbyBuilder::buildTournamentFilters(engine::Node* lobby, LobbyController* root)
{
    const CanvasGeometry geometry = measure(lobby->engine());
    // The sections are 20 narrower than the scroll body: on a screen 1080 wide the body has 1040
    // and the sections 1020, a margin of 10 on either side.
    const float width = geometry.width - 60;

    engine::Button* scheduledDim = makeDimButton(lobby, std::string(layout::kTournamentFilterDim), geometry);
    root->tournamentFilterView = makeFilterPanel(lobby, layout::kTournamentFilter, geometry);
    auto* scheduled = root->tournamentFilterView->addComponent<TournamentFilterController>();
    // The controller keeps the dim's node, since the dim is a separate node and does not follow
    // the panel's own visibility.
    scheduled->dim = scheduledDim->node();
    bindTo(scheduledDim, static_cast<TournamentFilterPanel*>(scheduled), &TournamentFilterPanel::OnClickDim);
    // buildFrame runs first, as an argument, because its return value is the scroll content the
    // sections are built in. The controller's own close and apply methods are bound along the way.
    FilterSections tournament(buildFrame(root->tournamentFilterView, scheduled, geometry,
                                  &TournamentFilterController::closeTournamentFilter,
                                  &TournamentFilterController::OnClickFilterButton),
        width);
    scheduled->searchTitle = tournament.search("Tournament name", scheduled->tournamentNameText, scheduled->searchTitlePlaceholder);
    scheduled->searchId = tournament.search("Tournament ID", scheduled->tournamentIdText, scheduled->searchIdPlaceholder);
    buildSharedSections(tournament, scheduled, "Tournament GameType", "Tournament Speed", "Tournament PlayersPerTable");
    engine::Node* formats = tournament.section("Tournament Game Format", "Game format", scheduled->gameFormatText, 4);
    scheduled->contentGameFormat = formats;
    scheduled->searchGameFormat_Regular = tournament.toggle(formats, "Regular", scheduled->gameFormatRegularText);
    scheduled->searchGameFormat_PKO = tournament.toggle(formats, "Progressive KO", scheduled->gameFormatPKOText);
    scheduled->searchGameFormat_MysteryBounty
        = tournament.toggle(formats, "Mystery bounty", scheduled->gameFormatMysteryBountyText);
    scheduled->searchGameFormat_Bounty = tournament.toggle(formats, "Bounty", scheduled->gameFormatBountyText);
    engine::Node* entries = tournament.section("Tournament Entry Format", "Entry format", scheduled->entryFormatText, 3);
    scheduled->contentEntryFormat = entries;
    scheduled->searchEntryFormat_ReEntry = tournament.toggle(entries, "Re-entry", scheduled->entryFormatReEntryText);
    scheduled->searchEntryFormat_FreezeOut = tournament.toggle(entries, "Freeze-out", scheduled->entryFormatFreezeOutText);
    scheduled->searchEntryFormat_ReBuy = tournament.toggle(entries, "Re-buy", scheduled->entryFormatReBuyText);
    // Two rows make exactly the height of the holders that bounds puts in, so no switches are
    // added to this section.
    scheduled->contentBuyIn = tournament.section("Tournament BuyIn", "Buy-in", scheduled->buyInText, 2);
    tournament.bounds(scheduled->contentBuyIn, scheduled);

    engine::Button* sngDim = makeDimButton(lobby, std::string(layout::kSngFilterDim), geometry);
    root->sngFilterView = makeFilterPanel(lobby, layout::kSngFilter, geometry);
    auto* sitAndGo = root->sngFilterView->addComponent<SngFilterController>();
    sitAndGo->dim = sngDim->node();
    bindTo(sngDim, static_cast<TournamentFilterPanel*>(sitAndGo), &TournamentFilterPanel::OnClickDim);
    // A second FilterSections is needed because each one is tied to one scroll content and one row
    // counter.
    FilterSections sng(buildFrame(root->sngFilterView, sitAndGo, geometry, &SngFilterController::closeSngFilter,
                           &SngFilterController::onClickFilterButton),
        width);
    sitAndGo->searchTitle = sng.search("Sit & Go name", sitAndGo->sitNGoNameText, sitAndGo->searchTitlePlaceholder);
    sitAndGo->searchId = sng.search("Tournament ID", sitAndGo->tournamentIdText, sitAndGo->searchIdPlaceholder);
    // These menu types differ from those of the tournament panel, so the header and content nodes
    // of the two panels have distinct names.
    buildSharedSections(sng, sitAndGo, "GameTypeSng", "SpeedSng", "PlayersPerTableSng");
    // This section stands where the tournament panel has its game and entry formats; the search
    // fields, shared sections and buy-in are common to both panels.
    engine::Node* types = sng.section("Type", "Type", sitAndGo->typeText, 4);
    sitAndGo->contentType = types;
    sitAndGo->searchType_Regular = sng.toggle(types, "Regular", sitAndGo->typeRegularText);
    sitAndGo->searchType_Satellites = sng.toggle(types, "Satellites", sitAndGo->typeSatellitesText);
    sitAndGo->searchType_OnDemand = sng.toggle(types, "On demand", sitAndGo->typeOnDemandText);
    sitAndGo->searchType_Private = sng.toggle(types, "Private", sitAndGo->typePrivateText);
    sitAndGo->contentBuyIn = sng.section("BuyInSng", "Buy-in", sitAndGo->buyInText, 2);
    sng.bounds(sitAndGo->contentBuyIn, sitAndGo);
}

void LobbyBuilder::buildPanels(engine::Node* lobby, LobbyController* root)
{
    const CanvasGeometry geometry = measure(lobby->engine());
    // The cash games view is passed in, so root->cashGamesView has to be set before this method
    // runs.
    root->cashFilterView = CashGamesBuilder::buildFilterPanel(lobby, geometry.screen(), root->cashGamesView)->node();
    buildTournamentFilters(lobby, root);
    // The settings window is built from the same measured geometry as the cash filter, and its
    // node goes into the field through which the lobby's language and close hooks reach
    // SettingController.
    root->settingView = SettingsBuilder::build(lobby, geometry)->node();
}
