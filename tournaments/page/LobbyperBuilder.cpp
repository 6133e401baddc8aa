// Building the tournament page.
#include "tournaments/page/LobbyperBuilder.h"

#include "lobby/LobbyBuilderParts.h"
#include "lobby/LobbyLayout.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "tournaments/page/LobbyperController.h"

#include <string>

namespace LobbyperBuilder {

using engine::Color;
using engine::TextAlignment;
using engine::UiBuilder;
using engine::Vec2;
using lobby_build::bindTo;
using lobby_build::captionOf;

namespace {

// Shared by the two-column rows, the single lines and the state row, so every entry of the
// contents area has the same height.
constexpr float kRowHeight = 40;
constexpr float kFont = 24;
constexpr float kButtonHeight = 84;
constexpr float kPanelButtonHeight = 48;

const Color kRegister = Color::fromBytes(0xF2, 0xC1, 0x4E);
const Color kUnregister = Color::fromBytes(0xF2, 0xC1, 0x4E);
const Color kSeat = Color::fromBytes(0x2F, 0x55, 0xC8);

// The pieces of one row: hiding the group hides the caption and the value with it.
struct Row {
    engine::Node* group = nullptr;
    engine::Text* key = nullptr;
    engine::Text* value = nullptr;
};

// One row of a caption on the left and its value on the right.
Row makeRow(engine::Node* contents, const std::string& name, float width)
{
    Row row;
    row.group = UiBuilder::node(contents, name, {width, kRowHeight});
    // The caption takes 38 percent, then a gap of 10, and the value gets the rest. For a width of
    // 600 that is 228 and 362, centred at -186 and 119, so the caption ends at -72 and the value
    // starts at -62.
    const float keyWidth = width * 0.38F;
    const float valueWidth = width - keyWidth - 10;
    row.key = UiBuilder::label(row.group, "Key", {keyWidth, kRowHeight}, {-width / 2 + keyWidth / 2, 0}, "", kFont,
        lobby_build::kMuted, TextAlignment::MiddleLeft);
    row.value = UiBuilder::label(row.group, "Value", {valueWidth, kRowHeight}, {width / 2 - valueWidth / 2, 0}, "", kFont,
        lobby_build::kText, TextAlignment::MiddleLeft);
    // Lets a long value shrink to size 14 instead of running out of its column.
    row.value->setAutoSize(14, kFont);
    return row;
}

// A line across the whole width.
engine::Text* makeLine(engine::Node* contents, const std::string& name, float width, Color colour)
{
    // Placed at the origin because layoutRows stacks the contents afterwards.
    engine::Text* line = UiBuilder::label(contents, name, {width, kRowHeight}, {}, "", kFont, colour, TextAlignment::MiddleLeft);
    line->setAutoSize(14, kFont);
    return line;
}

// A button of the page; the skin repaints the register, unregister and re-enter ones in its button
// colour, so their captions are dark.
engine::Node* makeButton(engine::Node* parent, const char* name, Vec2 size, Vec2 at, Color colour, LobbyperController* page,
    void (LobbyperController::*operation)(), engine::Text** caption, Color captionColour = lobby_build::kDark)
{
    engine::Button* button = UiBuilder::button(parent, name, size, at, colour, "", 30, captionColour);
    bindTo(button, page, operation);
    *caption = captionOf(button);
    (*caption)->setFontStyle(engine::FontStyle::Bold);
    (*caption)->setAutoSize(16, 30);
    // Built hidden: updateButtonsStatus decides from the tournament's state which button appears.
    button->node()->setActive(false);
    return button->node();
}

} // namespace

// Creates the page's nodes under the view and stores them in the page's fields, which its other
// methods then read. Contents sit on top, the panel buttons below them and the action buttons at
// the bottom.
void buildPage(engine::Node* view, LobbyperController* page, Vec2 size)
{
    page->lobbyperRootTransform = view;
    // A view without a title leaves titleTransform as it was.
    if (engine::Node* title = view->find(lobby_layout::kViewTitle, engine::Lookup::IncludeInactive)) {
        page->titleTransform = title->getComponent<engine::Text>();
        page->titleTransform->setAutoSize(18, lobby_build::kTitleFont);
    }
    const float width = size.x - 60;
    const float top = size.y / 2 - 100;
    const float buttonsHeight = kButtonHeight * 2 + 40;
    const float panelsHeight = kPanelButtonHeight * 2 + 8;
    // The contents take what the other blocks leave. For a size of 800 by 1000 the buttons need
    // 208 and the panels 104, so 558 remain, from 400 down to -158, which is just where the panel
    // buttons begin. Changing one height moves the others.
    const float contentsHeight = size.y - 100 - buttonsHeight - panelsHeight - 30;
    engine::Node* contents = UiBuilder::node(view, "Contents", {width, contentsHeight}, {0, top - contentsHeight / 2});
    page->contentsTransform = contents;

    engine::Node* state = UiBuilder::node(contents, "State", {width, kRowHeight});
    page->startIconImgTransform = UiBuilder::panel(state, "StateIcon", {18, 18}, {-width / 2 + 9, 0}, lobby_build::kText)->node();
    page->startIconImgTransform->setActive(false);
    // Starts 30 from the left edge, which leaves 12 between the 18 wide icon and the text even
    // while the icon is hidden.
    page->statusValueTransform = UiBuilder::label(state, "Status", {width - 30, kRowHeight}, {15, 0}, "", 26,
        lobby_build::kAccent, TextAlignment::MiddleLeft);
    page->statusValueTransform->setFontStyle(engine::FontStyle::Bold);
    page->statusValueTransform->setAutoSize(14, 26);

    page->startValueTransform = makeLine(contents, "Start", width, lobby_build::kText);
    page->levelValueTransform = makeLine(contents, "Level", width, lobby_build::kText);
    page->NextLevelText = makeLine(contents, "NextLevel", width, lobby_build::kMuted);
    // layoutRows does not manage this line, so it has to start hidden or it would take up an empty
    // row.
    page->NextLevelText->node()->setActive(false);
    page->breakTimeValueTransform = makeLine(contents, "NextBreak", width, lobby_build::kMuted);

    // Fills the page's fields through references and returns the group. The result is kept only
    // for the optional rows, which the page shows and hides by their group.
    const auto pair = [&](const char* name, engine::Text*& key, engine::Text*& value) {
        const Row row = makeRow(contents, name, width);
        key = row.key;
        value = row.value;
        return row.group;
    };
    pair("GameNumber", page->gameNumberKeyTransform, page->gameNumberValueTransform);
    pair("Game", page->gameKeyTransform, page->gameValueTransform);
    pair("BuyIn", page->buyInKeyTransform, page->buyInValueTransform);
    pair("Entrants", page->entrantsKeyTransform, page->entrantsValueTransform);
    pair("Remaining", page->remainingKeyTransform, page->remainingValueTransform);
    page->reEntriesGroupTransform = pair("ReEntries", page->reEntriesKeyTransform, page->reEntriesValueTransform);
    pair("Speed", page->speedKeyTransform, page->speedValueTransform);
    page->rebuyGroupTransform = pair("Rebuys", page->rebuyKeyTransform, page->rebuyValueTransform);
    page->addonGroupTransform = pair("Addons", page->addonKeyTransform, page->addonValueTransform);
    page->bountyGroupTransform = pair("Bounty", page->bountyKeyTransform, page->bountyValueTransform);
    pair("PrizePool", page->prizePoolLabel, page->prizePoolAmount);
    page->promoFeeGroupTransform = pair("PromoFee", page->promoFeeKeyTransform, page->promoFeeValueTransform);
    pair("Finish", page->finishKeyTransform, page->finishValueTransform);
    pair("SmallestStack", page->smallestStackKeyTransform, page->smallestStackValueTransform);
    pair("AverageStack", page->averageStackKeyTransform, page->averageStackValueTransform);
    pair("LargestStack", page->largestStackKeyTransform, page->largestStackValueTransform);
    page->NextBreakText = makeLine(contents, "BreakLine", width, lobby_build::kMuted);
    page->NextBreakText->node()->setActive(false);
    // These rows are shown by the page's own decision and not by their text, so they begin
    // switched off.
    for (engine::Node* group : {page->reEntriesGroupTransform, page->rebuyGroupTransform, page->addonGroupTransform,
             page->bountyGroupTransform, page->promoFeeGroupTransform}) {
        group->setActive(false);
    }

    // The action buttons share one place: at most one of them shows for a state.
    engine::Node* buttons = UiBuilder::node(view, "Buttons", {width, buttonsHeight}, {0, -size.y / 2 + buttonsHeight / 2 + 20});
    const Vec2 buttonSize{width, kButtonHeight};
    // Upper place in the button area. With a height of 208 its centre is at 62, so it covers 20 to
    // 104 and leaves the lower part to the spin button.
    const Vec2 firstPlace{0, buttonsHeight / 2 - kButtonHeight / 2};
    // The cast selects the overload without arguments; the flow itself runs through the one taking
    // two flags.
    page->registerBtnTransform = makeButton(buttons, "RegisterButton", buttonSize, firstPlace, kRegister, page,
        static_cast<void (LobbyperController::*)()>(&LobbyperController::OnClickRegisterBtn), &page->registerBtnTextTransform);
    page->unRegisterBtnTransform = makeButton(buttons, "UnregisterButton", buttonSize, firstPlace, kUnregister, page,
        &LobbyperController::OnClickUnRegisterBtn, &page->unRegisterBtnTextTransform);
    // Button and background are the same node here, so a change made through one field also shows
    // through the other.
    page->unRegisterBtnBgTransform = page->unRegisterBtnTransform;
    page->reEnterBtnTransform = makeButton(buttons, "ReEnterButton", buttonSize, firstPlace, kRegister, page,
        &LobbyperController::OnClickReEnterBtn, &page->reEnterBtnTextTransform);
    page->reEnterBtnBgTransform = page->reEnterBtnTransform;
    page->takeMySeatBtnTransform = makeButton(buttons, "TakeMySeatButton", buttonSize, firstPlace, kSeat, page,
        &LobbyperController::OnClickTakeMySeatBtn, &page->takeMySeatBtnTextTransform, lobby_build::kText);
    // Has its own place at the bottom, since it can be visible together with the register or
    // re-enter button. With a height of 64 it covers -104 to -40 and stays clear of the upper
    // place.
    engine::Button* spin = UiBuilder::button(buttons, "SpinToGetInButton", {width, kButtonHeight - 20},
        {0, -buttonsHeight / 2 + (kButtonHeight - 20) / 2}, lobby_build::kRow, "", 24, lobby_build::kAccent);
    page->middleAreaSpinToGetInLabel = captionOf(spin);
    page->spinToGetInBtnTransform = spin->node();
    page->spinToGetInBtnTransform->setActive(false);

    // The information panels' buttons, two rows of three above the action buttons.
    engine::Node* panels = UiBuilder::node(view, "PanelButtons", {width, panelsHeight},
        {0, -size.y / 2 + buttonsHeight + 30 + panelsHeight / 2});
    page->panelButtonsTransform = panels;
    // One entry per panel button: node name, caption, the page method it calls and the field that
    // receives its caption text. The position in the list decides the cell, so reordering entries
    // moves buttons.
    const struct {
        const char* name;
        const char* caption;
        void (LobbyperController::*operation)();
        engine::Text** label;
    } entries[] = {
        {"PrizePool", "Prize pool", &LobbyperController::OnClickPrizePoolBtn, &page->middleAreaPrizePoolLabel},
        {"Structure", "Structure", &LobbyperController::OnClickStructureBtn, &page->middleAreaStructureLabel},
        {"MoreInfo", "More info", &LobbyperController::OnClickMoreInfoBtn, &page->middleAreaMoreInfoLabel},
        {"Ranking", "Ranking", &LobbyperController::OnClickRankingBtn, &page->rankingLabel},
        {"Tables", "Tables", &LobbyperController::OnClickTablesAndPlayersBtn, &page->tablesAndPlayersLabel},
        {"Qualifiers", "Qualifiers", &LobbyperController::OnClickQualifiersBtn, &page->qualifiersLabel},
    };
    // Three cells with two gaps of 10: a width of 740 gives cells of 240, centred at -250, 0 and
    // 250. The fifth entry, index 4, lands in the middle of the lower row.
    const float cellWidth = (width - 20) / 3;
    for (std::size_t index = 0; index < std::size(entries); ++index) {
        const float x = -width / 2 + cellWidth / 2 + static_cast<float>(index % 3) * (cellWidth + 10);
        const float y = index < 3 ? panelsHeight / 2 - kPanelButtonHeight / 2 : -panelsHeight / 2 + kPanelButtonHeight / 2;
        engine::Button* button = UiBuilder::button(panels, entries[index].name, {cellWidth, kPanelButtonHeight}, {x, y},
            lobby_build::kRow, entries[index].caption, 22, lobby_build::kText);
        bindTo(button, page, entries[index].operation);
        *entries[index].label = captionOf(button);
        (*entries[index].label)->setAutoSize(14, 22);
    }
    // Shown while the tournament has qualifiers still open.
    page->qualifierRowTransform = panels->find("Qualifiers", engine::Lookup::IncludeInactive);
    // The values are still empty at this point, so this first pass hides the rows that depend on
    // their text. It must run last, when the fields it reads have been filled.
    layoutRows(page);
}

} // namespace LobbyperBuilder

void LobbyperController::buildLayout(engine::Vec2 size)
{
    LobbyperBuilder::buildPage(node(), this, size);
}

namespace LobbyperBuilder {

// Brings the rows in line with the current texts. Run it again after values or optional rows
// change, since a row does not appear or move by itself.
void layoutRows(LobbyperController* page)
{
    if (page->contentsTransform == nullptr) {
        return;
    }
    // Rows and lines without a text take no room; the optional rows (re-entries, rebuys, add-ons,
    // bounty, promotion fee) and the next-level line show as the page decides.
    const auto showWhenSet = [](engine::Text* text, engine::Node* row) {
        // A text made only of spaces counts as empty and hides its row.
        if (text != nullptr && row != nullptr) {
            row->setActive(text->text().find_first_not_of(' ') != std::string::npos);
        }
    };
    for (engine::Text* value : {page->gameNumberValueTransform, page->gameValueTransform, page->buyInValueTransform,
             page->entrantsValueTransform, page->remainingValueTransform, page->speedValueTransform,
             page->prizePoolAmount, page->finishValueTransform, page->smallestStackValueTransform,
             page->averageStackValueTransform, page->largestStackValueTransform}) {
        // The value's parent is the row group, so the caption disappears together with an empty
        // value.
        showWhenSet(value, value != nullptr ? value->node()->parent() : nullptr);
    }
    for (engine::Text* line : {page->startValueTransform, page->levelValueTransform, page->breakTimeValueTransform}) {
        // A single line has no group, so its own node is switched.
        showWhenSet(line, line != nullptr ? line->node() : nullptr);
    }
    // Comes after the visibility changes, because the stacking has to work with the rows that are
    // shown now; it leaves 4 between them.
    UiBuilder::stackChildren(page->contentsTransform, 4);
}

} // namespace LobbyperBuilder
