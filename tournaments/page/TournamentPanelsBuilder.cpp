// Building the tournament page's information panels.
#include "tournaments/page/TournamentPanelsBuilder.h"

#include "core/PacketFields.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/LinkClickHandler.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "tournaments/lists/PanelRows.h"
#include "tournaments/lists/SpinToGetInBuilder.h"
#include "tournaments/lists/SpinToGetInPanelController.h"
#include "tournaments/page/LobbyperController.h"
#include "tournaments/page/TournamentDetailPanel.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace TournamentPanelsBuilder {

using engine::Color;
using engine::TextAlignment;
using engine::UiBuilder;
using engine::Vec2;

namespace {

// Builds the information sheets of the tournament page as node trees and hands the page the node
// of each one. buildPanels runs one build function per panel; apart from the spin panel, which has
// its own builder, each begins with makeFrame and then lays out its body downwards from the
// frame's top edge. Lists go through makeList, whose callbacks read rows held by the panel's
// controller, so data can arrive later without new layout code. Positions are measured from the
// parent's centre, with y growing upwards. setHeader must run after buildPanels, because it finds
// the panels through the page fields filled in here.
const Color kBody = Color::fromBytes(0x10, 0x25, 0x44);
const Color kHeading = Color::fromBytes(0x9A, 0xB0, 0xA9);
const Color kText = Color::kWhite;
const Color kAccent = Color::fromBytes(0xF2, 0xC1, 0x4E);
const Color kRowLine = Color::fromBytes(0x1A, 0x33, 0x58);
constexpr float kRowHeight = 40;
constexpr float kFont = 22;
// makeFrame reserves this band at the top of the body, and several panels subtract it again when
// they size a list or a text. The extra margin in those sums, such as 30 or 60, covers heading
// rows and gaps, so adding a heading row means enlarging that margin too.
constexpr float kTitleHeight = 64;

// One column of a list: where its centre stands, as a share of the row's width from the left,
// and its share of the width.
struct Column {
    float centre;
    float width;
    TextAlignment alignment = TextAlignment::MiddleLeft;
};

// The font size doubles as the upper limit of the auto-sizing, which may shrink a long text down
// to 12 to fit its box. Callers therefore choose the largest size they want, not the exact one.
engine::Text* text(engine::Node* parent, const std::string& name, Vec2 size, Vec2 at, float font = kFont, Color colour = kText,
    TextAlignment alignment = TextAlignment::MiddleLeft)
{
    engine::Text* made = UiBuilder::label(parent, name, size, at, "", font, colour, alignment);
    made->setAutoSize(12, font);
    return made;
}

// A row of cells, named "Cell0", "Cell1", ..., on a background that taps go to.
engine::Node* makeRow(engine::Node* parent, float width, float height, const std::vector<Column>& columns)
{
    // The whole row is a button so that a tap anywhere on it counts. It is 2 units shorter than
    // the row's slot, which leaves a thin gap between neighbouring rows.
    engine::Button* row = UiBuilder::button(parent, "Row", {width, height - 2}, {}, kRowLine, "", kFont, kText);
    // The button brings a caption of its own; it is switched off because the cells added below
    // carry the row's texts.
    if (engine::Node* caption = row->node()->find("Text", engine::Lookup::IncludeInactive)) {
        caption->setActive(false);
    }
    for (std::size_t index = 0; index < columns.size(); ++index) {
        const Column& column = columns[index];
        // Column shares become positions relative to the row's centre. In a row 1000 wide, a
        // column with centre 0.2 and width 0.4 gets a cell 392 wide at x = -300, so it spans -496
        // to -104. The 8 units taken off keep texts of adjoining columns apart.
        text(row->node(), "Cell" + std::to_string(index), {width * column.width - 8, height},
            {width * (column.centre - 0.5F), 0}, kFont, kText, column.alignment);
    }
    return row->node();
}

// Finds a cell by the name makeRow gave it, so the two must keep the same naming. An index beyond
// the row's columns gives null, which callers test for.
engine::Text* cell(engine::Node* row, std::size_t index)
{
    engine::Node* found = row->find("Cell" + std::to_string(index), engine::Lookup::IncludeInactive);
    return found != nullptr ? found->getComponent<engine::Text>() : nullptr;
}

// Binds a row of plain texts.
void bindTexts(engine::Node* row, const PanelRowTexts& texts)
{
    // Surplus texts are skipped, since cell returns null for them. With fewer texts than columns,
    // the remaining cells keep what they showed before, so a caller should pass one text per
    // column, empty if need be.
    for (std::size_t index = 0; index < texts.cells.size(); ++index) {
        if (engine::Text* label = cell(row, index)) {
            label->setText(texts.cells[index]);
            // The colour is set even when the row asks for none. A row node that was highlighted
            // for one record would otherwise keep that colour when it is bound to another.
            label->setColor(texts.textColour.value_or(kText));
        }
    }
    if (auto* image = row->getComponent<engine::Image>()) {
        image->setColor(texts.background.value_or(kRowLine));
    }
}

// The index each row node is bound to, for the taps on rows.
using BoundIndex = std::shared_ptr<std::unordered_map<const engine::Node*, std::size_t>>;

// Creates the viewport and gives PanelRows one callback to make a row and one to bind it to an
// index. The bind callbacks in this code index the controller's rows without a bounds check, so
// the list's count must be updated whenever those rows change. Leaving out the tap handler gives
// rows that do nothing when pressed.
PanelRows* makeList(engine::Node* parent, const std::string& name, Vec2 size, Vec2 at, const std::vector<Column>& columns,
    std::function<void(engine::Node*, std::size_t)> bind, std::function<void(std::size_t)> tapped = {}, float rowHeight = kRowHeight)
{
    engine::Node* viewport = UiBuilder::node(parent, name, size, at);
    auto* list = viewport->addComponent<PanelRows>();
    // Both callbacks below are copied into the list, so the map is held by a shared pointer: what
    // the bind callback writes is then what the tap handler reads.
    BoundIndex bound = std::make_shared<BoundIndex::element_type>();
    list->setUp(
        rowHeight,
        [columns, bound, tapped](engine::Node* under, float width, float height) {
            engine::Node* row = makeRow(under, width, height, columns);
            if (tapped) {
                // The handler is connected once, when the row is made, and looks the index up at
                // the time of the tap. A row first bound to index 3 and later to 12 therefore
                // reports 12. A row that has not been bound yet is ignored.
                row->getComponent<engine::Button>()->onClick.connect([bound, tapped, row] {
                    const auto found = bound->find(row);
                    if (found != bound->end()) {
                        tapped(found->second);
                    }
                });
            }
            return row;
        },
        [bind, bound](engine::Node* row, std::size_t index) {
            (*bound)[row] = index;
            // The index is recorded before the panel's own bind runs, so a tap and the shown
            // content refer to the same record.
            bind(row, index);
        });
    return list;
}

// Column headings above a list.
void headings(engine::Node* parent, float width, float y, const std::vector<Column>& columns, const std::vector<engine::Text**>& labels)
{
    // Headings use the same column arithmetic as makeRow, so they line up with the cells when
    // given the same width and columns as the list. The labels are addresses of controller fields,
    // filled in so that the controller can set the localised wording later; a null entry or a
    // short list leaves that heading unrecorded.
    for (std::size_t index = 0; index < columns.size(); ++index) {
        engine::Text* heading = text(parent, "Heading" + std::to_string(index), {width * columns[index].width - 8, 32},
            {width * (columns[index].centre - 0.5F), y}, 20, kHeading, columns[index].alignment);
        if (index < labels.size() && labels[index] != nullptr) {
            *labels[index] = heading;
        }
    }
}

// What a build function needs to go on after makeFrame: the node to store in the page, the parent
// for its contents, and the measurements to lay them out with.
struct Frame {
    engine::Node* panelNode;
    engine::Node* body;
    float width;
    float height;
    // The top edge of what lies below the title, in the body's space.
    float top;
};

// The container, the panel's node with its dim, and the body that slides, with its title and
// close button.
template <class Panel>
Frame makeFrame(engine::Node* view, const std::string& name, Vec2 size, float heightShare, Panel*& made)
{
    // The panel's type is deduced from the pointer passed in, which is null until this function
    // sets it. The type needs dim, body, titleText and closeBtn fields and a closePanel taking a
    // bool. The container ends up inactive, as do the dim and the body inside it, so nothing shows
    // until the panel is opened.
    engine::Node* container = UiBuilder::node(view, name + "Container", size);
    auto* holder = container->addComponent<TournamentPanelsContainerController>();
    engine::Node* panelNode = UiBuilder::node(container, name, size);
    holder->childPanel = panelNode;
    made = panelNode->addComponent<Panel>();
    engine::Image* dim = UiBuilder::panel(panelNode, "Dim", size, {}, Color(0, 0, 0, 0));
    dim->node()->setActive(false);
    made->dim = dim;
    const float height = size.y * heightShare;
    // The body starts just below the view, with its top edge on the view's bottom edge. For a view
    // 1000 high and a share of 0.8, the body is 800 high with its centre at -900, so its top lies
    // at -500.
    engine::Image* body = UiBuilder::panel(panelNode, "Body", {size.x, height}, {0, -size.y / 2 - height / 2}, kBody);
    made->body = body->node();
    // The title is narrower than the body and shifted left to leave room for the close button. In
    // a body 1000 wide it spans -460 to 400, while the button takes 432 to 488.
    engine::Text* title = text(body->node(), "Title", {size.x - 140, kTitleHeight}, {-30, height / 2 - kTitleHeight / 2}, 28, kAccent);
    title->setFontStyle(engine::FontStyle::Bold);
    made->titleText = title;
    engine::Button* close = UiBuilder::button(body->node(), "CloseButton", {56, 56}, {size.x / 2 - 40, height / 2 - kTitleHeight / 2},
        Color::kWhite, "X", 26, kBody);
    // A weak reference is captured, so a click that arrives after the panel has gone does nothing.
    // The other button and link handlers on controllers here follow the same rule.
    close->onClick.connect([weak = made->weakRef(made)] {
        if (Panel* panel = weak.get()) {
            panel->closePanel(false);
        }
    });
    made->closeBtn = close->node();
    body->node()->setActive(false);
    container->setActive(false);
    // The top edge is in the body's own space: for a body 800 high it is 400 - 64 = 336.
    return {panelNode, body->node(), size.x, height, height / 2 - kTitleHeight};
}

void buildMoreInfo(engine::Node* view, LobbyperController* page, Vec2 size)
{
    TournamentMoreInfoPanelController* panel = nullptr;
    const Frame frame = makeFrame(view, "MoreInfoPanel", size, 0.8F, panel);
    panel->titleText->setText("MORE INFORMATION");
    // Leaves 10 units under the title and 20 at the bottom. In a body 800 high the text is 706
    // high and centred at -27, so it runs from 326 down to -380, with the body's edge at -400.
    const float height = frame.height - kTitleHeight - 30;
    panel->text = UiBuilder::label(frame.body, "Text", {frame.width - 60, height}, {0, frame.top - height / 2 - 10}, "", kFont, kText,
        TextAlignment::UpperLeft);
    panel->text->setWordWrap(true);
    auto* links = panel->text->node()->addComponent<engine::LinkClickHandler>();
    // An empty link is dropped here, so openLink is called with a non-empty one.
    links->onLinkClicked.connect([weak = panel->weakRef(panel)](const std::string& link) {
        if (auto* target = weak.get(); target != nullptr && !link.empty()) {
            target->openLink(link);
        }
    });
    page->moreInfoPanelTransform = frame.panelNode;
}

void buildPrizePool(engine::Node* view, LobbyperController* page, Vec2 size)
{
    TournamentPrizePoolPanelController* panel = nullptr;
    const Frame frame = makeFrame(view, "PrizePoolPanel", size, 0.8F, panel);
    panel->titleText->setText("PRIZE POOL");
    float y = frame.top - 20;
    // Addresses of the controller's fields, so that one loop can create the lines and store each
    // in its own field. The order of the array is the order on screen, from the top.
    engine::Text** lines[] = {&panel->firstPrizePoolLabel, &panel->secondPrizePoolLabel, &panel->thirdPrizePoolLabel,
        &panel->fourthPrizePoolLabel};
    int index = 0;
    for (engine::Text** line : lines) {
        *line = text(frame.body, "PrizePoolLine" + std::to_string(++index), {frame.width - 60, 34}, {0, y});
        y -= 36;
    }
    engine::Image* paid = UiBuilder::panel(frame.body, "PaidBox", {frame.width - 60, 40}, {0, y - 6}, Color::kWhite);
    panel->paidBox = paid->node();
    panel->paidBoxText = text(paid->node(), "PaidText", {frame.width - 80, 36}, {}, kFont, kBody, TextAlignment::MiddleCenter);
    y -= 40;
    // The rows sit at the bottom of the sheet: a shorter sheet of fewer lines still shows them.
    const float listHeight = 6 * kRowHeight;
    // This container and the multi-day one below take up the same rectangle, so just one of them
    // should be active at a time. The multi-day one is switched off at the end, which makes the
    // plain list the starting view.
    panel->normalContainer = UiBuilder::node(frame.body, "Normal", {frame.width - 40, listHeight}, {0, -frame.height / 2 + listHeight / 2 + 20});
    const std::vector<Column> columns{{0.2F, 0.4F}, {0.7F, 0.6F}};
    // The callback holds the controller by plain pointer. The list sits below the controller's own
    // node, and the callback relies on the controller living at least as long as the list.
    panel->rowList = makeList(panel->normalContainer, "Rows", {frame.width - 40, listHeight}, {}, columns,
        [panel](engine::Node* row, std::size_t at) { bindTexts(row, panel->rows[at]); });
    panel->multidayContainer = UiBuilder::node(frame.body, "MultiDay", {frame.width - 40, listHeight}, {0, -frame.height / 2 + listHeight / 2 + 20});
    panel->chipLeaderFlightPoolTransform = text(panel->multidayContainer, "ChipLeaderFlightPool", {frame.width - 60, 36}, {0, 60});
    panel->multiDay1RankText = text(panel->multidayContainer, "Day1Rank", {frame.width - 60, 36}, {0, 10});
    panel->multiDay1PrizeText = text(panel->multidayContainer, "Day1Prize", {frame.width - 60, 36}, {0, -40});
    panel->multidayContainer->setActive(false);
    page->prizePoolPanelTransform = frame.panelNode;
}

void buildAllPrizes(engine::Node* view, LobbyperController* page, Vec2 size)
{
    TournamentAllPrizesPanelController* panel = nullptr;
    const Frame frame = makeFrame(view, "AllPrizesPanel", size, 0.8F, panel);
    const float height = frame.height - kTitleHeight - 30;
    panel->prizesText = UiBuilder::label(frame.body, "Prizes", {frame.width - 60, height}, {0, frame.top - height / 2 - 10}, "", kFont,
        kText, TextAlignment::UpperLeft);
    panel->prizesText->setWordWrap(true);
    page->allPrizesPanelTransform = frame.panelNode;
}

void buildQualifiers(engine::Node* view, LobbyperController* page, Vec2 size)
{
    TournamentQualifiersPanelController* panel = nullptr;
    const Frame frame = makeFrame(view, "QualifiersPanel", size, 0.8F, panel);
    // Two lines a qualifier: its title and entrants, then its start, limit, buy-in and state.
    const std::vector<Column> columns{{0.4F, 0.8F}, {0.9F, 0.2F}, {0.2F, 0.4F}, {0.52F, 0.24F}, {0.74F, 0.2F}, {0.92F, 0.16F}};
    const float rowHeight = 2 * kRowHeight;
    const float listHeight = frame.height - kTitleHeight - 20;
    panel->rowList = makeList(
        frame.body, "Rows", {frame.width - 40, listHeight}, {0, frame.top - 10 - listHeight / 2}, columns,
        [panel](engine::Node* row, std::size_t at) {
            const engine::Json& record = panel->rows[at];
            bindTexts(row, {{PacketFields::textOf(record.member("title").member("text")), PacketFields::textOf(record.member("displayEnrolled")),
                                PacketFields::textOf(record.member("displayStartTime")), PacketFields::textOf(record.member("displayLimitType")),
                                TournamentQualifiersPanelController::buyInText(record), PacketFields::textOf(record.member("displayState"))},
                               {}, {}});
            // makeRow centres each cell vertically in the 80-unit row. The first two are moved to
            // +20 and the rest to -20, with a smaller size limit for the lower line. Positions are
            // assigned, not added to, so binding a row again does not move its cells further. The
            // count must follow the number of columns above.
            for (std::size_t index = 0; index < 6; ++index) {
                if (engine::Text* label = cell(row, index)) {
                    label->node()->transform().localPosition.y = index < 2 ? kRowHeight / 2 : -kRowHeight / 2;
                    label->setAutoSize(12, index < 2 ? kFont : 18);
                }
            }
        },
        [panel](std::size_t at) { panel->OnClickRow(at); }, rowHeight);
    page->qualifiersPanelTransform = frame.panelNode;
}

void buildRanking(engine::Node* view, LobbyperController* page, Vec2 size)
{
    TournamentRankingPanelController* panel = nullptr;
    const Frame frame = makeFrame(view, "RankingPanel", size, 0.85F, panel);
    const float width = frame.width - 40;
    const std::vector<Column> columns{{0.2F, 0.4F}, {0.47F, 0.14F}, {0.66F, 0.24F}, {0.89F, 0.22F}};
    headings(frame.body, width, frame.top - 16, columns, {&panel->playerLabel, &panel->rankLabel, &panel->chipsLabel, &panel->bountyLabel});
    // Bounty and flight take turns in the last column, so its heading begins hidden while the
    // other three show.
    panel->bountyLabel->node()->setActive(false);
    engine::Node* deal = UiBuilder::panel(frame.body, "DealMaking", {width, 30}, {0, frame.top - 48}, kRowLine)->node();
    text(deal, "Note", {width - 20, 28}, {}, 18, kAccent, TextAlignment::MiddleCenter);
    deal->setActive(false);
    panel->dealMaking = deal;
    engine::Button* toggle = UiBuilder::button(frame.body, "BountyToggleButton", {150, 40}, {-frame.width / 2 + 100, frame.height / 2 - kTitleHeight / 2},
        kRowLine, "Bounty / Flight", 18, kText);
    toggle->onClick.connect([weak = panel->weakRef(panel)] {
        if (auto* target = weak.get()) {
            target->onBountyToggleBtnClicked();
        }
    });
    panel->bountyToggleBtn = toggle->node();
    // The 90 units beyond the title cover the headings, the deal-making strip and a bottom gap. In
    // a body 850 high the top is 361: headings sit at 345, the strip at 313, and the list runs
    // from 295 to -401. The strip keeps its space even while hidden, so showing it does not move
    // the list.
    const float listHeight = frame.height - kTitleHeight - 90;
    panel->rowList = makeList(frame.body, "Rows", {width, listHeight}, {0, frame.top - 66 - listHeight / 2}, columns,
        [panel, width](engine::Node* row, std::size_t at) {
            const TournamentRankingPanelController::RankRow& rank = panel->rows[at];
            bindTexts(row, {{rank.player, rank.rank, rank.chips, rank.showsFlight ? rank.flight : rank.bounty}, rank.textColour, rank.background});
            if (engine::Text* rankText = cell(row, 1)) {
                // Shifts the rank sideways by an amount the controller worked out for this record.
                // The base position is computed afresh each time, so shifts do not pile up as rows
                // are bound again. The 0.47 repeats the second column's centre above, and the two
                // must be changed together.
                rankText->node()->transform().localPosition.x = width * (0.47F - 0.5F) + rank.rankShift;
            }
        });
    page->rankingTransform = frame.panelNode;
}

void buildStructure(engine::Node* view, LobbyperController* page, Vec2 size)
{
    TournamentStructurePanelController* panel = nullptr;
    const Frame frame = makeFrame(view, "StructurePanel", size, 0.9F, panel);
    const float width = frame.width - 40;
    // A running position that moves down as rows are added; the helpers below capture it by
    // reference. The order of the calls is therefore the order on screen, and inserting a line
    // pushes down what follows and shrinks both lists.
    float y = frame.top - 14;
    const auto line = [&](const char* name) {
        engine::Text* made = text(frame.body, name, {width, 28}, {0, y}, 20);
        y -= 30;
        return made;
    };
    panel->limitType = line("LimitType");
    panel->buyInBoxText = line("BuyIn");
    // Label and value share a parent node so that the controller can show or hide them together.
    // Their row keeps its height when hidden.
    panel->bountyPerPlayerTransform = UiBuilder::node(frame.body, "BountyPerPlayer", {width, 28}, {0, y});
    panel->bountyPerPlayerLabel = text(panel->bountyPerPlayerTransform, "Label", {width / 2, 28}, {-width / 4, 0}, 20, kHeading);
    panel->bountyPerPlayer = text(panel->bountyPerPlayerTransform, "Value", {width / 2, 28}, {width / 4, 0}, 20);
    // Drawn before the position moves on: with the buy-in line at 342 and this row at 312, the
    // divider lands at 327, halfway between them.
    panel->divideLine1 = UiBuilder::panel(frame.body, "DivideLine1", {width, 2}, {0, y + 15}, Color::kWhite)->node();
    y -= 30;
    // Adds a label and value side by side, returning the value and storing the label through the
    // reference.
    const auto pair = [&](const char* name, engine::Text*& label) {
        engine::Node* group = UiBuilder::node(frame.body, name, {width, 28}, {0, y});
        label = text(group, "Label", {width / 2, 28}, {-width / 4, 0}, 20, kHeading);
        y -= 30;
        return text(group, "Value", {width / 2, 28}, {width / 4, 0}, 20);
    };
    panel->currentEntrants = pair("CurrentEntrants", panel->currentEntrantsLabel);
    panel->minimumEntrants = pair("MinimumEntrants", panel->minimumEntrantsLabel);
    panel->startingChips = line("StartingChips");
    const std::vector<Column> levels{{0.12F, 0.24F}, {0.42F, 0.36F}, {0.7F, 0.2F}, {0.9F, 0.2F}};
    headings(frame.body, width, y, levels, {&panel->blindStructureHeaderLevel, &panel->blindStructureHeaderBlinds,
        &panel->blindStructureHeaderAnte, &panel->blindStructureHeaderMinutes});
    y -= 18;
    const float bottom = -frame.height / 2 + 10;
    // The levels list takes half of what is left, and the dropdown, headings and prizes share the
    // rest. With a body 900 high, y is 174 and bottom -440, so the levels get 307 units and run
    // down to -133.
    const float levelsHeight = (y - bottom) * 0.5F;
    panel->rowList = makeList(frame.body, "Levels", {width, levelsHeight}, {0, y - levelsHeight / 2}, levels,
        [panel](engine::Node* row, std::size_t at) { bindTexts(row, panel->levelRows[at]); });
    y -= levelsHeight + 6;
    panel->prizeStructureDropdown = UiBuilder::dropdown(frame.body, "PrizeStructureDropdown", {width, 36}, {0, y - 18}, Color::kWhite, 20, kBody);
    if (engine::Node* caption = panel->prizeStructureDropdown->node()->find("Label", engine::Lookup::IncludeInactive)) {
        panel->prizeStructureDropdownLabel = caption->getComponent<engine::Text>();
    }
    y -= 42;
    const std::vector<Column> prizes{{0.25F, 0.5F}, {0.75F, 0.5F}};
    headings(frame.body, width, y - 14, prizes, {&panel->prizeStructureHeaderPlace, &panel->prizeStructureHeaderAward});
    y -= 30;
    // The prizes take whatever height remains, so spacing changes above are absorbed here. In the
    // same 900-high body that is from -211 to -440, or 229 units.
    const float prizesHeight = y - bottom;
    panel->prizeRowList = makeList(frame.body, "Prizes", {width, prizesHeight}, {0, y - prizesHeight / 2}, prizes,
        [panel](engine::Node* row, std::size_t at) { bindTexts(row, panel->prizeRows[at]); });
    page->structurePanelTransform = frame.panelNode;
}

void buildTables(engine::Node* view, LobbyperController* page, Vec2 size)
{
    TournamentTablesAndPlayersPanelController* panel = nullptr;
    const Frame frame = makeFrame(view, "TablesAndPlayersPanel", size, 0.8F, panel);
    const float width = frame.width - 40;
    const std::vector<Column> columns{{0.1F, 0.2F}, {0.3F, 0.2F}, {0.55F, 0.3F}, {0.85F, 0.3F}};
    headings(frame.body, width, frame.top - 16, columns, {&panel->tblsLabel, &panel->plrsLabel, &panel->mostChipsLabel, &panel->leastChipsLabel});
    const float listHeight = frame.height - kTitleHeight - 60;
    panel->rowList = makeList(
        frame.body, "Rows", {width, listHeight}, {0, frame.top - 36 - listHeight / 2}, columns,
        [panel](engine::Node* row, std::size_t at) {
            const auto& table = panel->rows[at];
            bindTexts(row, {{std::to_string(table.tableNumber), table.players, table.mostChips, table.leastChips}, {}, {}});
        },
        [panel](std::size_t at) { panel->openTablePanel(at); });

    // The players of one table, over the list.
    engine::Image* innerDim = UiBuilder::panel(frame.body, "InnerDim", {frame.width, frame.height}, {}, Color(0, 0, 0, 0.5F));
    innerDim->node()->setActive(false);
    panel->innerDim = innerDim->node();
    // The players' controller sits on the body, not on the sheet it manages, so switching the
    // sheet off does not deactivate the controller itself.
    auto* players = frame.body->addComponent<TournamentPlayersPanelController>();
    players->innerDim = innerDim->node();
    players->page = page;
    const Vec2 subSize{frame.width - 40, frame.height - 80};
    engine::Node* sub = UiBuilder::panel(frame.body, "PlayersPanel", subSize, {0, -20}, kBody)->node();
    players->playersPanel = sub;
    players->playerListTitle = text(sub, "Title", {subSize.x * 0.6F, 50}, {-subSize.x * 0.15F, subSize.y / 2 - 30}, 22, kAccent);
    players->tableNumberText = text(sub, "TableNumber", {subSize.x * 0.3F, 50}, {subSize.x * 0.2F, subSize.y / 2 - 30}, 22, kAccent);
    engine::Button* close = UiBuilder::button(sub, "CloseButton", {50, 50}, {subSize.x / 2 - 34, subSize.y / 2 - 30}, Color::kWhite, "X", 24, kBody);
    close->onClick.connect([weak = players->weakRef(players)] {
        if (auto* target = weak.get()) {
            target->closePanel();
        }
    });
    const std::vector<Column> playerColumns{{0.3F, 0.6F}, {0.8F, 0.4F}};
    // These two headings, like the observe button's caption below, are stored in the outer panel
    // and not in the players' controller, although they belong to the inner sheet.
    headings(sub, subSize.x - 20, subSize.y / 2 - 66, playerColumns, {&panel->panelPlayerLabel, &panel->panelChipsLabel});
    // The 190 units left out hold the title and headings above and the observe button below. For a
    // sheet 720 high the list is 530, from 270 to -260, and the button starts at -285.
    const float playersHeight = subSize.y - 190;
    players->rowList = makeList(sub, "Rows", {subSize.x - 20, playersHeight}, {0, subSize.y / 2 - 90 - playersHeight / 2}, playerColumns,
        [players](engine::Node* row, std::size_t at) { bindTexts(row, players->rows[at]); });
    engine::Button* observe = UiBuilder::button(sub, "ObserveTableButton", {subSize.x - 40, 60}, {0, -subSize.y / 2 + 45},
        Color::fromBytes(0x52, 0x52, 0x52), "OBSERVE TABLE", 24, kText);
    if (engine::Node* caption = observe->node()->find("Text", engine::Lookup::IncludeInactive)) {
        panel->observeTableLabel = caption->getComponent<engine::Text>();
    }
    observe->onClick.connect([weak = players->weakRef(players)] {
        if (auto* target = weak.get()) {
            target->OnClickObserveTable();
        }
    });
    sub->setActive(false);
    // Two fields share this name: the outer panel's points to the players' controller, while that
    // controller's own points to the sheet node.
    panel->playersPanel = players;
    page->tablesAndPlayersPanelTransform = frame.panelNode;
}

} // namespace

// The page must not be null, and its spin button field has to be set beforehand if that button is
// to open the spin panel. Otherwise the panel is still built, but no click is connected to it.
void buildPanels(engine::Node* view, LobbyperController* page, Vec2 size)
{
    buildMoreInfo(view, page, size);
    SpinToGetInPanelController* spin = SpinToGetInBuilder::buildPanel(view, size);
    page->spinToGetInPanelTransform = spin->node();
    page->bindSpinPanel(spin);
    if (auto* spinButton = page->spinToGetInBtnTransform != nullptr ? page->spinToGetInBtnTransform->getComponent<engine::Button>() : nullptr) {
        spinButton->onClick.connect([weak = spin->weakRef(spin)] {
            if (SpinToGetInPanelController* panel = weak.get()) {
                panel->openPanel();
            }
        });
    }
    buildPrizePool(view, page, size);
    buildAllPrizes(view, page, size);
    buildQualifiers(view, page, size);
    buildRanking(view, page, size);
    buildStructure(view, page, size);
    buildTables(view, page, size);
}

// Panels that are null or carry no TournamentDetailPanel are skipped silently, so a call made
// before buildPanels has no effect. The spin panel's controller is looked up by its own type,
// outside the loop.
void setHeader(LobbyperController* page, engine::Component* owner, PanelHeaderDim* header)
{
    for (engine::Node* panel : {page->moreInfoPanelTransform, page->prizePoolPanelTransform, page->allPrizesPanelTransform,
             page->qualifiersPanelTransform, page->rankingTransform, page->structurePanelTransform, page->tablesAndPlayersPanelTransform}) {
        if (auto* sliding = panel != nullptr ? panel->getComponent<TournamentDetailPanel>() : nullptr) {
            sliding->setHeader(owner, header);
        }
    }
    if (auto* spin = page->spinToGetInPanelTransform != nullptr ? page->spinToGetInPanelTransform->getComponent<SpinToGetInPanelController>() : nullptr) {
        spin->setHeader(owner, header);
    }
}

} // namespace TournamentPanelsBuilder
