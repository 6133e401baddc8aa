// Building the settings window's self-exclusion, account-closure and limits pages.
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "settings/BanGamesConfirmPopupController.h"
#include "settings/BanGamesController.h"
#include "settings/BanGamesItemController.h"
#include "settings/DisableAccountController.h"
#include "settings/DisableAccountPopupController.h"
#include "settings/GameRestrictionItemController.h"
#include "settings/GameRestrictionsController.h"
#include "settings/SettingController.h"
#include "settings/SettingsBuildParts.h"
#include "settings/SettingsBuilder.h"
#include "settings/SettingsLayout.h"
#include "settings/StakeRestrictionItemController.h"

#include <string>

namespace layout = settings_layout;
using namespace settings_build;
using engine::UiBuilder;

namespace {

// The space between stacked parts, also added once below the last one by layoutContents.
constexpr float kGap = 24;

// Goes from the contents up to the page that holds them. It relies on there being exactly two
// levels between them, and on both parents existing.
engine::Node* pageOf(engine::Node* contents)
{
    return contents->parent()->parent();
}

// Creates a line of text without a position, since layoutContents places it later. Text that does
// not fit shrinks from `font` down to 16 at the least.
engine::Text* heading(engine::Node* contents, std::string name, float width, float font = kCaptionFont)
{
    engine::Text* text = UiBuilder::label(contents, std::move(name), {width, 60}, {}, {}, font, kText, engine::TextAlignment::MiddleLeft);
    text->setAutoSize(16, font);
    return text;
}

// Stacks the children and sets the page's length from the height they use. Call it after the last
// child has been added, as a later one would be neither placed nor counted.
void layoutContents(engine::Node* contents)
{
    const float used = UiBuilder::stackChildren(contents, kGap);
    finishContents(contents, used + kGap);
}

} // namespace

// Builds the list of groups and then a confirmation box on the same page. The box belongs to the
// page and not to the contents, so it takes no part in the stacking.
void SettingsBuilder::buildBanGames(engine::Node* window, SettingController* settings, const CanvasGeometry& geometry)
{
    engine::Node* contents = makeCancelPage(window, layout::kBanGamesPanel, geometry);
    engine::Node* page = pageOf(contents);
    const float width = geometry.width - 2 * kMargin;
    // The height allows for three rows, while the loop below adds one for each entry of kGroups.
    // The two have to agree, because the stacking goes by the size of this box.
    engine::Node* rows = UiBuilder::node(contents, "Rows", {width, BanGamesItemController::kHeight * 3});
    float top = 0;
    for (std::string_view group : BanGamesModel::kGroups) {
        BanGamesItemController::build(rows, group, top, width);
        top += BanGamesItemController::kHeight;
    }
    layoutContents(contents);
    auto* controller = page->addComponent<BanGamesController>();
    // The Back handler is shared with other pages, and the string says which one is being left.
    // The lone Cancel button goes to this page's controller.
    bindTo(buttonAt(page, layout::kBackButton), settings, &SettingController::OnClickBackButton, std::string("banGames"));
    bindTo(buttonAt(page, layout::kLoneCancelButton), controller, &BanGamesController::OnClickCancelBtn);

    engine::Node* box = makeConfirmBox(page, layout::kConfirmPopup, geometry);
    auto* popup = box->addComponent<BanGamesConfirmPopupController>();
    // Puts the action button into its disabled state before anything has been typed. Changes to
    // the confirm word are then reported through the handler below.
    popup->DisabledActionBtn();
    if (engine::InputField* word = popup->confirmWordInput()) {
        // The text is not passed along; the popup is only told that it changed. The weak reference
        // keeps a late event from reaching a popup that is gone.
        word->onValueChanged.connect([self = popup->weakRef(popup)](const std::string&) {
            if (BanGamesConfirmPopupController* target = self.get()) {
                target->OnValueChangedConfirmWordInput();
            }
        });
    }
    // Here the close and cancel buttons have a handler each, unlike in the account page's box,
    // where they share one.
    bindTo(buttonAt(box, layout::kPopupActionButton), popup, &BanGamesConfirmPopupController::OnClickActionBtn);
    bindTo(buttonAt(box, layout::kPopupCloseButton), popup, &BanGamesConfirmPopupController::OnClickCloseBtn);
    bindTo(buttonAt(box, layout::kPopupCancelButton), popup, &BanGamesConfirmPopupController::OnClickCancelBtn);
}

// Builds the page in a fixed order: first the contents, then their layout, then the controller
// with its bindings, and last the popup that asks for a reason.
void SettingsBuilder::buildDisableAccount(engine::Node* window, SettingController* settings, const CanvasGeometry& geometry)
{
    engine::Node* contents = makeCancelPage(window, layout::kDisableAccountPanel, geometry);
    engine::Node* page = pageOf(contents);
    const float width = geometry.width - 2 * kMargin;
    makeParagraph(contents, "Message1", {width, 200}, {}, kSmallFont);
    UiBuilder::input(contents, "ConfirmInput", {width, 76}, {}, kField, engine::ContentType::Standard, "disable", kCaptionFont);
    // Created visible so that the layout counts its 50 of height, and hidden only after
    // layoutContents has run. Hiding it earlier could close up its place and leave the line
    // without room when it is shown.
    engine::Text* error = UiBuilder::label(contents, "ErrorMsg", {width, 50}, {}, "Type the word disable to go on.", kSmallFont,
        engine::Color::fromBytes(0xFF, 0x60, 0x60), engine::TextAlignment::MiddleLeft);
    error->setAutoSize(14, kSmallFont);
    makeParagraph(contents, "Message2", {width, 170}, {}, kSmallFont);
    makeParagraph(contents, "Message3", {width, 170}, {}, kSmallFont);
    // Has the kApplyOff colour at first. It is found again below through layout::kDisableButton,
    // so the name given here must match that constant.
    UiBuilder::button(contents, "DisableButton", {width / 2, 88}, {}, kApplyOff, "Disable", kCaptionFont, kText);
    layoutContents(contents);
    // The error line keeps its place in the layout while hidden.
    error->node()->setActive(false);

    auto* controller = page->addComponent<DisableAccountController>();
    bindTo(buttonAt(page, layout::kBackButton), settings, &SettingController::OnClickBackButton, std::string("disableAccount"));
    bindTo(buttonAt(page, layout::kLoneCancelButton), controller, &DisableAccountController::OnClickCancelBtn);
    bindTo(buttonAt(page, layout::kDisableButton), controller, &DisableAccountController::OnClickDisableBtn);
    // The returned field is used without a null check, so it must exist by this point. That is one
    // reason to keep the controller's part below the creation of the contents.
    controller->daInput()->onValueChanged.connect([self = controller->weakRef(controller)](const std::string&) {
        if (DisableAccountController* target = self.get()) {
            target->OnValueChangedTemporaryBanDayInput();
        }
    });

    engine::Node* box = makeConfirmBox(page, layout::kReasonPopup, geometry);
    // The box comes from the same makeConfirmBox as the one on the ban page, but it is shown here
    // without its header title.
    if (engine::Node* title = box->find(layout::kPopupHeaderTitle, engine::Lookup::IncludeInactive)) {
        title->setActive(false);
    }
    auto* popup = box->addComponent<DisableAccountPopupController>();
    // The send button starts disabled, and each change of the reason then tells the popup to look
    // again.
    popup->DisabledSendBtn();
    // Limits the reason to 500 characters while typing. As with the input above, the popup must be
    // able to return this field, since it is used directly.
    popup->reasonMsgInput()->setCharacterLimit(500);
    popup->reasonMsgInput()->onValueChanged.connect([self = popup->weakRef(popup)](const std::string&) {
        if (DisableAccountPopupController* target = self.get()) {
            target->OnValueChangedReasonMsgInput();
        }
    });
    // The box's general action button serves as the send button here.
    bindTo(buttonAt(box, layout::kPopupActionButton), popup, &DisableAccountPopupController::OnClickSendBtn);
    // Both ways of closing the box only close it.
    bindTo(buttonAt(box, layout::kPopupCancelButton), popup, &DisableAccountPopupController::OnClickCloseBtn);
    bindTo(buttonAt(box, layout::kPopupCloseButton), popup, &DisableAccountPopupController::OnClickCloseBtn);
}

// Builds two lists of limits, one row for each period and one for each play type, with headings
// and notes around them. Each list sits in a box of its own, and layoutContents stacks the boxes
// and texts as whole parts.
void SettingsBuilder::buildGameRestrictions(engine::Node* window, SettingController* settings, const CanvasGeometry& geometry)
{
    engine::Node* contents = makeCancelPage(window, layout::kGameRestrictionPanel, geometry);
    engine::Node* page = pageOf(contents);
    const float width = geometry.width - 2 * kMargin;
    heading(contents, "TournamentTitle", width, kTitleFont);
    makeParagraph(contents, "TournamentSubTitle1", {width, 90}, {}, kSmallFont);
    makeParagraph(contents, "TournamentSubTitle2", {width, 90}, {}, kSmallFont);
    // Sized for three rows, so it has to match the number of entries in kPeriods. A fourth period
    // would run past the box into the part below.
    engine::Node* spending = UiBuilder::node(contents, "SpendingRows", {width, RestrictionRowController::kSpendingHeight * 3});
    float top = 0;
    for (std::string_view period : GameRestrictionsModel::kPeriods) {
        // Both lists share buildRow. The last argument is true for these rows and false for the
        // stake rows, which also have their own height.
        engine::Node* row = RestrictionRowController::buildRow(spending, period, top, width, true);
        // The row's controller is added first and then handed to bindRow, which both kinds of item
        // controller go through.
        RestrictionRowController::bindRow(row->addComponent<GameRestrictionItemController>());
        top += RestrictionRowController::kSpendingHeight;
    }
    heading(contents, "StakeTitle", width, kTitleFont);
    makeParagraph(contents, "StakeSubTitle", {width, 90}, {}, kSmallFont);
    engine::Node* stakes = UiBuilder::node(contents, "StakeRows", {width, RestrictionRowController::kStakeHeight * 3});
    // Starts again at 0 because tops are counted within the box that holds the rows, and the stake
    // rows have a new one.
    top = 0;
    for (std::string_view playType : GameRestrictionsModel::kPlayTypes) {
        engine::Node* row = RestrictionRowController::buildRow(stakes, playType, top, width, false);
        RestrictionRowController::bindRow(row->addComponent<StakeRestrictionItemController>());
        top += RestrictionRowController::kStakeHeight;
    }
    for (const char* name : {"Info1", "Info2", "Info3"}) {
        makeParagraph(contents, name, {width, 110}, {}, kSmallFont);
    }
    // Runs after the notes, which are the last children, so that they are placed and counted as
    // well.
    layoutContents(contents);
    auto* controller = page->addComponent<GameRestrictionsController>();
    bindTo(buttonAt(page, layout::kBackButton), settings, &SettingController::OnClickBackButton, std::string("gameRestrictions"));
    bindTo(buttonAt(page, layout::kLoneCancelButton), controller, &GameRestrictionsController::OnClickCancelButton);
}
