// Building the cash-game view, its rows and the cash filter panel.
#include "lobby/CashGamesBuilder.h"

#include "lobby/BodyRowController.h"
#include "lobby/CashFilterController.h"
#include "lobby/CashGamesController.h"
#include "lobby/CashGamesLayout.h"
#include "lobby/CategoryButtonController.h"
#include "lobby/LobbyLayout.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiBuilder.h"

#include <array>
#include <functional>
#include <string>
#include <tuple>
#include <utility>

namespace layout = cash_layout;
using engine::Color;
using engine::TextAlignment;
using engine::UiBuilder;
using engine::Vec2;

namespace {

// One palette serves the list, its rows and the filter panel, so a change here shows in all of
// them. kField fills unchecked chips, toggle boxes, the search box and the dropdowns; kMark stands
// for "on" in chips and toggles and also colours the Apply button.
const Color kBackground = Color::fromBytes(0x10, 0x20, 0x1C);
const Color kRowColor = Color::fromBytes(0x27, 0x27, 0x27);
const Color kControl = Color::fromBytes(0x1D, 0x3A, 0x33);
const Color kAccent = Color::fromBytes(0xF2, 0xC1, 0x4E);
const Color kMuted = Color::fromBytes(0xA0, 0xB4, 0xAE);
const Color kField = Color::fromBytes(0xF4, 0xF4, 0xF4);
const Color kMark = Color::fromBytes(0x2E, 0x7D, 0x6B);
const Color kText = Color::kWhite;

// Sizes in layout units, measured from node centres. A section with n rows is n * kSectionRow
// high, and the row helpers of the filter panel divide it by the same constant, so both follow a
// change of it.
constexpr float kFilterBarHeight = 80;
constexpr float kChipWidth = 130;
constexpr float kChipHeight = 56;
constexpr float kSectionRow = 64;

// Runs an operation of a component on a button press; the component may be gone by then.
template <class T>
void bindTo(engine::Button* button, T* component, void (T::*operation)())
{
    // The handler stays connected to the button after the builder has returned, so it holds a weak
    // reference: a press after the component is destroyed finds null and does nothing, where a raw
    // pointer would dangle.
    button->onClick.connect([weak = component->weakRef(component), operation] {
        if (T* target = weak.get()) {
            (target->*operation)();
        }
    });
}

// Finds the label by the child name "Text", even when inactive, and gives null when there is none.
// `makeChip` and the headings use the result unchecked, so they depend on the button having that
// child even when built with an empty caption.
engine::Text* captionOf(engine::Button* button)
{
    engine::Node* text = button->node()->find("Text", engine::Lookup::IncludeInactive);
    return text != nullptr ? text->getComponent<engine::Text>() : nullptr;
}

// A stakes chip: its checked and unchecked looks under the caption.
engine::Node* makeChip(engine::Node* bar, std::string_view name, std::string_view key, float x, engine::Node* view)
{
    // The button's own image is clear; the visible face is one of the two equally sized panels
    // added below.
    engine::Button* button = UiBuilder::button(bar, std::string(name), {kChipWidth, kChipHeight}, {x, 0}, Color::kClear,
        {}, 22, Color::kBlack);
    engine::Node* chip = button->node();
    auto* controller = chip->addComponent<CategoryButtonController>();
    // The key uses the same words as the chip names of `CashGameRules::stakesChipOf`, while `name`
    // is only the node name and the first caption.
    controller->categoryType = std::string(key);
    controller->filterType = CategoryButtonFilterType::CashStakes;
    controller->gameView = view;
    controller->unCheckedIcon = UiBuilder::panel(chip, "Unchecked", {kChipWidth, kChipHeight}, {}, kField)->node();
    controller->checkedIcon = UiBuilder::panel(chip, "Checked", {kChipWidth, kChipHeight}, {}, kMark)->node();
    // A new chip starts unchecked: the light panel stays active and the marked one is off. Exactly
    // one of the two should be active at a time, since they cover the same area.
    controller->checkedIcon->setActive(false);
    // The caption is drawn over both looks.
    engine::Text* caption = captionOf(button);
    // The panels were added after the button's Text child, and later siblings are drawn on top.
    // Without this move they would hide the caption.
    caption->node()->setAsLastSibling();
    caption->setText(std::string(name));
    caption->setFontStyle(engine::FontStyle::Bold);
    controller->nameTxt = caption;
    bindTo(button, controller, &CategoryButtonController::OnClickButton);
    return chip;
}

} // namespace

// Builds the list's static parts under `view` and stores each in the controller added to that same
// node. Rows are not made here; the controller receives a function for them. The view's size must
// be set before the call, because the positions are computed from it once. Run this before
// `buildFilterPanel`, which looks up the filter button made here.
CashGamesController* CashGamesBuilder::buildListView(engine::Node* view)
{
    const Vec2 size = view->transform().size;
    if (engine::Node* caption = view->find(lobby_layout::kViewTitle, engine::Lookup::IncludeInactive)) {
        // The header names the list; the chips take the top of the view.
        caption->setActive(false);
    }
    auto* list = view->addComponent<CashGamesController>();

    // The bar's top edge meets the view's top edge. In a view 1000 high its centre is at 500 - 40
    // = 460, so it spans 420 to 500.
    engine::Node* filterBar = UiBuilder::panel(view, std::string(layout::kFilterBar), {size.x, kFilterBarHeight},
        {0, size.y / 2 - kFilterBarHeight / 2}, kBackground)->node();
    list->filterTransform = filterBar;
    engine::Node* stakesBar = UiBuilder::panel(filterBar, "StakesBar", {size.x, kFilterBarHeight}, {}, kBackground)->node();
    list->filterStakesTransform = stakesBar;
    // The order is a contract: `layout::kChipNames` must list its names in the same order, and the
    // assignments after the loop take index 0 as high and 3 as micro.
    const std::array<std::string_view, 4> keys = {"high", "medium", "low", "micro"};
    std::array<engine::Node*, 4> chips{};
    for (std::size_t index = 0; index < keys.size(); ++index) {
        // Chips run from the left edge with a margin of 20 and gaps of 12. In a view 1000 wide the
        // first is centred at -500 + 20 + 65 = -415, the next at -273 and the last at 11.
        const float x = -size.x / 2 + 20 + kChipWidth / 2 + static_cast<float>(index) * (kChipWidth + 12);
        chips[index] = makeChip(stakesBar, layout::kChipNames[index], keys[index], x, view);
    }
    list->stakesHighBtn = chips[0];
    list->stakesMediumBtn = chips[1];
    list->stakesLowBtn = chips[2];
    list->stakesMicroBtn = chips[3];
    // The lookup needs no null check, because `makeChip` adds this component to every chip it
    // returns.
    list->stakesHighText = chips[0]->getComponent<CategoryButtonController>()->nameTxt;
    list->stakesMediumText = chips[1]->getComponent<CategoryButtonController>()->nameTxt;
    list->stakesLowText = chips[2]->getComponent<CategoryButtonController>()->nameTxt;
    list->stakesMicroText = chips[3]->getComponent<CategoryButtonController>()->nameTxt;

    // The button is a child of the view, not of the filter bar, so hiding the bar leaves it
    // visible. It starts 190 from the right edge and the chips end 576 from the left, so a view
    // narrower than 766 makes them overlap.
    engine::Button* filterButton = UiBuilder::button(view, std::string(layout::kFilterButton), {170, kChipHeight},
        {size.x / 2 - 105, size.y / 2 - kFilterBarHeight / 2}, kControl, "Filters", 24, kText);
    list->headerFilterBtn = filterButton->node();
    list->filterBtnText = captionOf(filterButton);
    // A dot at the button's corner while the detail filter leaves tables out.
    list->filterActiveMark = UiBuilder::panel(filterButton->node(), "ActiveMark", {18, 18}, {170.0F / 2 - 14, kChipHeight / 2 - 12},
        kAccent)->node();
    // With raycasts off the dot takes no part in hit testing, so a press on that corner lands on
    // the button.
    list->filterActiveMark->getComponent<engine::Image>()->setRaycastTarget(false);
    list->filterActiveMark->setActive(false);

    // This strip spans 10 to 120 below the view's top and so covers much of the area of the filter
    // bar; that is why it starts inactive below.
    engine::Node* seat = UiBuilder::panel(view, std::string(layout::kTakeMySeatButton), {size.x - 40, 110},
        {0, size.y / 2 - 65}, Color::kWhite)->node();
    list->takeMySeatBtn = seat;
    list->takeMySeatBtnBorder = seat->getComponent<engine::Image>();
    // The inner panel is 8 smaller in both directions, which leaves a rim of 4 of the outer image
    // visible as the border. The label is added after it so that it is drawn on top.
    list->takeMySeatBtnBg = UiBuilder::panel(seat, "Background", {size.x - 48, 102}, {}, Color::kWhite);
    list->takeMySeatBtnTxt = UiBuilder::label(seat, "Text", {size.x - 60, 100}, {}, "Take my seat", 30, kText);
    list->takeMySeatBtnTxt->setFontStyle(engine::FontStyle::Bold);
    bindTo(seat->addComponent<engine::Button>(), list, &CashGamesController::OnClickTakeMySeatsForFleetor);
    seat->setActive(false);

    // The body gives up the top 160 of the view and moves down by half of that, so its bottom edge
    // stays on the view's. At a height of 1000 it is 840 high and spans -500 to 340.
    const Vec2 body{size.x, size.y - 160};
    engine::Node* tableBody = UiBuilder::panel(view, std::string(layout::kTableBody), body, {0, -80}, kBackground)->node();
    list->tableBodyTransform = tableBody;
    engine::Node* scrollArea = UiBuilder::panel(tableBody, "ScrollRect", body, {}, kBackground)->node();
    list->scrollRectTransform = scrollArea;
    auto* scroll = scrollArea->addComponent<engine::ScrollRect>();
    scroll->setHorizontal(false);
    // The scroll area is given its content by name, so this node name and the string passed to
    // `setContent` must stay equal. The width set here also decides the row width in `buildRow`.
    list->contents = UiBuilder::node(scrollArea, "Contents", body);
    scroll->setContent("Contents");
    // The lambda captures nothing, so the controller may keep it and call it for as long as it
    // lives.
    list->bodyRow = [](engine::Node* contents) { return buildRow(contents); };
    return list;
}

// Makes one unbound row: the controller gets its parts, the value texts are empty and the row's
// position is not set. The width is taken from `contents` at the time of the call, less 16:
// contents 1000 wide give a row of 984.
engine::Node* CashGamesBuilder::buildRow(engine::Node* contents)
{
    const float width = contents->transform().size.x - 16;
    engine::Node* row = UiBuilder::node(contents, std::string(layout::kRow), {width, layout::kRowHeight});
    auto* controller = row->addComponent<BodyRowController>();
    // The frame is 8 lower than the row, so rows stacked edge to edge show a gap of 8. It also
    // carries the press handler, and the row's other parts are its children.
    engine::Image* frame = UiBuilder::panel(row, "Frame", {width, layout::kRowHeight - 8}, {}, kRowColor);
    controller->btnFrame = frame;
    engine::Node* at = frame->node();
    bindTo(at->addComponent<engine::Button>(), controller, &BodyRowController::OnClickRow);

    const float left = -width / 2;
    // The three game pictures lie on the same spot, so only one may be active. Hold'em is left on
    // at the end of this function and the other two are switched off.
    controller->potImgForHoldem = UiBuilder::panel(at, "Holdem", {90, 90}, {left + 60, 0}, Color::kWhite, "Hold'em")->node();
    controller->potImgForOmaha = UiBuilder::panel(at, "Omaha", {90, 90}, {left + 60, 0}, Color::kWhite, "Omaha")->node();
    controller->potImgForStud = UiBuilder::panel(at, "Stud", {90, 90}, {left + 60, 0}, Color::kWhite, "Stud")->node();

    const float x0 = left + 120;
    // `x` is the left edge of the text, while nodes are placed by their centre, hence the added w
    // / 2. The stakes text, at x0 + 210 and 260 wide, is therefore centred at x0 + 340.
    const auto text = [&](const char* name, float x, float y, float w, float font, Color color) {
        return UiBuilder::label(at, name, {w, 40}, {x + w / 2, y}, {}, font, color, TextAlignment::MiddleLeft);
    };
    controller->title = text("Title", x0, 42, width - 300, 26, kText);
    controller->limitType = text("LimitType", x0, 0, 200, 20, kMuted);
    controller->stakes = text("Stakes", x0 + 210, 0, 260, 24, kAccent);
    // Each figure follows its caption; the language tables name them.
    controller->playersLabel = text("PlayersLabel", x0, -44, 80, 18, kMuted);
    controller->playersLabel->setText("Players");
    controller->players = text("Players", x0 + 82, -44, 64, 22, kText);
    controller->plflLabel = text("PlayersPerFlopLabel", x0 + 150, -44, 50, 18, kMuted);
    controller->plflLabel->setText("Flop");
    controller->plfl = text("PlayersPerFlop", x0 + 202, -44, 64, 22, kText);
    controller->hrLabel = text("HandsPerHourLabel", x0 + 270, -44, 80, 18, kMuted);
    controller->hrLabel->setText("Hands/h");
    controller->hr = text("HandsPerHour", x0 + 352, -44, 54, 22, kText);
    controller->avgPotLabel = text("AvgPotLabel", x0 + 410, -44, 75, 18, kMuted);
    controller->avgPotLabel->setText("Av. pot");
    controller->avgPot = text("AvgPot", x0 + 487, -44, 120, 22, kText);

    const float right = width / 2;
    controller->waitIcon = UiBuilder::panel(at, "WaitIcon", {40, 36}, {right - 130, 0}, Color::kWhite, "Wait")->node();
    controller->wait = UiBuilder::label(at, "Wait", {80, 36}, {right - 60, 0}, {}, 22, kAccent, TextAlignment::MiddleLeft);
    controller->aofIcon = UiBuilder::panel(at, "AofIcon", {56, 36}, {right - 40, 42}, Color::kWhite, "AoF")->node();
    controller->bombPotIcon = UiBuilder::panel(at, "BombPotIcon", {56, 36}, {right - 104, 42}, Color::kWhite, "Bomb")->node();
    controller->reshuffleIcon = UiBuilder::panel(at, "ReshuffleIcon", {56, 36}, {right - 168, 42}, Color::kWhite, "Shuffle")->node();
    // Optional marks start hidden, so whoever binds the row must switch on those it needs. The
    // `wait` text is not in the list: it stays active and shows nothing while empty.
    for (engine::Node* hidden : {controller->waitIcon, controller->aofIcon, controller->bombPotIcon, controller->reshuffleIcon,
             controller->potImgForOmaha, controller->potImgForStud}) {
        hidden->setActive(false);
    }
    return row;
}

// Builds the closed panel and its dim layer under the lobby and wires them to the controller on
// the panel node. `cashGamesView` must already hold the filter button; if it is not found, the
// panel is still built but no button is connected to open it.
CashFilterController* CashGamesBuilder::buildFilterPanel(engine::Node* lobby, Vec2 screen, engine::Node* cashGamesView)
{
    // The dim layer is created before the anchor so that the panel is drawn above it.
    engine::Image* dim = UiBuilder::panel(lobby, std::string(layout::kFilterDim), screen, {}, Color(0, 0, 0, 0.6F));
    // The anchor has no width and sits on the right screen edge. The panel's centre is half its
    // width further right, so it starts wholly off screen: on a screen 1000 wide it is 850 wide
    // and spans 500 to 1350. A shift of 850 to the left brings it fully into view.
    engine::Node* anchor = UiBuilder::node(lobby, std::string(layout::kFilterAnchor), {0, screen.y}, {screen.x / 2, 0});
    const float width = screen.x * 0.85F;
    const float height = screen.y;
    engine::Node* panel
        = UiBuilder::panel(anchor, std::string(lobby_layout::kCashFilter), {width, height}, {width / 2, 0}, kBackground)->node();
    // Closed until the filter button opens it; its controller wakes then, with every part in place.
    panel->setActive(false);
    dim->node()->setActive(false);
    // The component must be added after the panel is deactivated. On an active node it could wake
    // before the members assigned below are set.
    auto* filter = panel->addComponent<CashFilterController>();
    filter->dim = dim->node();
    filter->cashGameView = cashGamesView;
    bindTo(dim->node()->addComponent<engine::Button>(), filter, &CashFilterController::OnClickDim);

    // The header: reset, title, close.
    engine::Node* header = UiBuilder::panel(panel, "FilterHeader", {width, 110}, {0, height / 2 - 55}, kBackground)->node();
    filter->filterHeader = header;
    filter->filterHeaderLabel = UiBuilder::label(header, "Title", {width - 340, 70}, {}, "Filters", 34, kAccent);
    filter->filterHeaderLabel->setFontStyle(engine::FontStyle::Bold);
    engine::Button* reset = UiBuilder::button(header, "ResetButton", {140, 60}, {-width / 2 + 90, 0}, kControl, "Reset", 24, kText);
    filter->resetButton = reset->node();
    filter->filterHeaderResetText = captionOf(reset);
    bindTo(reset, filter, &CashFilterController::OnClickResetButton);
    engine::Button* close = UiBuilder::button(header, "CloseButton", {80, 80}, {width / 2 - 60, 0}, Color::kWhite, "x", 34, Color::kBlack);
    filter->filterHeaderCloseBtn = close->node();
    bindTo(close, filter, &CashFilterController::closeCashFilter);

    engine::Button* apply = UiBuilder::button(panel, std::string(layout::kFilterApplyButton), {width - 40, 90},
        {0, -height / 2 + 60}, kMark, "Apply", 30, kText);
    filter->filterApplyBtn = apply->node();
    filter->filterApplyBtnText = captionOf(apply);
    bindTo(apply, filter, &CashFilterController::OnClickFilterButton);

    // The body fills what the header (110) and the bottom strip of the Apply button (120) leave.
    // `bodyY` is the midpoint of its two edges: at height 1000 they are 390 and -380, so the body
    // is 770 high and centred at 5.
    const Vec2 bodySize{width, height - 230};
    const float bodyY = (height / 2 - 110 + (-height / 2 + 120)) / 2;
    filter->menuBody = UiBuilder::node(panel, "MenuBody", bodySize, {0, bodyY});
    engine::Node* scrollArea = UiBuilder::panel(filter->menuBody, "ScrollRect", bodySize, {}, kBackground)->node();
    filter->scrollRect = scrollArea;
    auto* scroll = scrollArea->addComponent<engine::ScrollRect>();
    scroll->setHorizontal(false);
    engine::Node* contents = UiBuilder::panel(scrollArea, "Contents", bodySize, {}, kBackground)->node();
    filter->contentsContainer = contents;
    scroll->setContent("Contents");

    const float inner = width - 40;
    // `rows` must cover the highest row index placed in the section plus one, since `toggleRow`
    // counts down from the top edge that this height gives.
    const auto section = [&](const char* name, float rows) {
        return UiBuilder::node(contents, name, {inner, rows * kSectionRow});
    };
    // A section's heading; a press shows or hides the section's content.
    const auto heading = [&](const char* name, engine::Node* const* content, void (CashFilterController::*expand)(bool)) {
        // `content` is the address of the controller's member, not the section itself, because
        // each heading is created before its section. The member is read only on a press, when it
        // has been filled.
        engine::Button* button = UiBuilder::button(contents, name, {inner, kSectionRow - 6}, {}, kControl, {}, 26, kAccent);
        engine::Text* caption = captionOf(button);
        caption->setAlignment(TextAlignment::MiddleLeft);
        caption->setFontStyle(engine::FontStyle::Bold);
        button->onClick.connect([weak = filter->weakRef(filter), content, expand] {
            // The test of `target` must come first: `content` points into the controller, so once
            // that is gone `*content` may not be read. The section's current state is inverted, so
            // an open section leads to expand(false).
            if (CashFilterController* target = weak.get(); target != nullptr && *content != nullptr) {
                (target->*expand)(!(*content)->activeSelf());
            }
        });
        return caption;
    };
    // A toggle and its caption on one row of a section.
    const auto toggleRow = [&](engine::Node* parent, const char* name, int row, engine::Text** caption) {
        // Row 0 is the top one. In a section of 6 rows, 384 high, row 0 is centred at 192 - 32 =
        // 160 and row 5 at 160 - 320 = -160.
        const float y = parent->transform().size.y / 2 - kSectionRow / 2 - static_cast<float>(row) * kSectionRow;
        engine::Toggle* toggle = UiBuilder::toggle(parent, name, 44, {-inner / 2 + 30, y}, kField, kMark);
        *caption = UiBuilder::label(parent, std::string(name) + "Text", {inner - 140, 44}, {-inner / 2 + 70 + (inner - 140) / 2, y},
            name, 24, kText, TextAlignment::MiddleLeft);
        return toggle;
    };

    // This section has no heading button, so unlike the others it cannot be folded by a press.
    // Label and input sit half a row above and below its centre.
    engine::Node* tableName = section("TableName", 2);
    filter->tableNameText = UiBuilder::label(tableName, "TableNameText", {inner, 50}, {0, kSectionRow / 2}, "Table name", 26,
        kAccent, TextAlignment::MiddleLeft);
    filter->searchTitle = UiBuilder::input(tableName, "SearchTitle", {inner, 56}, {0, -kSectionRow / 2}, kField,
        engine::ContentType::Standard, "Search for a table", 24);
    filter->searchTitlePlaceholder
        = filter->searchTitle->node()->find("Placeholder", engine::Lookup::IncludeInactive)->getComponent<engine::Text>();

    filter->formatText = heading("FormatHeading", &filter->contentFormat, &CashFilterController::setExpandCashFormat);
    filter->contentFormat = section("ContentFormat", 6);
    engine::Node* format = filter->contentFormat;
    filter->searchFormat_7DayNoRathole = toggleRow(format, "SevenDayNoRathole", 0, &filter->format7DayNoRatholeText);
    filter->searchFormat_AllinorFold = toggleRow(format, "AllinorFold", 1, &filter->formatAllinorFoldText);
    filter->searchFormat_BombPot = toggleRow(format, "BombPot", 2, &filter->formatBombPotText);
    filter->searchFormat_Cap = toggleRow(format, "Cap", 3, &filter->formatCapText);
    filter->searchFormat_Short = toggleRow(format, "Short", 4, &filter->formatShortText);
    filter->searchFormat_Standard = toggleRow(format, "Standard", 5, &filter->formatStandardText);
    // The marks of the formats a table title shows.
    const auto typeBox = [&](const char* name, int row) {
        // The same formula as in `toggleRow` keeps each mark level with its toggle, so the row
        // numbers passed below must match those of Cap, Short and Standard above.
        const float y = format->transform().size.y / 2 - kSectionRow / 2 - static_cast<float>(row) * kSectionRow;
        return UiBuilder::panel(format, name, {24, 24}, {inner / 2 - 30, y}, Color::fromBytes(0xFF, 0x00, 0x00));
    };
    filter->typeBoxCap = typeBox("TypeBoxCap", 3);
    filter->typeBoxShort = typeBox("TypeBoxShort", 4);
    filter->typeBoxStandard = typeBox("TypeBoxStandard", 5);

    filter->stakesText = heading("StakesHeading", &filter->contentStakes, &CashFilterController::setExpandStakes);
    filter->contentStakes = section("ContentStakes", 2);
    // Builds one stakes bound: toggle, caption, dropdown and step buttons on one row. It reads
    // `contentStakes`, so that section must be assigned before the first call.
    const auto bound = [&](const char* name, int row, engine::Text** caption) {
        engine::Node* stakes = filter->contentStakes;
        engine::Toggle* check = toggleRow(stakes, name, row, caption);
        (*caption)->node()->transform().size.x = 120;
        (*caption)->node()->transform().localPosition.x = -inner / 2 + 130;
        const float y = check->node()->transform().localPosition.y;
        // The width leaves room for the caption on the left and a step button on both sides. With
        // inner at 800 the box is 470 wide and spans -130 to 340; the buttons are centred at -160
        // and 372.
        const float boxWidth = inner - 330;
        engine::Dropdown* dropdown = UiBuilder::dropdown(stakes, std::string(name) + "Dropdown", {boxWidth, 52},
            {inner / 2 - 60 - boxWidth / 2, y}, kField, 24, Color::kBlack);
        // Beside the box, two buttons step through the entries one at a time.
        const auto step = [&](const char* stepName, float x, int delta) {
            engine::Button* button = UiBuilder::button(stakes, std::string(name) + stepName, {48, 52}, {x, y}, kControl,
                delta < 0 ? "<" : ">", 26, kText);
            // The handler outlives both lambdas, so it copies `delta` and holds the dropdown
            // weakly. The step is taken from the value at the time of the press, so it also
            // follows a choice made in the dropdown itself.
            button->onClick.connect([weak = dropdown->weakRef(dropdown), delta] {
                if (engine::Dropdown* target = weak.get()) {
                    target->setValue(target->value() + delta);
                }
            });
        };
        step("Down", inner / 2 - 60 - boxWidth - 30, -1);
        step("Up", inner / 2 - 28, 1);
        return std::pair{check, dropdown};
    };
    // The pair's order, toggle then dropdown, must match the order in std::tie.
    std::tie(filter->searchStakes_MinChecked, filter->searchStakes_Min) = bound("StakesMin", 0, &filter->stakesMinText);
    std::tie(filter->searchStakes_MaxChecked, filter->searchStakes_Max) = bound("StakesMax", 1, &filter->stakesMaxText);

    filter->hideTablesText = heading("HideTablesHeading", &filter->contentHideTables, &CashFilterController::setExpandHideTables);
    filter->contentHideTables = section("ContentHideTables", 2);
    filter->searchHideTables_FullTables = toggleRow(filter->contentHideTables, "FullTables", 0, &filter->hideTablesFullTablesText);
    filter->searchHideTables_EmptyTables = toggleRow(filter->contentHideTables, "EmptyTables", 1, &filter->hideTablesEmptyTablesText);

    filter->playersPerTableText
        = heading("PlayersPerTableHeading", &filter->contentPlayersPerTable, &CashFilterController::setExpandCashPlayersPerTable);
    filter->contentPlayersPerTable = section("ContentPlayersPerTable", 5);
    engine::Node* seats = filter->contentPlayersPerTable;
    filter->searchPlayersPerTable_HeadsUp = toggleRow(seats, "HeadsUp", 0, &filter->playersPerTableHeadsUpText);
    filter->searchPlayersPerTable_4Max = toggleRow(seats, "FourMax", 1, &filter->playersPerTable4MaxText);
    filter->searchPlayersPerTable_6Max = toggleRow(seats, "SixMax", 2, &filter->playersPerTable6MaxText);
    filter->searchPlayersPerTable_8Max = toggleRow(seats, "EightMax", 3, &filter->playersPerTable8MaxText);
    filter->searchPlayersPerTable_9Max = toggleRow(seats, "NineMax", 4, &filter->playersPerTable9MaxText);

    filter->anteText = heading("AnteHeading", &filter->contentAnte, &CashFilterController::setExpandCashAnte);
    // `heading` returns only the caption, so the heading's own node is reached through the
    // caption's parent.
    engine::Node* anteHeading = filter->anteText->node()->parent();
    filter->anteRect = anteHeading;
    filter->anteTopLine = UiBuilder::panel(anteHeading, "TopLine", {inner, 2}, {0, kSectionRow / 2 - 4}, kMuted)->node();
    // This is a plain label with no handler connected here; folding is done by the heading's
    // button.
    filter->anteCloseButton = UiBuilder::label(anteHeading, "CloseButton", {40, 40}, {inner / 2 - 30, 0}, "v", 24, kAccent)->node();
    filter->contentAnte = section("ContentAnte", 3);
    filter->anteToggle_show = toggleRow(filter->contentAnte, "AnteShow", 0, &filter->anteShowText);
    filter->anteToggle_hide = toggleRow(filter->contentAnte, "AnteHide", 1, &filter->anteHideText);
    filter->anteToggle_only = toggleRow(filter->contentAnte, "AnteOnly", 2, &filter->anteOnlyText);
    const std::array<std::pair<engine::Toggle*, const char*>, 3> anteCases
        = {{{filter->anteToggle_show, "show"}, {filter->anteToggle_hide, "hide"}, {filter->anteToggle_only, "only"}}};
    for (const auto& [toggle, anteCase] : anteCases) {
        // The new state is ignored, so the controller is told of a toggle going off as well as on.
        // `anteCase` is copied by an init capture, as C++17 lambdas cannot capture a structured
        // binding directly; the pointer stays valid because it refers to a string literal.
        toggle->onValueChanged.connect([weak = filter->weakRef(filter), anteCase = anteCase](bool) {
            if (CashFilterController* target = weak.get()) {
                target->onAnteToggleChanged(anteCase);
            }
        });
    }

    // The cash list's filter button opens the panel.
    if (engine::Node* button = cashGamesView->find(layout::kFilterButton, engine::Lookup::IncludeInactive)) {
        bindTo(button->getComponent<engine::Button>(), filter, &CashFilterController::openCashFilter);
    }
    return filter;
}
