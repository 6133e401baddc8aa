// Building the settings window's buy-in and top-up, sound and hidden-games pages.
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UiBuilder.h"
#include "settings/BuyInAndTopUpController.h"
#include "settings/DisableGamesController.h"
#include "settings/SettingController.h"
#include "settings/SettingsBuildParts.h"
#include "settings/SettingsBuilder.h"
#include "settings/SettingsLayout.h"
#include "settings/SoundController.h"

#include <string>

namespace layout = settings_layout;
using namespace settings_build;
using engine::UiBuilder;

namespace {

// Turns a distance from the top of the contents into the local y of a centre. Local y runs upwards
// from the middle of the parent, so half the contents' height is the top edge. With contents 1000
// high, an item 50 high at top 100 gets 500 - 100 - 25 = 375. The result depends on the height the
// contents have at the time of the call.
float yOf(const engine::Node* contents, float top, float height)
{
    return contents->transform().size.y / 2 - top - height / 2;
}

constexpr float kFieldWidth = 130;
constexpr float kIndent = 40;

// A number field in a row, after `left`, with the row's label moved behind it.
engine::InputField* fieldInRow(engine::Node* row, float left, float width)
{
    // Positions are centres, so half the field's width is added to put its left edge at `left`. In
    // a row 900 wide with left = -380, the field runs from -380 to -250.
    engine::InputField* field = UiBuilder::input(row, "Field", {kFieldWidth, 60}, {left + kFieldWidth / 2, 0}, kField,
        engine::ContentType::IntegerNumber, {}, kCaptionFont);
    // At most ten characters can be typed, on top of the integer-only content type.
    field->setCharacterLimit(10);
    // The label takes the rest of the row, with 20 free on both sides of it. In the same 900-wide
    // row it starts at -230, is 450 + 230 - 20 = 660 wide and so ends at 430. A row without a
    // label just gets the field.
    if (engine::Node* label = row->find(layout::kRowLabel, engine::Lookup::IncludeInactive)) {
        const float labelLeft = left + kFieldWidth + 20;
        const float labelWidth = width / 2 - labelLeft - 20;
        label->transform().size.x = labelWidth;
        label->transform().localPosition.x = labelLeft + labelWidth / 2;
    }
    return field;
}

// Reports a field to the controller in two steps: each change passes the field itself, while the
// end of editing passes the text read as a whole number for validation. `kind` tells the
// controller which field it is. It is copied into a string because the handlers outlive this call
// and a view might not. The weak reference turns a late event into a no-op once the controller is
// gone.
void bindField(engine::InputField* field, BuyInAndTopUpController* controller, std::string_view kind)
{
    field->onValueChanged.connect([self = controller->weakRef(controller), field, kind = std::string(kind)](const std::string&) {
        if (BuyInAndTopUpController* target = self.get()) {
            target->_OnInPutValueChanged(field, kind);
        }
    });
    field->onEndEdit.connect([self = controller->weakRef(controller), kind = std::string(kind)](const std::string& text) {
        if (BuyInAndTopUpController* target = self.get()) {
            target->validateInput(BuyInAndTopUpController::readWholeNumber(text), kind);
        }
    });
}

// One block of the buy-in page from `top`; returns the top below it.
float buildBlock(engine::Node* contents, BuyInAndTopUpController* controller, const BuyInAndTopUpController::Block& block, float top,
    float width)
{
    // Connects a toggle to the controller under the name of its option. The inner handler keeps
    // its own copies of the toggle pointer and the name, since this lambda and its arguments end
    // with the call to buildBlock.
    const auto bind = [controller](engine::Toggle* toggle, std::string_view name) {
        toggle->onValueChanged.connect([self = controller->weakRef(controller), toggle, name = std::string(name)](bool) {
            if (BuyInAndTopUpController* target = self.get()) {
                target->_OnValueChanged(toggle, name);
            }
        });
    };
    const float blockTop = top;
    bind(makeSwitchRow(contents, std::string(block.autoToggle), top, width), block.autoToggle);
    top += kRowHeight;
    // From here down to the end of the block, everything lies under the block's own cover. The
    // automatic switch above stays outside it, so it can still be reached while the cover is
    // shown.
    const float partsTop = top;
    bind(makeSwitchRow(contents, std::string(block.nlpl), top, width), block.nlpl);
    top += kRowHeight;
    const float typesTop = top;
    // Each call makes a new group, so the three choices of one block are tied to each other and
    // not to those of the other block.
    auto* types = UiBuilder::node(contents, std::string(block.member) + "Types", {})->addComponent<engine::ToggleGroup>();
    for (std::string_view name : {block.min, block.max, block.bigBlinds}) {
        bind(makeChoiceRow(contents, std::string(name), top, width, types, kIndent), name);
        top += kRowHeight;
    }
    // makeChoiceRow hands back the toggle, not the row, so the row is found again by its name to
    // put the number field into it.
    engine::Node* bigBlinds = contents->find(block.bigBlinds, engine::Lookup::IncludeInactive);
    // The offset starts at the row's left edge. The 44 + 20 added here sets this field 64 further
    // right than the one in the bets row below.
    bindField(fieldInRow(bigBlinds, -width / 2 + 30 + kIndent + 44 + 20, width), controller, block.nlplField);
    bind(makeSwitchRow(contents, std::string(block.fixedLimit), top, width), block.fixedLimit);
    top += kRowHeight;
    const float betsTop = top;
    engine::Node* bets = makeRow(contents, std::string(block.fixedLimitBets), top, width);
    bindField(fieldInRow(bets, -width / 2 + 30 + kIndent, width), controller, block.fixedLimitField);
    top += kRowHeight;
    // The covers lie over what they block: the parts' own first, the block's over both.
    const auto cover = [&](std::string_view name, float from, float to) {
        // Each cover is 10 wider than the rows on either side and starts hidden. Its height and
        // centre both come from the two tops, so `from` must be the smaller one.
        UiBuilder::panel(contents, std::string(name), {width + 20, to - from}, {0, yOf(contents, from, to - from)}, kCover)
            ->node()
            ->setActive(false);
    };
    // Subtracting one row leaves the fixed-limit switch uncovered. With a row height of 100 and a
    // block starting at 0, the choices span 200 to 500, the switch 500 to 600 and the bets 600 to
    // 700. This cover then runs from 200 to 500, the next from 600 to 700 and the block's from 100
    // to 700.
    cover(block.nlplDim, typesTop, betsTop - kRowHeight);
    cover(block.fixedLimitDim, betsTop, top);
    cover(block.dim, partsTop, top);
    (void)blockTop;
    return top;
}

} // namespace

// Stacks two blocks with two paragraphs between them, carrying `top` from one part to the next.
// buildBlock returns where it ended, so a row added there moves everything below it without a
// change here.
void SettingsBuilder::buildBuyInAndTopUp(engine::Node* window, SettingController* settings, const CanvasGeometry& geometry)
{
    engine::Node* contents = makePage(window, layout::kBuyInAndTopUp, geometry);
    // The page is two levels above the contents that makePage returns. The controller and the
    // lookups of the Back, Apply and Cancel buttons use the page, while the rows go into the
    // contents.
    engine::Node* page = contents->parent()->parent();
    auto* controller = page->addComponent<BuyInAndTopUpController>();
    // Back goes to the settings controller, which is shared by the pages. Apply and Cancel go to
    // this page's own controller.
    bindTo(buttonAt(page, layout::kBackButton), settings, &SettingController::OnClickBuyInAndTopUpBackBtn);
    bindTo(buttonAt(page, layout::kApplyButton), controller, &BuyInAndTopUpController::OnClickApplyButton);
    bindTo(buttonAt(page, layout::kCancelButton), controller, &BuyInAndTopUpController::OnClickCancelButton);

    const float width = geometry.width - 2 * kMargin;
    float top = buildBlock(contents, controller, BuyInAndTopUpController::kBlocks[0], kMargin / 2, width);
    // The 110 appears as the paragraph's height, in its position and in the step to the next top.
    // The three have to stay equal, or the paragraphs overlap or drift apart.
    for (const char* info : {"BuyInInfo1", "BuyInInfo2"}) {
        makeParagraph(contents, info, {width, 110}, {0, yOf(contents, top, 110)}, kSmallFont);
        top += 110;
    }
    top = buildBlock(contents, controller, BuyInAndTopUpController::kBlocks[1], top + kMargin / 2, width);
    finishContents(contents, top + kMargin);
}

// Lays out the volume row, the controls for changing all sounds and an empty box for the single
// sounds, from the top down. Each part is placed at `top`, which then grows by that part's height.
void SettingsBuilder::buildSounds(engine::Node* window, SettingController* settings, const CanvasGeometry& geometry)
{
    engine::Node* contents = makePage(window, layout::kSoundsSetting, geometry);
    engine::Node* page = contents->parent()->parent();
    auto* controller = page->addComponent<SoundController>();
    bindTo(buttonAt(page, layout::kBackButton), settings, &SettingController::OnClickSoundsSettingBackButton);
    bindTo(buttonAt(page, layout::kApplyButton), controller, &SoundController::OnApplyBtnClicked);
    bindTo(buttonAt(page, layout::kCancelButton), controller, &SoundController::OnCancelBtnClicked);

    const float width = geometry.width - 2 * kMargin;
    float top = kMargin / 2;
    engine::Node* master = makeRow(contents, "MasterVolume", top, width);
    const float sliderWidth = 300;
    // The label keeps to the left and the slider to the right. With a width of 900 the label is
    // 540 wide and ends at 90, while the slider runs from 130 to 430, which leaves 40 between them
    // and 20 at the right edge.
    if (engine::Node* label = master->find(layout::kRowLabel, engine::Lookup::IncludeInactive)) {
        label->transform().size.x = width - sliderWidth - 60;
        label->transform().localPosition.x = -width / 2 + (width - sliderWidth - 60) / 2;
    }
    engine::Slider* slider = makeSlider(master, "Slider", {sliderWidth, 16}, {width / 2 - sliderWidth / 2 - 20, 0});
    // The new value is not passed on; the controller is only told that the volume has changed.
    slider->onValueChanged.connect([self = controller->weakRef(controller)](float) {
        if (SoundController* target = self.get()) {
            target->OnMasterVolumeChanged();
        }
    });
    top += kRowHeight;
    UiBuilder::label(contents, "ChangeAllLabel", {width, 56}, {0, yOf(contents, top, 56)}, {}, kCaptionFont, kMuted,
        engine::TextAlignment::MiddleLeft)
        ->setAutoSize(16, kCaptionFont);
    top += 56;
    engine::Node* changeAll = UiBuilder::node(contents, "ChangeAll", {width, 80}, {0, yOf(contents, top, 80)});
    engine::Dropdown* themes
        = UiBuilder::dropdown(changeAll, "Dropdown", {300, 60}, {-width / 2 + 150, 0}, kField, kSmallFont, kDark);
    // The entries follow the order of kThemes, so an index in the list is also an index into that
    // array.
    themes->setOptions({SoundController::kThemes.begin(), SoundController::kThemes.end()});
    // The button fills what the drop-down leaves: 300 for the list and 40 as a gap make the 340.
    // With a width of 900 the list ends at -150 and the button runs from -110 to 450.
    engine::Button* applyToAll
        = UiBuilder::button(changeAll, "ApplyToAllButton", {width - 340, 64}, {width / 2 - (width - 340) / 2, 0}, kEntry, {}, kSmallFont, kText);
    bindTo(applyToAll, controller, &SoundController::OnApplyToAllSoundsBtnClicked);
    top += 80 + kMargin / 2;
    UiBuilder::label(contents, "GeneralSounds", {width, 60}, {0, yOf(contents, top, 60)}, {}, kCaptionFont, kMuted,
        engine::TextAlignment::MiddleLeft)
        ->setAutoSize(16, kCaptionFont);
    top += 60;
    // Reserves 124 for each entry of SOUNDS, so ten sounds would need 1240. The box is created
    // empty here, and its height must agree with the rows it is to hold, because the page's length
    // is worked out from it.
    const float rowsHeight = 124.0F * static_cast<float>(SoundController::SOUNDS.size());
    UiBuilder::node(contents, "Rows", {width, rowsHeight}, {0, yOf(contents, top, rowsHeight)});
    top += rowsHeight;
    // Room below the last row for its drop-down's open list.
    finishContents(contents, top + 3 * 56 + kMargin);
}

// Builds the page without running tops: the parts are created with empty positions and
// stackChildren places them at the end.
void SettingsBuilder::buildDisableGames(engine::Node* window, SettingController* settings, const CanvasGeometry& geometry)
{
    engine::Node* contents = makePage(window, layout::kDisableGamesPanel, geometry);
    engine::Node* page = contents->parent()->parent();
    auto* controller = page->addComponent<DisableGamesController>();
    // This handler serves several pages, so the string tells it which page is being left.
    bindTo(buttonAt(page, layout::kBackButton), settings, &SettingController::OnClickBackButton, std::string("disableGames"));
    bindTo(buttonAt(page, layout::kApplyButton), controller, &DisableGamesController::OnClickApplyButton);
    bindTo(buttonAt(page, layout::kCancelButton), controller, &DisableGamesController::OnClickCancelButton);

    const float width = geometry.width - 2 * kMargin;
    // The bar spans the full width of the page, while its text is narrower by kMargin on both
    // sides and so lines up with the other contents.
    engine::Node* subTitle = UiBuilder::panel(contents, "SubTitle", {geometry.width, 80}, {}, kBar)->node();
    UiBuilder::label(subTitle, "Text", {width, 80}, {}, {}, kCaptionFont, kText, engine::TextAlignment::MiddleLeft)
        ->setAutoSize(16, kCaptionFont);
    // The list box starts with a height of 0; only its width is settled here.
    UiBuilder::node(contents, "GameListBox", {width, 0});
    makeParagraph(contents, "Info1", {width, 130}, {}, kSmallFont);
    makeParagraph(contents, "Info2", {width, 130}, {}, kSmallFont);
    // This has to follow the last child, as the height it returns sets the length of the page. The
    // extra 24 repeats the gap below the last part.
    const float used = UiBuilder::stackChildren(contents, 24);
    finishContents(contents, used + 24);
}
