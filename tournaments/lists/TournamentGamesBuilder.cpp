// Building the tournament list view and its rows.
#include "tournaments/lists/TournamentGamesBuilder.h"

#include "core/Format.h"
#include "lobby/CategoryButtonController.h"
#include "lobby/LobbyBuilderParts.h"
#include "lobby/LobbyLayout.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "tournaments/lists/TournamentBodyRowController.h"
#include "tournaments/lists/TournamentGamesController.h"
#include "tournaments/lists/TournamentGamesLayout.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace layout = tournament_layout;
using engine::Color;
using engine::TextAlignment;
using engine::UiBuilder;
using engine::Vec2;
using lobby_build::bindTo;
using lobby_build::captionOf;

namespace {

// Assembles the node tree of the tournament list view and of its rows, and wires both to their
// controllers. buildListView puts a filter bar at the top of the view and a vertical scroll area
// below it, and stores the nodes the list controller works with in its fields. The chip strips
// come from makeStrip, which calls makeChip for each chip. No row is built along with the view:
// the controller receives a function that calls buildRow on a contents node. Positions are
// measured from the centre of the parent, which is why halves of sizes appear throughout.
const Color kBackground = Color::fromBytes(0x10, 0x20, 0x1C);
const Color kControl = Color::fromBytes(0x1D, 0x3A, 0x33);
const Color kField = Color::fromBytes(0xF4, 0xF4, 0xF4);
const Color kMark = Color::fromBytes(0x2E, 0x7D, 0x6B);
const Color kRowColor = Color::fromBytes(0xF4, 0xF4, 0xF4);
const Color kRowText = Color::fromBytes(0x22, 0x2B, 0x28);
const Color kRowMuted = Color::fromBytes(0x6B, 0x77, 0x73);
const Color kRowAccent = Color::fromBytes(0x1C, 0x6B, 0x4F);
const Color kText = Color::kWhite;

// The bar reaches from -85 to 85. Strips 64 high, centred at 40 and -42, cover 8 to 72 and -74 to
// -10, so both rows fit with 18 between them; a change to one of these values has to keep that.
constexpr float kFilterBarHeight = 170;
constexpr float kStripHeight = 64;
// The side column covers x from -392 to -202 and the strips from -183 to 389, which leaves 19
// between them.
constexpr float kStripWidth = 572;
constexpr float kStripX = 103;
constexpr float kSideX = -297;
constexpr float kSideWidth = 190;
constexpr float kFirstRowY = 40;
constexpr float kSecondRowY = -42;

// A chip: its checked and unchecked looks under the caption.
engine::Node* makeChip(engine::Node* contents, std::string_view name, std::string_view key, float width,
    CategoryButtonFilterType type, engine::Node* view)
{
    // The button itself is clear, because the two panels added below draw its look.
    engine::Button* button
        = UiBuilder::button(contents, std::string(name), {width, kStripHeight - 8}, {}, Color::kClear, {}, 16, Color::kBlack);
    engine::Node* chip = button->node();
    auto* controller = chip->addComponent<CategoryButtonController>();
    controller->categoryType = std::string(key);
    controller->filterType = type;
    controller->gameView = view;
    controller->unCheckedIcon = UiBuilder::panel(chip, "Unchecked", {width, kStripHeight - 8}, {}, kField)->node();
    controller->checkedIcon = UiBuilder::panel(chip, "Checked", {width, kStripHeight - 8}, {}, kMark)->node();
    controller->checkedIcon->setActive(false);
    engine::Text* caption = captionOf(button);
    // The panels were added after the caption and would cover it; as the last sibling it is drawn
    // on top.
    caption->node()->setAsLastSibling();
    // Only the shown text is upper-cased: a chip named "Freeroll" reads "FREEROLL", while its node
    // name and category key keep their spelling.
    caption->setText(Format::ToUpperAscii(std::string(name)));
    caption->setFontStyle(engine::FontStyle::Bold);
    // The drawn font may be wider than the metric the chip is sized by.
    caption->setAutoSize(12, 16);
    controller->nameTxt = caption;
    bindTo(button, controller, &CategoryButtonController::OnClickButton);
    return chip;
}

// A horizontally scrolled strip of chips; the list spreads them over its content.
struct Strip {
    engine::Node* strip = nullptr;
    engine::Node* contents = nullptr;
    // In the order of the pairs given to makeStrip; buildListView picks chips by that index.
    std::vector<engine::Node*> chips;
};

Strip makeStrip(engine::Node* bar, const char* name, float y, float chipWidth,
    const std::vector<std::pair<std::string_view, std::string_view>>& chips, CategoryButtonFilterType type,
    engine::Node* view)
{
    Strip made;
    made.strip = UiBuilder::panel(bar, name, {kStripWidth, kStripHeight}, {kStripX, y}, kBackground)->node();
    auto* scroll = made.strip->addComponent<engine::ScrollRect>();
    scroll->setVertical(false);
    // Each chip takes its width plus a gap of 10. Five chips of 150 make 800, more than the
    // strip's 572, so the strip has something to scroll.
    const float width = (chipWidth + 10) * static_cast<float>(chips.size());
    // The offset lines up the left edges so the first chip shows at rest: for a width of 800 the
    // centre is at 400 - 286 = 114, and the left edge at 114 - 400 = -286, the strip's own.
    made.contents = UiBuilder::node(made.strip, "Contents", {width, kStripHeight}, {width / 2 - kStripWidth / 2, 0});
    // This name has to match the node made just above.
    scroll->setContent("Contents");
    scroll->setContentSize(made.contents->transform().size);
    // Centre of the first chip. For five chips of 150 it is -400 + 80 = -320, and steps of 160
    // then give -160, 0, 160 and 320.
    float x = -width / 2 + (chipWidth + 10) / 2;
    for (const auto& [chipName, key] : chips) {
        engine::Node* chip = makeChip(made.contents, chipName, key, chipWidth, type, view);
        // makeChip leaves each chip at the centre of the contents, so it gets its place here.
        chip->transform().localPosition.x = x;
        x += chipWidth + 10;
        made.chips.push_back(chip);
    }
    return made;
}

engine::Text* nameTextOf(engine::Node* chip)
{
    // Only for nodes from makeChip, which have the controller and its caption set; the component
    // is used without a check.
    return chip->getComponent<CategoryButtonController>()->nameTxt;
}

} // namespace

TournamentGamesController* TournamentGamesBuilder::buildListView(engine::Node* view)
{
    // Every position below is derived from this one reading, so the view must have its size before
    // the call.
    const Vec2 size = view->transform().size;
    if (engine::Node* caption = view->find(lobby_layout::kViewTitle, engine::Lookup::IncludeInactive)) {
        // The header names the list; the chips take the top of the view.
        caption->setActive(false);
    }
    auto* list = view->addComponent<TournamentGamesController>();

    // Puts the bar's top edge on the view's: in a view 1000 high the centre is at 500 - 85 = 415
    // and the bar covers 330 to 500.
    engine::Node* bar = UiBuilder::panel(view, std::string(layout::kFilterBar), {size.x, kFilterBarHeight},
        {0, size.y / 2 - kFilterBarHeight / 2}, kBackground)->node();
    list->filterTransform = bar;

    // The play-now switch: its on and off looks under its caption.
    engine::Button* playNow = UiBuilder::button(bar, "PlayNow", {kSideWidth, kStripHeight - 8}, {kSideX, kFirstRowY},
        Color::kClear, "Play now", 20, kText);
    list->playNow = playNow->node();
    list->playNowOff = UiBuilder::panel(list->playNow, "Off", {kSideWidth, kStripHeight - 8}, {}, kControl)->node();
    list->playNowOn = UiBuilder::panel(list->playNow, "On", {kSideWidth, kStripHeight - 8}, {}, Color::fromBytes(0xC8, 0, 0))->node();
    // Both looks occupy the same place, so one must be hidden; the switch starts off.
    list->playNowOn->setActive(false);
    list->playNowText = captionOf(playNow);
    list->playNowText->node()->setAsLastSibling();
    list->playNowText->setFontStyle(engine::FontStyle::Bold);
    bindTo(playNow, list, &TournamentGamesController::OnCLickPlayNowBtn);

    // The first text of a pair names and captions the chip, the second is the category key its
    // controller carries. The assignments below go by position, so a pair that is moved or
    // inserted shifts the indices of the buttons and of the texts.
    const Strip stakes = makeStrip(bar, "StakesBar", kFirstRowY, 150,
        {{layout::kStakesChipNames[0], "high"}, {layout::kStakesChipNames[1], "medium"}, {layout::kStakesChipNames[2], "low"},
            {layout::kStakesChipNames[3], "micro"}, {layout::kStakesChipNames[4], "freeroll"}},
        CategoryButtonFilterType::TournamentStakes, view);
    list->filterStakesTransform = stakes.strip;
    list->stakesFilterContents = stakes.contents;
    list->stakesHighBtn = stakes.chips[0];
    list->stakesMediumBtn = stakes.chips[1];
    list->stakesLowBtn = stakes.chips[2];
    list->stakesMicroBtn = stakes.chips[3];
    list->stakesFreeRollBtn = stakes.chips[4];
    list->stakesHighText = nameTextOf(stakes.chips[0]);
    list->stakesMediumText = nameTextOf(stakes.chips[1]);
    list->stakesLowText = nameTextOf(stakes.chips[2]);
    list->stakesMicroText = nameTextOf(stakes.chips[3]);
    list->stakesFreeRollText = nameTextOf(stakes.chips[4]);

    // Chips are 200 wide here, which makes the contents 5 * 210 = 1050 wide. The indices below
    // follow the order of these pairs as well.
    const Strip states = makeStrip(bar, "StateBar", kSecondRowY, 200,
        {{layout::kStateChipNames[0], "Late Reg"}, {layout::kStateChipNames[1], "Registering"},
            {layout::kStateChipNames[2], "Announced"}, {layout::kStateChipNames[3], "Running"},
            {layout::kStateChipNames[4], "Finished"}},
        CategoryButtonFilterType::TournamentState, view);
    list->filterStateTransform = states.strip;
    list->stateFilterContents = states.contents;
    list->lateRegisteringStateButton = states.chips[0];
    list->registeringStateButton = states.chips[1];
    list->announcedStateButton = states.chips[2];
    list->runningStateButton = states.chips[3];
    list->finishedStateButton = states.chips[4];
    list->lateRegisteringStateText = nameTextOf(states.chips[0]);
    list->registeringStateText = nameTextOf(states.chips[1]);
    list->announcedStateText = nameTextOf(states.chips[2]);
    list->runningStateText = nameTextOf(states.chips[3]);
    list->finishedStateText = nameTextOf(states.chips[4]);

    // The display chips keep their document; the lobby's categories choose what the list shows,
    // so the strip is not on screen.
    const Strip display = makeStrip(bar, "DisplayBar", kSecondRowY, 150,
        {{"All", "all"}, {"Guaranteed", "guaranteed"}, {"Satellite", "satellite"}, {"Special", "special"},
            {"Freeroll", "freeroll"}, {"Steps", "tnqk"}, {"Private", "private"}},
        CategoryButtonFilterType::TournamentDisplay, view);
    // This strip sits exactly where the state strip does and would cover it if it were active. Its
    // nodes still exist, so the controller's pointers below are set.
    display.strip->setActive(false);
    list->displayAllBtn = display.chips[0];
    list->displayGuaranteedBtn = display.chips[1];
    list->displaySatelliteBtn = display.chips[2];
    // This field takes the chip keyed "special", although its name differs.
    list->displayKrellisBtn = display.chips[3];
    list->displayFreerollBtn = display.chips[4];
    list->displayStepsBtn = display.chips[5];
    list->displayPrivateBtn = display.chips[6];

    // On the view itself, where the lobby looks for it; drawn over the bar's second row.
    engine::Button* filterButton = UiBuilder::button(view, std::string(lobby_layout::kFilterButton),
        {kSideWidth, kStripHeight - 8}, {kSideX, size.y / 2 - kFilterBarHeight / 2 + kSecondRowY}, kControl, "Filters", 22,
        kText);
    list->filterBtnText = captionOf(filterButton);

    // The rest of the view under the bar. In a view 1000 high the body is 830 high and centred at
    // -85, so it covers -500 to 330 and meets the bar's lower edge.
    const Vec2 body{size.x, size.y - kFilterBarHeight};
    engine::Node* tableBody
        = UiBuilder::panel(view, std::string(layout::kTableBody), body, {0, -kFilterBarHeight / 2}, kBackground)->node();
    list->tableBodyTransform = tableBody;
    engine::Node* scrollArea = UiBuilder::panel(tableBody, "ScrollRect", body, {}, kBackground)->node();
    list->scrollRectTransform = scrollArea;
    auto* scroll = scrollArea->addComponent<engine::ScrollRect>();
    scroll->setHorizontal(false);
    list->contents = UiBuilder::node(scrollArea, "Contents", body);
    scroll->setContent("Contents");
    // Captures nothing, so the list can keep the function after this builder has returned. Each
    // call adds one new row to the contents it is given.
    list->bodyRow = [](engine::Node* contents) { return buildRow(contents); };
    return list;
}

engine::Node* TournamentGamesBuilder::buildRow(engine::Node* contents)
{
    // The contents must already have their width, since all the horizontal places in the row
    // follow from it. A row is 16 narrower than the contents.
    const float width = contents->transform().size.x - 16;
    engine::Node* row = UiBuilder::node(contents, std::string(layout::kRow), {width, layout::kRowHeight});
    auto* controller = row->addComponent<TournamentBodyRowController>();
    // The frame is 10 lower than its row, which leaves a gap between rows that are stacked at the
    // row height. The visible parts are children of the frame, not of the row node.
    engine::Image* frame = UiBuilder::panel(row, "Frame", {width, layout::kRowHeight - 10}, {}, kRowColor);
    engine::Node* at = frame->node();
    controller->btnFrame = at->addComponent<engine::Button>();
    bindTo(controller->btnFrame, controller, &TournamentBodyRowController::OnClickRow);

    const float left = -width / 2;
    const float right = width / 2;
    // Covers left + 12 to left + 76, so the text column at left + 90 starts 14 further on.
    controller->potImg = UiBuilder::panel(at, "Pot", {64, 64}, {left + 44, 22}, Color::kWhite);
    // The map matches keys exactly: six lower-case digits without a leading sign. A code in upper
    // case would not be found.
    controller->listBarIconDictionary
        = {{"ff0000", "pot-red"}, {"000000", "pot-black"}, {"0c9730", "pot-green"}, {"3c65ff", "pot-blue"}, {"f2c14e", "pot-gold"}};

    const float x0 = left + 90;
    // Takes the left edge and turns it into the centre the label needs. The players text, for
    // example, starts at right - 190, is 176 wide, and so ends at right - 14.
    const auto text = [&](const char* name, float x, float y, float w, float font, Color color,
                          TextAlignment alignment = TextAlignment::MiddleLeft) {
        engine::Text* made = UiBuilder::label(at, name, {w, 40}, {x + w / 2, y}, {}, font, color, alignment);
        made->setOverflow(engine::TextOverflow::Ellipsis);
        return made;
    };
    // Ends at right - 130. The badges, 96 wide and centred at right - 62, begin at right - 110, so
    // a long title is cut short before it reaches them.
    controller->title = text("Title", x0, 46, width - 220, 24, Color::kBlack);
    controller->startTime = text("StartTime", x0, 2, 270, 20, kRowText);
    // Begins 10 after the start time's box and ends at x0 + 356, where the amount begins; a change
    // to one width moves its neighbours.
    controller->buyinLabel = text("BuyInLabel", x0 + 280, 2, 76, 18, kRowMuted);
    controller->buyin = text("BuyIn", x0 + 356, 2, 150, 22, kRowAccent);
    controller->buyin->setFontStyle(engine::FontStyle::Bold);
    controller->players = text("Players", right - 190, 2, 176, 22, kRowText, TextAlignment::MiddleRight);
    controller->level = text("Level", x0, -44, 160, 18, kRowMuted);

    // The marks of the tournament's kind, one beside the other from the left.
    const auto icon = [&](const char* name, const char* sprite) {
        // All these icons are made at the same place, 10 to the right of the level's box, so two
        // shown together overlap until they are moved apart. They start hidden, and a row shows
        // none before it is bound.
        engine::Node* made = UiBuilder::panel(at, name, {56, 30}, {x0 + 198, -44}, Color::kWhite, sprite)->node();
        made->setActive(false);
        return made;
    };
    controller->bountyIcon = icon("BountyIcon", "KO");
    controller->pkoIcon = icon("PkoIcon", "PKO");
    controller->mysteryBountyIcon = icon("MysteryBountyIcon", "Mystery");
    controller->aofIcon = icon("AofIcon", "AoF");
    controller->ticketIcon = icon("TicketIcon", "Ticket");
    controller->ondemandIcon = icon("OndemandIcon", "OnDemand");
    controller->survivorSatsIcon = icon("SurvivorSatsIcon", "Survivor");

    // The lobby badges share the top right corner; one shows at most.
    const auto badge = [&](const char* name, const char* sprite) {
        engine::Node* made = UiBuilder::panel(at, name, {96, 30}, {right - 62, 50}, Color::kWhite, sprite)->node();
        made->setActive(false);
        return made;
    };
    controller->newIcon = badge("NewIcon", "New");
    controller->starredIcon = badge("StarredIcon", "Starred");
    controller->freeEntryIcon = badge("FreeEntryIcon", "Free entry");

    // Background and text are children of this group, so hiding the group hides both. It covers
    // right - 280 to right - 10.
    controller->statusGroup = UiBuilder::node(at, "StatusGroup", {270, 36}, {right - 145, -44});
    // Made before the text so that it is drawn behind it.
    controller->statusBg = UiBuilder::panel(controller->statusGroup, "StatusBg", {270, 36}, {}, Color::kWhite);
    // Being 12 narrower than the background, the text keeps a margin of 6 on each side.
    controller->statusTxt = UiBuilder::label(controller->statusGroup, "StatusText", {258, 36}, {}, {}, 18, kText);
    controller->statusTxt->setFontStyle(engine::FontStyle::Bold);
    controller->statusTxt->setOverflow(engine::TextOverflow::Ellipsis);
    // The controller's `status` is the one part left null here; code that works on a row must not
    // rely on it.
    return row;
}
