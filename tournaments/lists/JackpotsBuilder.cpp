// Building the jackpot lobby view: its tab chips, the limit-type drop-down, the three tab areas
// and the row templates.
#include "tournaments/lists/JackpotsBuilder.h"

#include "core/Format.h"
#include "lobby/CategoryButtonController.h"
#include "lobby/LobbyBuilderParts.h"
#include "lobby/LobbyLayout.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiBuilder.h"
#include "tournaments/lists/JackpotBodyRowController.h"
#include "tournaments/lists/JackpotsController.h"
#include "tournaments/lists/WaitingToStartRow.h"

#include <string>

using engine::Color;
using engine::TextAlignment;
using engine::UiBuilder;
using engine::Vec2;
using lobby_build::bindTo;
using lobby_build::captionOf;

namespace {

// The lobby's look; rows are light with dark text.
const Color& kBackground = lobby_build::kBackground;
// These are references to the lobby's shared colours, so a change there shows here too; only the
// two row colours further down belong to this view alone.
const Color& kControl = lobby_build::kRow;
const Color& kField = lobby_build::kField;
const Color& kMark = lobby_build::kTile;
const Color& kText = lobby_build::kText;
const Color kRowText = Color::fromBytes(0x22, 0x2B, 0x28);
const Color kRowAccent = Color::fromBytes(0x1C, 0x6B, 0x4F);

// The bar's height is also what buildView() takes off the view to get the body. The two row
// heights include the gap to the next row, since each row's frame is built 8 units lower than its
// row.
constexpr float kBarHeight = 90;
constexpr float kChipHeight = 56;
constexpr float kRowHeight = 120;
constexpr float kWaitingRowHeight = 80;

// A chip is a clear button with two panels of its own size laid over each other, of which the
// unchecked one shows at first. The name serves as node name and, in capitals, as first caption;
// the key is what the category controller carries as its type.
engine::Node* makeChip(engine::Node* bar, const char* name, const char* key, float x, float width, engine::Node* view)
{
    engine::Button* button = UiBuilder::button(bar, name, {width, kChipHeight}, {x, 0}, Color::kClear, {}, 18, Color::kBlack);
    engine::Node* chip = button->node();
    auto* controller = chip->addComponent<CategoryButtonController>();
    controller->categoryType = key;
    controller->filterType = CategoryButtonFilterType::JackpotDisplay;
    controller->gameView = view;
    controller->unCheckedIcon = UiBuilder::panel(chip, "Unchecked", {width, kChipHeight}, {}, kField)->node();
    controller->checkedIcon = UiBuilder::panel(chip, "Checked", {width, kChipHeight}, {}, kMark)->node();
    controller->checkedIcon->setActive(false);
    engine::Text* caption = captionOf(button);
    // The two panels were added after the button's caption and would cover it, so the caption
    // moves to the end of the siblings.
    caption->node()->setAsLastSibling();
    caption->setText(Format::ToUpperAscii(name));
    caption->setFontStyle(engine::FontStyle::Bold);
    caption->setAutoSize(12, 18);
    controller->nameTxt = caption;
    bindTo(button, controller, &CategoryButtonController::OnClickButton);
    return chip;
}

// A vertically scrolled area whose content node holds the rows.
engine::Node* makeScroll(engine::Node* parent, const char* name, Vec2 size, Vec2 position, engine::Node*& contents)
{
    engine::Node* area = UiBuilder::panel(parent, name, size, position, kBackground)->node();
    auto* scroll = area->addComponent<engine::ScrollRect>();
    scroll->setHorizontal(false);
    // The content node goes back through the reference parameter while the area itself is
    // returned: callers keep the first to put rows into and need the second only for placing.
    contents = UiBuilder::node(area, "Contents", size);
    // The scroll finds its content by name, so this has to match the name given to the node one
    // line above.
    scroll->setContent("Contents");
    scroll->setContentSize(size);
    return area;
}

// Labels start empty, as the controllers write their texts later; a text too long for its box ends
// in an ellipsis unless the caller sets something else.
engine::Text* label(engine::Node* parent, const char* name, Vec2 size, Vec2 position, float font, Color colour,
    TextAlignment alignment = TextAlignment::MiddleLeft)
{
    engine::Text* made = UiBuilder::label(parent, name, size, position, {}, font, colour, alignment);
    made->setOverflow(engine::TextOverflow::Ellipsis);
    return made;
}

} // namespace

// The controller is added before any part is built, because each part is handed to it as it is
// made and the click handlers are bound to it. The three tab areas fill the same body one over the
// other, and the controller's setMenuFilter() decides which one shows.
JackpotsController* JackpotsBuilder::buildView(engine::Node* view)
{
    const Vec2 size = view->transform().size;
    // The lookup includes inactive nodes, so a title that is already hidden is found as well; a
    // view without one is built all the same.
    if (engine::Node* caption = view->find(lobby_layout::kViewTitle, engine::Lookup::IncludeInactive)) {
        caption->setActive(false);
    }
    auto* list = view->addComponent<JackpotsController>();

    // Positions count from the parent's centre. In a view 1000 high the bar's centre lies at 500 -
    // 45 = 455, which puts its upper edge on the view's.
    engine::Node* bar
        = UiBuilder::panel(view, "FilterBar", {size.x, kBarHeight}, {0, size.y / 2 - kBarHeight / 2}, kBackground)->node();
    list->filterPanel = bar;
    // The chips stand 200 apart and are 190 wide, leaving gaps of 10. With the drop-down at the
    // right end the row runs from -385 to 385, so a wider chip has to move its neighbours.
    list->registerMenuBtn = makeChip(bar, "Register", "Register", -290, 190, view);
    list->zulvaneMenuBtn = makeChip(bar, "Zulvane", "Zulvane", -90, 190, view);
    list->waitingListMenuBtn = makeChip(bar, "WaitingList", "WaitingList", 110, 190, view);
    list->optionLimitType = UiBuilder::dropdown(bar, "LimitType", {160, kChipHeight}, {305, 0}, kControl, 20, kText);
    // The order matters: isShownCategory() reads index 0 as hold'em and index 1 as Omaha.
    list->optionLimitType->setOptions({"Hold'em", "Omaha"});
    // The handler holds the controller weakly, so a change reported after the controller is gone
    // is ignored.
    list->optionLimitType->onValueChanged.connect([weak = list->weakRef(list)](int) {
        if (JackpotsController* target = weak.get()) {
            target->OnChangeLimitTypeOption();
        }
    });

    // The body is what the bar leaves. In a view 1000 high it is 910 high and centred at -45, so
    // it runs from 410, the bar's lower edge, down to -500.
    const Vec2 body{size.x, size.y - kBarHeight};
    const Vec2 bodyCentre{0, -kBarHeight / 2};
    engine::Node* tableBody = UiBuilder::panel(view, "TableBody", body, bodyCentre, kBackground)->node();
    list->tableBodyPanel = tableBody;

    // The Register tab: the caption above the rows.
    engine::Node* registerArea = UiBuilder::panel(tableBody, "RegisterArea", body, {}, kBackground)->node();
    list->scrollRectForRegister = registerArea;
    list->cashGamesTitle = label(registerArea, "CashGamesTitle", {body.x - 40, 50}, {0, body.y / 2 - 30}, 26, kText);
    list->cashGamesTitle->setFontStyle(engine::FontStyle::Bold);
    // The area is 60 shorter than the body and moved down by half of that, so it starts 60 below
    // the body's top, under the title, and still ends at its bottom.
    makeScroll(registerArea, "ScrollRect", {body.x, body.y - 60}, {0, -30}, list->contents);
    // The controller keeps this as a factory and calls it whenever the list needs one more row, so
    // no row exists before the first list arrives.
    list->bodyRow = [](engine::Node* contents) { return JackpotsBuilder::buildRow(contents); };

    // The waiting list: its caption, the take-my-seat button and the rows.
    engine::Node* waitingArea = UiBuilder::panel(tableBody, "WaitingListArea", body, {}, kBackground)->node();
    list->scrollRectForWaitingList = waitingArea;
    // The caption leaves room for the button at its right: in a body 800 wide it runs from -380 to
    // 120, and the button begins at 140.
    list->waitingToStartText = label(waitingArea, "WaitingToStartText", {body.x - 300, 70}, {-130, body.y / 2 - 40}, 22, kText);
    // Two lines beside the button hold the longer captions.
    list->waitingToStartText->setWordWrap(true);
    // The button is two panels, the inner one 8 smaller each way, so 4 units of the outer one show
    // as a border. White is only the starting colour; UpdateSkinColor() colours both parts when
    // there is a colour configuration.
    engine::Image* border = UiBuilder::panel(waitingArea, "TakeMySeat", {240, 64}, {260, body.y / 2 - 40}, Color::kWhite);
    list->takeMySeatBtnBorder = border;
    list->takeMySeatBtnBg = UiBuilder::panel(border->node(), "Bg", {232, 56}, {}, Color::kWhite);
    list->takeMySeatBtnTxt = UiBuilder::label(border->node(), "Text", {224, 56}, {}, {}, 20, kText);
    list->takeMySeatBtnTxt->setFontStyle(engine::FontStyle::Bold);
    list->takeMySeatBtnTxt->setAutoSize(12, 20);
    bindTo(border->node()->addComponent<engine::Button>(), list, &JackpotsController::OnClickTakeMySeats);
    makeScroll(waitingArea, "ScrollRect", {body.x, body.y - 90}, {0, -45}, list->contentsForWaitingList);
    list->waitingToStartRow = [](engine::Node* contents) { return JackpotsBuilder::buildWaitingRow(contents); };

    buildZulvaneArea(tableBody, list, body);
    return list;
}

// The controls are placed by their distance from the top of the body. The area does not scroll,
// and its last button ends 732 units down, so the body has to be at least that high to hold them
// all.
void JackpotsBuilder::buildZulvaneArea(engine::Node* tableBody, JackpotsController* list, Vec2 body)
{
    engine::Node* area = UiBuilder::panel(tableBody, "ZulvaneArea", body, {}, kBackground)->node();
    list->scrollRectForZulvane = area;
    const float top = body.y / 2;
    list->zulvaneInfoText = label(area, "InfoText", {body.x - 60, 110}, {0, top - 70}, 20, kText, TextAlignment::UpperLeft);
    list->zulvaneInfoText->setWordWrap(true);

    // Builds one line of the form, a caption and its drop-down. The reference parameters are the
    // controller's own fields, so each call below fills the four fields that belong to its line.
    const auto option = [&](const char* name, float y, engine::Text*& caption, engine::Dropdown*& dropdown,
                            engine::Text*& value, engine::Image*& arrow, std::vector<std::string> choices) {
        caption = label(area, (std::string(name) + "Text").c_str(), {420, 50}, {-160, y}, 20, kText);
        dropdown = UiBuilder::dropdown(area, name, {260, 52}, {230, y}, kControl, 20, kText);
        dropdown->setOptions(std::move(choices));
        // The text showing the chosen value is a child the drop-down already has, looked up by
        // name; the field stays null when there is none.
        engine::Node* shown = dropdown->node()->find("Label", engine::Lookup::IncludeInactive);
        value = shown != nullptr ? shown->getComponent<engine::Text>() : nullptr;
        arrow = UiBuilder::panel(dropdown->node(), "Arrow", {18, 18}, {112, 0}, kText);
    };
    // The lines are 65 apart, from 170 down to 430 with the toggle. SetLocalizableString() numbers
    // their captions in this same order, "max-detail-op0" for the game format up to
    // "max-detail-op4" for the toggle, so a line added or moved here needs the same change there.
    option("GameFormat", top - 170, list->gameFormatText, list->optionGameFormat, list->labelOptionGameFormat,
        list->arrowOptionGameFormat, {"NL Hold'em", "PL Omaha"});
    option("MaxBuyIn", top - 235, list->maxBuyInPerGameText, list->optionMaxBuyIn, list->labelOptionMaxBuyIn,
        list->arrowOptionMaxBuyIn, {"$2", "$10", "$25", "$40"});
    option("FavouriteBuyIn", top - 300, list->myFavouriteBuyInText, list->optionFavouriteBuyIn,
        list->labelOptionFavouriteBuyIn, list->arrowOptionFavouriteBuyIn, {"$2", "$10", "$25", "$40"});
    option("MaxMultiTable", top - 365, list->maximumMultTableText, list->optionMaxMultiTableNum,
        list->labelOptionMaxMultiTableNum, list->arrowOptionMaxMultiTableNum, {"1", "2", "3", "4"});
    list->saveForPreferredStakeText = label(area, "SaveForPreferredStakeText", {520, 50}, {-110, top - 430}, 20, kText);
    list->optionIsSaveForPreferredStake = UiBuilder::toggle(area, "SaveForPreferredStake", 44, {330, top - 430}, kField, kMark);
    list->imgOptionIsSaveForPreferredStake = list->optionIsSaveForPreferredStake->node()->getComponent<engine::Image>();

    // The money choice: one "on" panel shows for the chosen kind.
    const auto money = [&](const char* name, float x, engine::Text*& caption, engine::Node*& onPanel,
                           engine::Image*& realImage, engine::Image*& bucksImage, void (JackpotsController::*press)()) {
        // Builds one of the two choices. Each is 330 wide and they sit at -175 and 175, which
        // leaves 20 between them. The "On" panel covers its whole button, so it has to be made
        // before the images and the caption that show above it.
        engine::Button* button = UiBuilder::button(area, name, {330, 100}, {x, top - 530}, kControl, {}, 18, kText);
        onPanel = UiBuilder::panel(button->node(), "On", {330, 100}, {}, kMark)->node();
        realImage = UiBuilder::panel(button->node(), "RealImg", {24, 24}, {-140, 0}, kText);
        // Both images share one spot, so one has to be hidden; the real-money image is the one
        // left visible at first.
        bucksImage = UiBuilder::panel(button->node(), "BucksImg", {24, 24}, {-140, 0}, kText);
        bucksImage->node()->setActive(false);
        caption = UiBuilder::label(button->node(), "Caption", {270, 96}, {20, 0}, {}, 18, kText);
        caption->node()->setAsLastSibling();
        bindTo(button, list, press);
    };
    money("RealMoney", -175, list->zulvaneRealMoneyText, list->zulvaneRealMoneyOnPanel, list->zulvaneRealMoneyOnRealImg,
        list->zulvaneRealMoneyOnTourneyBucksImg, &JackpotsController::OnClickZulvaneRealMoney);
    money("TourneyBucks", 175, list->zulvaneTourneyBucksText, list->zulvaneTourneyBucksOnPanel,
        list->zulvaneTourneyBucksOnRealImg, list->zulvaneTourneyBucksOnTourneyBucksImg,
        &JackpotsController::OnClickZulvaeTourneyBucks);
    // Only this choice's panel is switched off, so the form opens with real money shown as chosen.
    list->zulvaneTourneyBucksOnPanel->setActive(false);

    // The image and the caption are both kept by the controller, which lets it change the button's
    // colour and words later; the red is just the state it is built in.
    engine::Button* onOff = UiBuilder::button(area, "TurnOnOff", {360, 70}, {0, top - 640}, Color::fromBytes(0xFF, 0, 0), {}, 24, kText);
    list->zulvaneTurnOnOffButtonImg = onOff->node()->getComponent<engine::Image>();
    list->zulvaneTurnOnOffButtonText = captionOf(onOff);
    list->zulvaneTurnOnOffButtonText->setFontStyle(engine::FontStyle::Bold);
    bindTo(onOff, list, &JackpotsController::OnClickZulvaneButton);

    engine::Button* learnMore = UiBuilder::button(area, "LearnMore", {300, 44}, {0, top - 710}, Color::kClear, {}, 20, kText);
    list->learnMoreText = captionOf(learnMore);
    bindTo(learnMore, list, &JackpotsController::OnClickLearnMore);
}

// Builds an empty row; its texts and icon come with setDataSet(). The row is 24 narrower than its
// content node, and its frame, which carries the button, is 8 lower than the row, which keeps
// neighbouring rows apart.
engine::Node* JackpotsBuilder::buildRow(engine::Node* contents)
{
    const float width = contents->transform().size.x - 24;
    engine::Node* row = UiBuilder::node(contents, "JackpotRow", {width, kRowHeight});
    auto* controller = row->addComponent<JackpotBodyRowController>();
    engine::Image* frame = UiBuilder::panel(row, "Frame", {width, kRowHeight - 8}, {}, kField);
    engine::Node* at = frame->node();
    // The row's start() connects the click to this button, so it has to be set before start()
    // runs.
    controller->btnFrame = at->addComponent<engine::Button>();
    const float left = -width / 2;
    // The two icons lie on the same spot and a binding shows one of them; until then the cash icon
    // stands.
    controller->cashIcon = UiBuilder::panel(at, "CashIcon", {80, 80}, {left + 54, 0}, Color::kWhite, "jackpot-cash")->node();
    controller->specialEventIcon
        = UiBuilder::panel(at, "SpecialEventIcon", {80, 80}, {left + 54, 0}, Color::kWhite, "jackpot-special")->node();
    controller->specialEventIcon->setActive(false);
    // The titles start 110 from the left edge and end 10 before the buy-in. In a row 776 wide they
    // run from -278 to 168 and the buy-in from 178 to 368, so these offsets have to change
    // together.
    controller->titleGameType = label(at, "TitleGameType", {width - 330, 44}, {left + 110 + (width - 330) / 2, 22}, 26, Color::kBlack);
    controller->titleGameType->setFontStyle(engine::FontStyle::Bold);
    controller->titleUpTo = label(at, "TitleUpTo", {width - 330, 36}, {left + 110 + (width - 330) / 2, -24}, 22, kRowText);
    controller->buyInDisplayText
        = label(at, "BuyIn", {190, 50}, {width / 2 - 115, 0}, 30, kRowAccent, TextAlignment::MiddleRight);
    controller->buyInDisplayText->setFontStyle(engine::FontStyle::Bold);
    return row;
}

// Works like buildRow() with a lower row: the frame is 72 high in a row of 80, and a single title
// takes its width less 20 at each side.
engine::Node* JackpotsBuilder::buildWaitingRow(engine::Node* contents)
{
    const float width = contents->transform().size.x - 24;
    engine::Node* row = UiBuilder::node(contents, "WaitingRow", {width, kWaitingRowHeight});
    auto* controller = row->addComponent<WaitingToStartRow>();
    engine::Image* frame = UiBuilder::panel(row, "Frame", {width, kWaitingRowHeight - 8}, {}, kField);
    controller->btnFrame = frame->node()->addComponent<engine::Button>();
    controller->title = label(frame->node(), "Title", {width - 40, 50}, {0, 0}, 24, Color::kBlack);
    return row;
}
