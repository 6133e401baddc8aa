// The message box and the private-table password box.
#include "popups/CommonUiPopup.h"

#include "core/Format.h"
#include "core/Global.h"
#include "core/LanguageText.h"
#include "core/LobbyMenu.h"
#include "core/SceneNames.h"
#include "core/inc_mode.h"
#include "core/lib_path.h"
#include "core/lib_pokerrule.h"
#include "core/lib_sound.h"
#include "platform/device/BrowserOpener.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "popups/CommonUi.h"
#include "popups/CommonUiBuyInPopup.h"
#include "popups/CommonUiLayout.h"
#include "popups/CommonUiLoading.h"
#include "popups/CommonUiZephraRegisterPopup.h"
#include "popups/PopupButtonTable.h"
#include "popups/PopupErrorCodes.h"
#include "popups/ServerTextLinks.h"
#include "session/GamesApiConnect.h"
#include "table/scene/CtrUI.h"
#include "table/scene/GameView.h"
#include "table/scene/PokerModel.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"
#include "table/seats/PlayView.h"

#include <algorithm>
#include <utility>

// Runs one reusable message box and a password box, each with callbacks or built-in actions behind
// its buttons. An opening stores its callbacks, shows the dim and the panels, and lets SetPopupBtn
// set the action names and labels; the message box also restarts its pop-in and is fitted to its
// text. A click closes the box first and then runs the stored callback or btnActionHandler. Both
// boxes share isOpened, the dim, oneBtnType and twoBtnType, so the latest opening decides what the
// buttons do. The countdown and the delayed text fit are keyed calls that must be cancelled or
// replaced, or they would act on a later box.
CommonUiPopup* CommonUiPopup::popup = nullptr;

namespace layout = commonui_layout;

namespace {

constexpr std::string_view kCountdownKey = "countdown";
constexpr std::string_view kHeightFitKey = "heightFit";
// Below this the growth counts as not yet at full size, so float steps land on five steps.
constexpr float kScaleTolerance = 1e-4F;

// A colour of the skin's "commonUiPopup" / "popUp" section, or the fallback when the global
// state, its colour configuration or the key is missing.
std::string skinColor(std::string_view key, std::string_view fallback)
{
    if (Global::global == nullptr) {
        return std::string(fallback);
    }
    const engine::Json section = Global::global->colorConfig["commonUiPopup"]["popUp"];
    const engine::Json value = section[key];
    return value.isString() ? value.asString() : std::string(fallback);
}

bool isTableScene(engine::Engine& owner)
{
    return owner.scenes().activeSceneName() == SceneNames::kTableScene;
}

} // namespace

void CommonUiPopup::awake()
{
    keepInstanceIn(popup);
    fillErrorCodeMap();
    // The text that comes with the layout gets the same Format::MigrateMsg pass as later messages,
    // but not the link pass of this class's own MigrateMsg.
    if (engine::Text* label = bodyText()) {
        label->setText(Format::MigrateMsg(label->text()));
    }
}

void CommonUiPopup::fillErrorCodeMap()
{
    errorCodeMap = PopupErrorCodes::makeMap();
}

void CommonUiPopup::noteOpening(const std::string& confirmMsg, inc_mode::PopupKind type)
{
    // The password box does not come through here, so the recorded message, type and count
    // describe the message box only.
    m_shownMessage = confirmMsg;
    m_shownType = type;
    ++m_openCount;
    // The check box of an earlier box that closed by itself reports to nobody: a box without a
    // check box never runs it, and the openings with one set their own after this.
    openPopUpWithCheckBoxIsChecekedBtn = nullptr;
}

// ---- Openings ----

void CommonUiPopup::openPopUpWithOneButton(
    const std::string& confirmMsg, inc_mode::PopupKind type, callbackOpenPopUpWithOneButton callback, const std::string& title)
{
    noteOpening(confirmMsg, type);
    // A countdown left from an earlier box would otherwise close this one when it runs out.
    stopCountdown();
    // Must be set before showDimAndStyle, because SetLocalizableString picks the title from it.
    anyTitle = title;
    oneButtonCallback = std::move(callback);
    isOpened = true;
    const std::string migrated = MigrateMsg(confirmMsg);
    // The label shows this text at once; the version with converted line breaks replaces it when
    // the delayed fit runs.
    setLabel(bodyText(), migrated);
    setInitialSizeAndScale();
    showDimAndStyle();
    showPanels(Buttons::One, CheckBoxShown::No);
    setBodyText(Format::replaceNewLine(migrated));
    SetPopupBtn(type);
}

void CommonUiPopup::openPopUpWithTwoButtons(const std::string& confirmMsg, inc_mode::PopupKind type,
    callbackOpenPopUpWithTwoButtonLeft callbackLeft, callbackOpenPopUpWithTwoButtonRight callbackRight,
    int32_t timeout)
{
    noteOpening(confirmMsg, type);
    // Has to come before isOpened is set and the dim is shown: closing the password box clears
    // isOpened and hides the dim.
    closeSheetsBeforeOpening();
    isLiveUpdatePopupOpenedInGC = false;
    isOpened = true;
    anyTitle.clear();
    twoButtonLeftCallback = std::move(callbackLeft);
    twoButtonRightCallback = std::move(callbackRight);
    setInitialSizeAndScale();
    const std::string migrated = MigrateMsg(confirmMsg);
    setLabel(bodyText(), migrated);
    showDimAndStyle();
    showPanels(Buttons::Two, CheckBoxShown::No);
    setBodyText(Format::replaceNewLine(migrated));
    SetPopupBtn(type);
    stopCountdown();
    // Starts last because the first tick writes the seconds into the title, which showDimAndStyle
    // would overwrite with the standard one. A timeout of zero or less means no countdown.
    if (timeout > 0) {
        startCountdown(timeout, true);
    }
}

void CommonUiPopup::openPopUpWithCheckBoxOneButton(const std::string& confirmMsg, const std::string& checkBoxLabel,
    inc_mode::PopupKind type, callbackOpenPopUpWithCheckBoxIsChecekedBtn checkCallback, callbackOpenPopUpWithOneButton callback,
    int32_t timeout, bool updateTitleForTimeout)
{
    noteOpening(confirmMsg, type);
    stopCountdown();
    // The box starts unchecked, so a tick left from an earlier box is not reported as the answer
    // to this one.
    if (engine::Toggle* toggle = checkBox()) {
        toggle->setIsOn(false);
    }
    anyTitle.clear();
    oneButtonCallback = std::move(callback);
    openPopUpWithCheckBoxIsChecekedBtn = std::move(checkCallback);
    isOpened = true;
    const std::string migrated = MigrateMsg(confirmMsg);
    setLabel(bodyText(), migrated);
    setInitialSizeAndScale();
    showDimAndStyle();
    showPanels(Buttons::One, CheckBoxShown::Yes);
    setLabel(checkBoxText(), checkBoxLabel);
    setBodyText(Format::replaceNewLine(migrated));
    SetPopupBtn(type);
    // With updateTitleForTimeout false the box still closes when the time is up, but its title
    // stays as it is.
    if (timeout > 0) {
        startCountdown(timeout, updateTitleForTimeout);
    }
}

void CommonUiPopup::openPopUpWithCheckBoxTwoButton(const std::string& confirmMsg, const std::string& checkBoxLabel,
    inc_mode::PopupKind type, callbackOpenPopUpWithCheckBoxIsChecekedBtn callback, callbackOpenPopUpWithTwoButtonLeft callbackLeft,
    callbackOpenPopUpWithTwoButtonRight callbackRight)
{
    noteOpening(confirmMsg, type);
    // This variant has no countdown of its own; one left from an earlier box must not close it.
    stopCountdown();
    isOpened = true;
    anyTitle.clear();
    twoButtonLeftCallback = std::move(callbackLeft);
    twoButtonRightCallback = std::move(callbackRight);
    openPopUpWithCheckBoxIsChecekedBtn = std::move(callback);
    setInitialSizeAndScale();
    const std::string migrated = MigrateMsg(confirmMsg);
    setLabel(bodyText(), migrated);
    showDimAndStyle();
    showPanels(Buttons::Two, CheckBoxShown::Yes);
    setLabel(checkBoxText(), checkBoxLabel);
    setBodyText(Format::replaceNewLine(migrated));
    SetPopupBtn(type);
}

void CommonUiPopup::onErrorPopupRequest(
    const std::string& errorCode, callbackOpenPopUpWithOneButton callback, bool isLoginError)
{
    // This code shows no box: the loading spinner stops, and the callback is neither stored nor
    // run.
    if (errorCode == "614") {
        if (CommonUiLoading::loading != nullptr) {
            CommonUiLoading::loading->spinOff();
        }
        return;
    }
    noteOpening(errorCode, inc_mode::ONE_BUTTON_DEFAULT);
    // The error box leaves `isOpened` alone, but a countdown of an earlier box must not close it.
    stopCountdown();
    closeSheetsBeforeOpening();
    oneButtonCallback = std::move(callback);
    anyTitle.clear();
    setInitialSizeAndScale();
    showDimAndStyle();

    // The recorded message of an error box is the code, while the label gets the text looked up
    // for it. The link pass runs before the line breaks are converted.
    const std::string message = PopupErrorCodes::message(errorCodeMap, errorCode, isLoginError);
    const std::string finalText = Format::replaceNewLine(ServerTextLinks::showUnsafeLinksAsText(message));
    setLabel(bodyText(), finalText);
    showPanels(Buttons::One, CheckBoxShown::No);
    setBodyText(finalText);
    SetPopupBtn(inc_mode::ONE_BUTTON_DEFAULT);
}

void CommonUiPopup::showPrivatePopup(inc_mode::PopupKind type, callbackPrivatePopUpWithContinueButton callBackContinue,
    callbackPrivatePopUpWithCancelButton callBackCancel)
{
    if (isTableScene(engine())) {
        // At a table the password belongs to a reserved seat. Without a focused model, or with
        // reservedSeat at -1, nothing opens and the callbacks passed in are dropped.
        const GameView* view = Tessary::focusedTable();
        const gameModel* model = view != nullptr ? view->model() : nullptr;
        if (model == nullptr || model->reservedSeat == -1) {
            return;
        }
    }
    anyTitle.clear();
    isOpened = true;
    // A text missing from the tables becomes an empty string, so the line break between the two
    // lines is there in any case.
    setLabel(privatePopupBodyText(),
        LanguageText::findGameView("common", "this-is-private-table").value_or("") + "\r\n"
            + LanguageText::findGameView("common", "enter-password").value_or(""));
    setLabel(privatePopupTitleText(), Format::ToUpperAscii(LanguageText::findGameView("common", "PrivateTable").value_or("")));
    setLabel(incorrectPasswordText(), LanguageText::findCommonMessage("ML-incorrect-password").value_or(""));
    setLabel(privateContinueBtnText(), Format::ToUpperAscii(LanguageText::findGameView("common", "continue-btn").value_or("")));
    setLabel(privateCancelBtnText(), Format::ToUpperAscii(LanguageText::findGameView("common", "cancel-btn").value_or("")));
    privateContinueButtonCallBack = std::move(callBackContinue);
    privateCancelButtonCallBack = std::move(callBackCancel);
    showDimAndStyle();
    // Lets closeSheetsBeforeOpening find this box and close it when a message box needs the
    // screen.
    m_isPrivateShown = true;
    setActive(privatePopup(), true);
    // Sets the action names that the Continue and Cancel handlers compare before they use their
    // callbacks.
    SetPopupBtn(type);
}

// ---- Closing ----

void CommonUiPopup::closePopUp()
{
    // No button callback runs here: a box closed by its countdown ends without an answer, and the
    // button handlers run theirs after this call.
    stopCountdown();
    // A fit still pending would write the old text back into the label that is emptied below.
    cancelInvoke(kHeightFitKey);
    mlKey.clear();
    m_isBoxShown = false;
    setActive(popupPanel(), false);
    if (auto* loading = CommonUi::sibling<CommonUiLoading>(this)) {
        loading->showDim(false);
    }
    isOpened = false;
    setLabel(bodyText(), "");
}

// Hides the password box without running its callbacks. With isClearSeat true the reserved seat is
// given up as well, which Cancel and a message box taking over ask for; Continue passes false, so
// the reservation lasts while its callback handles the password.
void CommonUiPopup::closePrivatePopup(bool isClearSeat)
{
    m_isPrivateShown = false;
    setActive(privatePopup(), false);
    if (engine::Text* line = incorrectPasswordText()) {
        setActive(line->node(), false);
    }
    if (auto* loading = CommonUi::sibling<CommonUiLoading>(this)) {
        loading->showDim(false);
    }
    isOpened = false;
    if (!isClearSeat || !isTableScene(engine()) || Tessary::tessary == nullptr) {
        return;
    }
    const int32_t channel = Tessary::tessary->gameChannel;
    GameView* view = Tessary::focusedTable();
    gameModel* model = view != nullptr ? view->model() : nullptr;
    // At a tournament table the reservation is left as it is.
    if (model == nullptr || lib_pokerrule::isTournament(channel)) {
        return;
    }
    // The number is copied before the model is reset to -1, because clearSeat still needs it.
    const int32_t seat = model->reservedSeat;
    model->reservedSeat = -1;
    if (CtrUI::ctrUI != nullptr) {
        CtrUI::ctrUI->OnEmptySeat(channel);
    }
    if (PlayView* seats = view->playerView()) {
        seats->clearSeat(seat);
    }
}

// With true the password box is shown again with the wrong-password line and an empty field; with
// false both the line and the box are hidden. The stored callbacks are not touched.
void CommonUiPopup::invalidPrivatePopup(bool isInvalid)
{
    if (engine::Text* line = incorrectPasswordText()) {
        setActive(line->node(), isInvalid);
    }
    if (engine::InputField* field = privatePassword()) {
        field->setText("");
    }
    if (auto* loading = CommonUi::sibling<CommonUiLoading>(this)) {
        loading->showDim(true);
    }
    UpdateDimColor();
    m_isPrivateShown = isInvalid;
    setActive(privatePopup(), isInvalid);
}

void CommonUiPopup::closePopUpIgnoreCallback(const std::string& /*btnType*/) {}

void CommonUiPopup::stopTimersAndAnimations()
{
    stopCountdown();
}

// ---- Steps of the openings ----

void CommonUiPopup::closeSheetsBeforeOpening()
{
    if (auto* sheet = CommonUi::sibling<CommonUiZephraRegisterPopup>(this)) {
        sheet->onCloseRegisterPopup();
    }
    if (auto* buyIn = CommonUi::sibling<CommonUiBuyInPopup>(this)) {
        // The buy-in's close handler is run only when that popup is showing.
        if (!buyIn->getHidden()) {
            buyIn->OnClickedCloseBtn();
        }
    }
    // Passing true also gives up the reserved seat; the cancel callback is not run.
    if (m_isPrivateShown) {
        closePrivatePopup(true);
    }
}

void CommonUiPopup::setInitialSizeAndScale()
{
    // An earlier text may have stretched the label in fitBodyHeight or shortened it in
    // fitBoxToText, so each opening starts again from the initial height. This must come before
    // setBodyText, which applies the new fit.
    if (engine::Text* label = bodyText()) {
        label->node()->transform().size.y = kInitialBodyHeight;
    }
    if (engine::Node* container = TextContainer()) {
        container->transform().size = {0, kInitialBodyHeight};
    }
    if (engine::Node* panel = popupPanel()) {
        panel->transform().scale = {kInitialScale, kInitialScale};
    }
    // update() does the growing, so it needs both the flag and the request for updates.
    isMoving = true;
    setWantsUpdate(true);
}

void CommonUiPopup::showDimAndStyle()
{
    if (auto* loading = CommonUi::sibling<CommonUiLoading>(this)) {
        loading->showDim(true);
    }
    UpdateSkinColor();
    SetLocalizableString();
}

// Must run before setBodyText: fitBoxToText looks at whether the check box row is active to decide
// how much room to keep.
void CommonUiPopup::showPanels(Buttons buttons, CheckBoxShown checkBoxShown)
{
    m_isBoxShown = true;
    setActive(popupPanel(), true);
    setActive(oneButtonPanel(), buttons == Buttons::One);
    setActive(twoButtonPanel(), buttons == Buttons::Two);
    setActive(CheckBoxPannel(), checkBoxShown == CheckBoxShown::Yes);
}

// The text goes into bodyTextTrick first, only to be measured, and reaches bodyText when the
// delayed fit runs. If the measuring label is missing, kInitialBodyHeight is used, which gives a
// cut of 0 and leaves the box at its full height.
void CommonUiPopup::setBodyText(const std::string& text)
{
    setLabel(bodyTextTrick(), text);
    const engine::Text* trick = bodyTextTrick();
    fitBoxToText(trick != nullptr ? trick->preferredHeight() : kInitialBodyHeight);
    // A later opening replaces the fit of an earlier one, so an old text never lands in a new box.
    invoke(std::string(kHeightFitKey), kHeightFitDelay, [this, text] { fitBodyHeight(text); });
}

void CommonUiPopup::fitBoxToText(float textHeight)
{
    engine::Node* box = popupPanel();
    if (box == nullptr) {
        return;
    }
    // Room kept between the text and the buttons, and the check box's row when it shows.
    const engine::Node* checkBoxRow = CheckBoxPannel();
    const float kept = checkBoxRow != nullptr && checkBoxRow->activeSelf() ? 100.0F : 40.0F;
    // For a text 100 shorter than kInitialBodyHeight the cut is 100 - 40 = 60, or 100 - 100 = 0
    // with the check box row. The lower bound keeps a long text from enlarging the box, the upper
    // one keeps the box at kShortestBoxHeight or more. std::clamp needs its bounds in order, so
    // kBoxHeight must not fall below kShortestBoxHeight.
    const float cut = std::clamp(kInitialBodyHeight - textHeight - kept, 0.0F, layout::kBoxHeight - layout::kShortestBoxHeight);
    // Heights and positions here are worked out from the layout constants, not from the current
    // values, so cuts of successive openings do not add up.
    box->transform().size.y = layout::kBoxHeight - cut;
    // The title comes down and the buttons up by half the cut each; the body shrinks about its
    // centre, so its text still starts right under the title.
    const auto placeY = [this](std::string_view path, float y) {
        if (engine::Node* part = partNode(path)) {
            part->transform().localPosition.y = y;
        }
    };
    // With a cut of 60 the title moves down by 30 and the button rows and check box up by 30,
    // matching a box that loses 30 at each end.
    placeY(layout::kTitle, layout::kTitleY - cut / 2);
    placeY(layout::kOneButtonPanel, layout::kButtonPanelY + cut / 2);
    placeY(layout::kTwoButtonPanel, layout::kButtonPanelY + cut / 2);
    placeY(layout::kCheckBoxPanel, layout::kCheckBoxPanelY + cut / 2);
    // The body, its container and the label lose the same amount, so the margins between them stay
    // the same.
    for (const auto& [path, height] : {std::pair{layout::kBody, layout::kBodyHeight},
             std::pair{layout::kTextContainer, kInitialBodyHeight}, std::pair{layout::kBodyText, kInitialBodyHeight}}) {
        if (engine::Node* part = partNode(path)) {
            part->transform().size.y = height - cut;
        }
    }
}

void CommonUiPopup::fitBodyHeight(const std::string& finalText)
{
    engine::Text* label = bodyText();
    if (label == nullptr) {
        return;
    }
    const engine::Text* trick = bodyTextTrick();
    const float measured = trick != nullptr ? trick->preferredHeight() : 0;
    // Only a text taller than kTallBodyHeight stretches the label; a shorter one keeps the height
    // fitBoxToText gave it.
    if (measured > kTallBodyHeight) {
        engine::Node* labelNode = label->node();
        labelNode->transform().size.y = measured;
        // The label is moved so that its world position is at the stated height; the ancestors'
        // scales turn the world offset into a local one.
        float scaleY = 1;
        // The walk starts at the parent because the label's local position is measured in its
        // parent's space, so its own scale does not count.
        for (const engine::Node* up = labelNode->parent(); up != nullptr; up = up->parent()) {
            scaleY *= up->transform().scale.y;
        }
        // With a combined scale of 0.5, a world offset of 30 becomes a local move of 60. A scale
        // of zero has no such conversion, so the move is skipped.
        if (scaleY != 0) {
            const float offset = kTallBodyWorldY - labelNode->worldPosition().y;
            labelNode->transform().localPosition.y += offset / scaleY;
        }
    }
    label->setText(finalText);
}

void CommonUiPopup::UpdateSkinColor()
{
    // The dim colour is refreshed on each call, before the check that lets the other parts be
    // painted only once.
    UpdateDimColor();
    // Before the global state has read the skin's colours (the update scene) the box keeps the
    // layout's colours, and takes the skin's once they are there.
    if (isUpdated || Global::global == nullptr || Global::global->colorConfig.isEmpty()) {
        return;
    }
    const auto paint = [](engine::Image* image, std::string_view key, std::string_view fallback) {
        if (image != nullptr) {
            image->setColor(Format::ParseColor(skinColor(key, fallback)));
        }
    };
    paint(oneBtn(), "oneBtn", "#ff0000");
    paint(twoBtnLeft(), "twoBtnLeft", "#ff0000");
    paint(twoBtnRight(), "twoBtnRight", "#ff0000");
    // Both pictures of the check box take the same skin key, so they always share one colour.
    paint(checkBtnOn(), "checkBtn", "#000000");
    paint(checkBtnOff(), "checkBtn", "#000000");
    paint(privateContinueBtn(), "privateContinueBtn", "#ff0000");
    paint(privateCancelBtn(), "privateCancelBtn", "#ff0000");
    if (engine::Node* panel = popupPanel()) {
        paint(panel->getComponent<engine::Image>(), "popUpBg", "#ffffff");
    }
    paint(body(), "popUpBg", "#ffffff");
    const engine::Color textColor = Format::ParseColor(skinColor("popUpText", "#000000"));
    for (engine::Text* label : {bodyText(), title(), checkBoxText()}) {
        if (label != nullptr) {
            label->setColor(textColor);
        }
    }
    // Set only after a pass with a loaded configuration. From then on a change of colorConfig
    // reaches the dim but not the box, unless isUpdated is cleared.
    isUpdated = true;
}

void CommonUiPopup::UpdateDimColor()
{
    if (auto* loading = CommonUi::sibling<CommonUiLoading>(this)) {
        loading->setDimColor(skinColor("popUpDim", "#00000099"));
    }
}

void CommonUiPopup::SetLocalizableString()
{
    // A title given by the opening wins over the standard one. If the tables have no standard
    // title either, the label keeps the text it has.
    if (!anyTitle.empty()) {
        setTitleText(anyTitle);
    } else if (std::optional<std::string> text = LanguageText::findGameView("common", "popup-title")) {
        setTitleText(*text);
    }
}

std::vector<std::string> CommonUiPopup::GetBtnType(inc_mode::PopupKind type) const
{
    std::vector<std::string> names;
    for (std::string_view action : PopupButtonTable::actions(type)) {
        names.emplace_back(action);
    }
    return names;
}

void CommonUiPopup::SetPopupBtn(inc_mode::PopupKind type)
{
    const std::vector<std::string> names = GetBtnType(type);
    // The table must give at least one action for each type, since front() on an empty list is
    // undefined. The first name serves the single or the left button, the second the right one;
    // with a single name twoBtnType keeps its earlier value.
    oneBtnType = names.front();
    if (names.size() > 1) {
        twoBtnType = names[1];
    }
    SetBtnText(type);
}

void CommonUiPopup::SetBtnText(inc_mode::PopupKind type)
{
    const PopupButtonKind& kind = PopupButtonTable::kind(type);
    const auto apply = [this](engine::Text* label, const PopupLabel& source) {
        std::optional<std::string> text;
        switch (source.source) {
        case PopupLabel::Source::AsBefore:
            return;
        case PopupLabel::Source::GameView:
            text = LanguageText::findGameView(source.group, source.key);
            break;
        case PopupLabel::Source::WebsiteView2:
            text = LanguageText::findWebsiteView2(source.group, source.key);
            break;
        case PopupLabel::Source::LiteralThenGameView:
            // The literal is written first, so it remains when the table has no text for the key.
            setLabel(label, std::string(source.literal));
            text = LanguageText::findGameView(source.group, source.key);
            break;
        }
        // A text missing from the tables leaves the label as it was.
        if (text) {
            setLabel(label, *text);
        }
    };
    // The kind's first label goes to the single button or to the left one, depending on the type,
    // in the same way as the first action name.
    if (PopupButtonTable::labelsSingleButton(type)) {
        apply(oneButtonText(), kind.firstLabel);
    } else {
        apply(twoButtonLeftText(), kind.firstLabel);
        apply(twoButtonRightText(), kind.secondLabel);
    }
}

std::string CommonUiPopup::MigrateMsg(const std::string& text) const
{
    // The link pass comes second so that it works on the migrated text, the one that will be
    // shown.
    return ServerTextLinks::showUnsafeLinksAsText(Format::MigrateMsg(text));
}

// ---- Built-in actions ----

void CommonUiPopup::btnActionHandler(std::string_view action)
{
    // A negative channel means the box has no table; the branches that need one check for it
    // before they send or play anything.
    const int32_t channel = tableChannel();
    if (action == TYPE_WINDOWCLOSE || action == TYPE_WINDOWCLOSE_LOGOUT || action == TYPE_CLOSE_CALLBACK) {
        leaveThisTable();
    } else if (action == TYPE_LOGOUT) {
        // The target view is set before the lobby scene is loaded, so the value is in place when
        // that scene starts.
        if (Global::global != nullptr) {
            Global::global->targetIntroView = LobbyMenu::Login;
            Global::global->isFromGC = true;
        }
        closePopUp();
        engine().scenes().loadScene(std::string(SceneNames::kLobbyScene));
    } else if (action == TYPE_RELOAD) {
        engine().scenes().loadScene(std::string(SceneNames::kTableScene));
    } else if (action == TYPE_APPQUIT) {
        engine().requestQuit();
    } else if (action == TYPE_WAIT) {
        if (channel >= 0 && GamesApiConnect::gamesApiConnect != nullptr) {
            GamesApiConnect::gamesApiConnect->sendMessage_TryJoinWithInvite(channel);
        }
    } else if (action == TYPE_WAITCANCEL) {
        // The unjoin message goes out before leaveThisTable closes the window of the same channel.
        if (channel >= 0 && GamesApiConnect::gamesApiConnect != nullptr) {
            GamesApiConnect::gamesApiConnect->sendMessage_Unjoin(channel);
        }
        leaveThisTable();
    } else if (action == TYPE_SOUNDON) {
        if (channel >= 0 && lib_sound::sound != nullptr) {
            lib_sound::sound->playSound(channel, inc_mode::SOUND_SILENT);
        }
    } else if (action == TYPE_SOUNDOFF) {
        if (PokerModel::tessaryModel != nullptr) {
            PokerModel::tessaryModel->isSoundOn = false;
        }
    }
    // Every other action name (and an empty one) does nothing beyond closing the box.
}

void CommonUiPopup::leaveThisTable()
{
    const int32_t channel = tableChannel();
    if (channel >= 0) {
        lib_path::closeWindow(channel);
    }
}

int32_t CommonUiPopup::tableChannel() const
{
    return CommonUi::tableChannelOf(node());
}

// ---- Controls ----

void CommonUiPopup::reportCheckBox(bool isChecked)
{
    if (openPopUpWithCheckBoxIsChecekedBtn) {
        // The member is emptied before the call, so the answer is reported once, and a callback
        // that opens another check box popup can store a new one without having it wiped
        // afterwards.
        auto callback = std::exchange(openPopUpWithCheckBoxIsChecekedBtn, nullptr);
        callback(isChecked);
    }
}

bool CommonUiPopup::isCheckBoxOn() const
{
    const engine::Toggle* toggle = checkBox();
    return toggle != nullptr && toggle->isOn();
}

void CommonUiPopup::OnClickOneButton()
{
    // A copy is needed because finishButton takes the name by reference and runs callbacks before
    // using it; a callback that opens another box overwrites oneBtnType.
    const std::string action = oneBtnType;
    bool takesCallback = action == TYPE_CALLBACK;
    // The callback is taken only for TYPE_CALLBACK; for other names the built-in action runs and
    // the callback stays stored. If none was stored, btnActionHandler has no branch for
    // TYPE_CALLBACK, so the click just closes the box.
    finishButton(action, takesCallback ? std::exchange(oneButtonCallback, nullptr) : nullptr);
}

void CommonUiPopup::OnClickTwoButtonLeft()
{
    // The left button uses the first action name, the same member as the single button. It also
    // takes its callback for TYPE_CASH, which the other two buttons do not.
    const std::string action = oneBtnType;
    bool takesCallback = action == TYPE_CALLBACK || action == TYPE_CASH;
    finishButton(action, takesCallback ? std::exchange(twoButtonLeftCallback, nullptr) : nullptr);
}

void CommonUiPopup::OnClickTwoButtonRight()
{
    const std::string action = twoBtnType;
    bool takesCallback = action == TYPE_CALLBACK;
    finishButton(action, takesCallback ? std::exchange(twoButtonRightCallback, nullptr) : nullptr);
}

void CommonUiPopup::finishButton(const std::string& action, std::function<void()> callback)
{
    // The box closes first, so a callback that opens a follow-up box keeps it open.
    const bool isChecked = isCheckBoxOn();
    closePopUp();
    // The check box answer goes out before the button's own callback, so that callback can rely on
    // what the first one stored.
    reportCheckBox(isChecked);
    if (callback) {
        callback();
    } else {
        btnActionHandler(action);
    }
}

void CommonUiPopup::OnClickPrivateContinueBtn()
{
    // The password is read before the box closes and passed on as a copy.
    const engine::InputField* field = privatePassword();
    const std::string password = field != nullptr ? field->text() : std::string();
    const std::string action = oneBtnType;
    callbackPrivatePopUpWithContinueButton callback;
    // The callback is moved out only when the action asks for it, and can then run once; otherwise
    // the name goes to btnActionHandler.
    if (action == TYPE_PRIVATE_CALLBACK && privateContinueButtonCallBack) {
        callback = std::exchange(privateContinueButtonCallBack, nullptr);
    }
    // The typed password stays in the field.
    closePrivatePopup(false);
    if (callback) {
        callback(password);
    } else {
        btnActionHandler(action);
    }
}

void CommonUiPopup::OnClickPrivateCancelBtn()
{
    // Cancel gives up the reserved seat before its callback or action runs and, unlike Continue,
    // empties the field.
    closePrivatePopup(true);
    if (engine::InputField* field = privatePassword()) {
        field->setText("");
    }
    const std::string action = twoBtnType;
    if (action == TYPE_PRIVATE_CLOSE_CALLBACK && privateCancelButtonCallBack) {
        // Taking the callback out before calling it lets it open the password box again with new
        // callbacks.
        auto callback = std::exchange(privateCancelButtonCallBack, nullptr);
        callback();
    } else {
        btnActionHandler(action);
    }
}

void CommonUiPopup::OnPointerClick(engine::Vec2 position)
{
    if (!isActiveAndEnabled()) {
        return;
    }
    const engine::Text* label = bodyText();
    if (label == nullptr) {
        return;
    }
    if (std::optional<std::string> link = label->linkAt(position)) {
        openBodyLink(*link);
    }
}

void CommonUiPopup::openBodyLink(const std::string& linkId)
{
    if (isActiveAndEnabled()) {
        ServerTextLinks::openInBrowser(linkId, "message box");
    }
}

// ---- Countdown and pop-in ----

void CommonUiPopup::startCountdown(int32_t seconds, bool updatesTitle)
{
    // With 3 seconds the title shows 3, 2 and 1 at seconds 0, 1 and 2, and the box closes on the
    // tick at second 3. The members are set before the repeat starts because the first tick runs
    // at once and reads them.
    timeout = seconds;
    setTimeoutUpdatesTitle = updatesTitle;
    engine::RepeatOptions options;
    options.runNow = true;
    invokeRepeating(std::string(kCountdownKey), 0, 1, [this] { countdownTick(); }, options);
}

void CommonUiPopup::stopCountdown()
{
    cancelInvoke(kCountdownKey);
}

void CommonUiPopup::countdownTick()
{
    // The check comes before the title is written, so zero closes the box and is not shown. None
    // of the button callbacks runs.
    if (timeout <= 0) {
        stopCountdown();
        closePopUp();
        return;
    }
    if (setTimeoutUpdatesTitle) {
        setTitleText(std::to_string(timeout) + std::string(kSecondsSuffix));
    }
    --timeout;
}

// Grows the panel by a fixed step per call whatever time has passed, so the pop-in lasts a number
// of frames rather than a length of time. Once x is within the tolerance of 1, the next call sets
// the scale to exactly 1 and ends the updates.
void CommonUiPopup::update(double /*deltaTime*/)
{
    if (!isMoving) {
        setWantsUpdate(false);
        return;
    }
    engine::Node* panel = popupPanel();
    if (panel == nullptr) {
        // Clearing the flag is enough: the next call takes the first branch and switches the
        // updates off.
        isMoving = false;
        return;
    }
    engine::Vec2& scale = panel->transform().scale;
    if (scale.x < 1 - kScaleTolerance) {
        scale = {scale.x + kGrowthStep, scale.y + kGrowthStep};
    } else {
        scale = {1, 1};
        isMoving = false;
        setWantsUpdate(false);
    }
}

// ---- Parts ----

void CommonUiPopup::setTitleText(const std::string& text)
{
    setLabel(title(), text);
}

// Accepts a missing label, so an opening still works on a layout that lacks some of the parts.
void CommonUiPopup::setLabel(engine::Text* label, const std::string& text)
{
    if (label != nullptr) {
        label->setText(text);
    }
}

void CommonUiPopup::setActive(engine::Node* part, bool active)
{
    if (part != nullptr) {
        part->setActive(active);
    }
}

// Hidden nodes are included because the openings fill and resize parts before showing them, and
// one of the two button rows is inactive while the box is open.
engine::Node* CommonUiPopup::partNode(std::string_view path) const
{
    return node() != nullptr ? node()->find(path, engine::Lookup::IncludeInactive) : nullptr;
}

// Null when the node or its component is missing, so callers must check the result. The lookup is
// repeated on each call and nothing is cached.
template <class T>
T* CommonUiPopup::part(std::string_view path) const
{
    const engine::Node* found = partNode(path);
    return found != nullptr ? found->getComponent<T>() : nullptr;
}

engine::Node* CommonUiPopup::popupPanel() const { return partNode(layout::kPopupPanel); }
engine::Node* CommonUiPopup::oneButtonPanel() const { return partNode(layout::kOneButtonPanel); }
engine::Node* CommonUiPopup::twoButtonPanel() const { return partNode(layout::kTwoButtonPanel); }
engine::Node* CommonUiPopup::CheckBoxPannel() const { return partNode(layout::kCheckBoxPanel); }
engine::Node* CommonUiPopup::TextContainer() const { return partNode(layout::kTextContainer); }
engine::Text* CommonUiPopup::title() const { return part<engine::Text>(layout::kTitle); }
engine::Image* CommonUiPopup::body() const { return part<engine::Image>(layout::kBody); }
engine::Text* CommonUiPopup::bodyText() const { return part<engine::Text>(layout::kBodyText); }
engine::Text* CommonUiPopup::bodyTextTrick() const { return part<engine::Text>(layout::kBodyTextTrick); }
engine::Text* CommonUiPopup::oneButtonText() const { return part<engine::Text>(layout::kOneButtonText); }
engine::Text* CommonUiPopup::twoButtonLeftText() const { return part<engine::Text>(layout::kTwoButtonLeftText); }
engine::Text* CommonUiPopup::twoButtonRightText() const { return part<engine::Text>(layout::kTwoButtonRightText); }
engine::Text* CommonUiPopup::checkBoxText() const { return part<engine::Text>(layout::kCheckBoxText); }
engine::Toggle* CommonUiPopup::checkBox() const { return part<engine::Toggle>(layout::kCheckBox); }
engine::Image* CommonUiPopup::oneBtn() const { return part<engine::Image>(layout::kOneBtn); }
engine::Image* CommonUiPopup::twoBtnLeft() const { return part<engine::Image>(layout::kTwoBtnLeft); }
engine::Image* CommonUiPopup::twoBtnRight() const { return part<engine::Image>(layout::kTwoBtnRight); }
engine::Image* CommonUiPopup::checkBtnOn() const { return part<engine::Image>(layout::kCheckBtnOn); }
engine::Image* CommonUiPopup::checkBtnOff() const { return part<engine::Image>(layout::kCheckBtnOff); }
engine::Node* CommonUiPopup::privatePopup() const { return partNode(layout::kPrivatePopup); }
engine::Text* CommonUiPopup::privatePopupTitleText() const { return part<engine::Text>(layout::kPrivatePopupTitleText); }
engine::Text* CommonUiPopup::privatePopupBodyText() const { return part<engine::Text>(layout::kPrivatePopupBodyText); }
engine::InputField* CommonUiPopup::privatePassword() const { return part<engine::InputField>(layout::kPrivatePassword); }
engine::Text* CommonUiPopup::incorrectPasswordText() const { return part<engine::Text>(layout::kIncorrectPasswordText); }
engine::Image* CommonUiPopup::privateContinueBtn() const { return part<engine::Image>(layout::kPrivateContinueBtn); }
engine::Text* CommonUiPopup::privateContinueBtnText() const
{
    return part<engine::Text>(layout::kPrivateContinueBtnText);
}
engine::Image* CommonUiPopup::privateCancelBtn() const { return part<engine::Image>(layout::kPrivateCancelBtn); }
engine::Text* CommonUiPopup::privateCancelBtnText() const { return part<engine::Text>(layout::kPrivateCancelBtnText); }
