// Building the settings window's game-play, playing-tools and all-in options pages.
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/ColorPicker.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UiBuilder.h"
#include "settings/AllInOptionsController.h"
#include "settings/GamePlayController.h"
#include "settings/PlayingToolsGamePlayController.h"
#include "settings/SettingController.h"
#include "settings/SettingsBuildParts.h"
#include "settings/SettingsBuilder.h"
#include "settings/SettingsLayout.h"

#include <string>

namespace layout = settings_layout;
using namespace settings_build;
using engine::UiBuilder;

namespace {

// A caption between the rows of a page.
void caption(engine::Node* contents, std::string name, float top, float width, float height = 70)
{
    // `top` is measured downwards from the upper edge, while y is the centre counted up from the
    // middle. With contents 1000 high, a caption 70 high at top 20 lands at 500 - 20 - 35 = 445.
    // Nothing is returned, so callers must advance their own top by the same height.
    UiBuilder::label(contents, std::move(name), {width, height}, {0, contents->transform().size.y / 2 - top - height / 2}, {},
        kCaptionFont, kMuted, engine::TextAlignment::MiddleLeft)
        ->setAutoSize(16, kCaptionFont);
}

} // namespace

// Builds the page in two layers: the option rows and the colour row inside the contents, then the
// colour picker as a hidden panel on the page itself. The picker's parts are created once here and
// start inactive.
void SettingsBuilder::buildGamePlay(engine::Node* window, SettingController* settings, const CanvasGeometry& geometry)
{
    engine::Node* contents = makePage(window, layout::kGamePlay, geometry);
    engine::Node* page = contents->parent()->parent();
    auto* controller = page->addComponent<GamePlayController>();
    bindTo(buttonAt(page, layout::kBackButton), settings, &SettingController::OnClickGamePlayBackBtn);
    bindTo(buttonAt(page, layout::kApplyButton), controller, &GamePlayController::OnClickApplyButton);
    bindTo(buttonAt(page, layout::kCancelButton), controller, &GamePlayController::OnClickCancelButton);

    const float width = geometry.width - 2 * kMargin;
    caption(contents, "HeaderSettings", kMargin / 2, width);
    // The 70 is the default height of caption(). If that default changes, this step and the
    // matching ones in buildAllInOptions must change with it.
    float top = kMargin / 2 + 70;
    for (const GamePlayController::Option& option : GamePlayController::kOptions) {
        engine::Toggle* toggle = makeSwitchRow(contents, std::string(option.name), top, width);
        // The handler drops the bool and passes the toggle with its option name, so one controller
        // method can serve all the rows. The name is copied because the handler lives on after the
        // loop.
        toggle->onValueChanged.connect([self = controller->weakRef(controller), toggle, name = std::string(option.name)](bool) {
            if (GamePlayController* target = self.get()) {
                target->_OnToggleValueChanged(toggle, name);
            }
        });
        top += kRowHeight;
    }
    // `top` is not advanced past this row, which is why finishContents is given one more
    // kRowHeight.
    engine::Node* colorRow = makeRow(contents, "AvatarHighlightColor", top, width);
    engine::Button* colorButton = UiBuilder::button(colorRow, "ColorButton", {100, 60}, {width / 2 - 60, 0}, kField, {}, kSmallFont, kDark);
    // The preview lies on top of the button, so it must not take pointer hits, or clicks on its
    // middle would not reach the button. Being 84 by 44 in a 100 by 60 button, it leaves a rim of
    // 8 on every side.
    UiBuilder::panel(colorButton->node(), "Preview", {84, 44}, {}, engine::Color::kWhite)->setRaycastTarget(false);
    bindTo(colorButton, controller, &GamePlayController::OnClickColorButton);
    finishContents(contents, top + kRowHeight + kMargin);

    // The picker over the page, behind its dim.
    engine::Image* dim = UiBuilder::panel(page, std::string(layout::kPickerDim), geometry.screen(), {}, kCover);
    // The dim covers the whole screen area and is hidden until the picker is opened. It is created
    // before the panel, so the panel comes later among the page's children.
    dim->node()->setActive(false);
    // The panel leaves 30 free at the left and right of the page. It is a child of the page and
    // not of the contents, so its height of 860 does not count towards the page's length.
    const engine::Vec2 panelSize{geometry.width - 60, 860};
    engine::Node* panel = UiBuilder::panel(page, std::string(layout::kPickerPanel), panelSize, {}, kField)->node();
    panel->setActive(false);
    // The centre is 50 in from the top right corner and the button is 80 wide, so 10 remain to
    // either edge.
    engine::Button* close = UiBuilder::button(panel, "CloseButton", {80, 80}, {panelSize.x / 2 - 50, panelSize.y / 2 - 50},
        engine::Color::kClear, "x", kTitleFont, engine::Color::kBlack);
    // Closing with this button is the same as cancelling: both call the same controller method.
    bindTo(close, controller, &GamePlayController::OnClickPickerCancelButton);
    engine::ColorPicker* picker = engine::ColorPicker::build(panel, "Picker", {panelSize.x - 80, 560}, {0, 40}, kCaptionFont);
    // The picker may have no hex field, in which case there is no typed text to report.
    if (engine::InputField* hex = picker->hexField()) {
        hex->onValueChanged.connect([self = controller->weakRef(controller)](const std::string& text) {
            if (GamePlayController* target = self.get()) {
                target->_OnInPutValueChanged(text);
            }
        });
    }
    // Three margins are taken off: one at each side and one between the buttons. With a panel 940
    // wide and a margin of 40, each button is 410 wide with its centre 225 from the middle, so it
    // runs from 20 to 430 and leaves 40 to the panel's edge at 470.
    const float buttonWidth = (panelSize.x - 3 * kMargin) / 2;
    engine::Button* cancel = UiBuilder::button(panel, "CancelButton", {buttonWidth, 88}, {-(buttonWidth + kMargin) / 2, -panelSize.y / 2 + 80},
        kCancel, {}, kCaptionFont, kText);
    bindTo(cancel, controller, &GamePlayController::OnClickPickerCancelButton);
    // Starts in the kApplyOff colour, unlike Cancel beside it, but its click is bound from the
    // start.
    engine::Button* ok = UiBuilder::button(panel, "OkButton", {buttonWidth, 88}, {(buttonWidth + kMargin) / 2, -panelSize.y / 2 + 80},
        kApplyOff, {}, kCaptionFont, kText);
    bindTo(ok, controller, &GamePlayController::OnClickPickerOkButton);
}

// Builds one switch row for each entry of kOptions, in that order, and a last row with a
// drop-down. Adding an option to the table lengthens the page by itself, since the last row and
// the final height follow from `top`.
void SettingsBuilder::buildPlayingTools(engine::Node* window, SettingController* settings, const CanvasGeometry& geometry)
{
    engine::Node* contents = makePage(window, layout::kPlayingToolsGamePlay, geometry);
    engine::Node* page = contents->parent()->parent();
    auto* controller = page->addComponent<PlayingToolsGamePlayController>();
    bindTo(buttonAt(page, layout::kBackButton), settings, &SettingController::OnClickPlayingToolsGamePlayBackBtn);
    bindTo(buttonAt(page, layout::kApplyButton), controller, &PlayingToolsGamePlayController::OnClickApplyButton);
    bindTo(buttonAt(page, layout::kCancelButton), controller, &PlayingToolsGamePlayController::OnClickCancelButton);

    const float width = geometry.width - 2 * kMargin;
    float top = kMargin / 2;
    for (const PlayingToolsGamePlayController::Option& option : PlayingToolsGamePlayController::kOptions) {
        engine::Toggle* toggle = makeSwitchRow(contents, std::string(option.name), top, width);
        // The toggle pointer and a copy of the name go into the handler, because the controller
        // needs to know which option was switched and the loop variables are gone by then.
        toggle->onValueChanged.connect([self = controller->weakRef(controller), toggle, name = std::string(option.name)](bool) {
            if (PlayingToolsGamePlayController* target = self.get()) {
                target->_OnToggleValueChanged(toggle, name);
            }
        });
        top += kRowHeight;
    }
    engine::Node* secondsRow = makeRow(contents, "ShowCardsSeconds", top, width);
    // Shortens the label to make room for the drop-down at the right. With a width of 900 the
    // label runs from -450 to 250 and the drop-down from 310 to 440.
    if (engine::Node* label = secondsRow->find(layout::kRowLabel, engine::Lookup::IncludeInactive)) {
        label->transform().size.x = width - 200;
        label->transform().localPosition.x = -width / 2 + (width - 200) / 2;
    }
    engine::Dropdown* seconds = UiBuilder::dropdown(secondsRow, "Dropdown", {130, 60}, {width / 2 - 75, 0}, kField, kCaptionFont, kDark);
    seconds->setOptions({PlayingToolsGamePlayController::kSecondsOptions.begin(), PlayingToolsGamePlayController::kSecondsOptions.end()});
    // Connected after the options are set, so filling the list cannot reach the controller as if
    // the player had chosen something. The index is ignored and the drop-down itself is passed on.
    seconds->onValueChanged.connect([self = controller->weakRef(controller), seconds](int) {
        if (PlayingToolsGamePlayController* target = self.get()) {
            target->_OnDropDownValueChanged(seconds);
        }
    });
    // Room below the last row for the drop-down's open list.
    finishContents(contents, top + kRowHeight + 5 * 60 + kMargin);
}

// Builds a switch with a remark, two groups of choices and a description, from the top down. All
// the toggles on the page lead to the same check in the controller.
void SettingsBuilder::buildAllInOptions(engine::Node* window, SettingController* settings, const CanvasGeometry& geometry)
{
    engine::Node* contents = makePage(window, layout::kAllinOptions, geometry);
    engine::Node* page = contents->parent()->parent();
    auto* controller = page->addComponent<AllInOptionsController>();
    bindTo(buttonAt(page, layout::kBackButton), settings, &SettingController::OnClickAllinOptionsSettingBackBtn);
    bindTo(buttonAt(page, layout::kApplyButton), controller, &AllInOptionsController::OnClickApplyBtn);
    bindTo(buttonAt(page, layout::kCancelButton), controller, &AllInOptionsController::OnClickCancelBtn);

    const float width = geometry.width - 2 * kMargin;
    // The check needs neither the toggle nor its value, so one handler does for every row. Each
    // connect gets its own copy, including the weak reference, and none depends on this local
    // variable afterwards.
    const auto changed = [self = controller->weakRef(controller)](bool) {
        if (AllInOptionsController* target = self.get()) {
            target->checkPreferenceDifference();
        }
    };
    float top = kMargin / 2;
    makeSwitchRow(contents, "UseAllinSuspense", top, width)->onValueChanged.connect(changed);
    // Moving down by 16 less than a full row pulls the remark up towards the switch it explains.
    top += kRowHeight - 16;
    // Being 160 narrower and shifted 80 to the left keeps the left edge in line with the rows and
    // frees the right end. With a width of 900 it runs from -450 to 290. The 25 is half the
    // remark's height.
    engine::Text* remark = UiBuilder::label(contents, "UseAllinSuspenseRemark", {width - 160, 50},
        {-80, contents->transform().size.y / 2 - top - 25}, {}, kSmallFont, kMuted, engine::TextAlignment::MiddleLeft);
    remark->setAutoSize(14, kSmallFont);
    top += 50 + kMargin / 2;
    caption(contents, "RunItTwiceTitle", top, width);
    top += 70;
    // The two questions have separate groups, so an answer to one leaves the answer to the other
    // alone.
    auto* runItTwice = UiBuilder::node(contents, "RunItTwiceGroup", {})->addComponent<engine::ToggleGroup>();
    for (const char* name : {"AlwaysRunItTwice", "NeverRunItTwice"}) {
        makeChoiceRow(contents, name, top, width, runItTwice, 20)->onValueChanged.connect(changed);
        top += kRowHeight;
    }
    top += kMargin / 2;
    caption(contents, "PlayItSafeTitle", top, width);
    top += 70;
    auto* playItSafe = UiBuilder::node(contents, "PlayItSafeGroup", {})->addComponent<engine::ToggleGroup>();
    // These names identify the rows, so they must stay different from each other and from those of
    // the group above.
    for (const char* name : {"AlwaysPlayItSafe", "NeverPlayItSafe", "AlwaysAskMe"}) {
        makeChoiceRow(contents, name, top, width, playItSafe, 20)->onValueChanged.connect(changed);
        top += kRowHeight;
    }
    top += kMargin / 2;
    // Used for the size, the centre and the page's length, so the description can grow by changing
    // this one value.
    const float descriptionHeight = 460;
    makeParagraph(contents, "Description", {width, descriptionHeight}, {0, contents->transform().size.y / 2 - top - descriptionHeight / 2},
        kSmallFont);
    finishContents(contents, top + descriptionHeight + kMargin);
}
