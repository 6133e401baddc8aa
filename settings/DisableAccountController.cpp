// The account-closure page.
#include "settings/DisableAccountController.h"

#include "core/Format.h"
#include "core/LanguageText.h"
#include "core/inc_mode.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "settings/ConfirmWord.h"
#include "settings/DisableAccountPopupController.h"
#include "settings/RestrictionRequests.h"
#include "settings/SettingsBuildParts.h"
#include "settings/SettingsColors.h"
#include "settings/SettingsLayout.h"
#include "settings/SettingsTexts.h"

namespace layout = settings_layout;
using settings_build::partAt;


// Runs the account-closure page, where the disable button works only while the typed text matches
// the confirmation word. An edit goes through ConfirmWord, whose answer sets the button and the
// error message together. Pressing the button opens the reason box, and only a reason confirmed
// there reaches closeAccount, which resets the page, sends the request and shows the outcome.
// Setup happens at the first enabling, with colours chosen before Init, because Init paints the
// button with them.
engine::InputField* DisableAccountController::daInput() const
{
    return partAt<engine::InputField>(node(), layout::kDaInput);
}

engine::Button* DisableAccountController::disableBtn() const
{
    return partAt<engine::Button>(node(), layout::kDisableButton);
}

DisableAccountPopupController* DisableAccountController::reasonPopup() const
{
    return partAt<DisableAccountPopupController>(node(), layout::kReasonPopup);
}

bool DisableAccountController::isErrorShown() const
{
    // Inactive nodes are searched too, since the message is inactive while no error shows.
    const engine::Node* message = node()->find(layout::kDaErrorMsg, engine::Lookup::IncludeInactive);
    return message != nullptr && message->activeSelf();
}

void DisableAccountController::onEnable()
{
    // Later enablings skip the setup, since Init would erase the word typed before the page was
    // hidden.
    if (m_isSetUp) {
        return;
    }
    m_isSetUp = true;
    UpdateSkinColor();
    SetLocalizableString();
    Init();
}

void DisableAccountController::onDisable()
{
    // The reason box goes with its page; the typed word stays.
    if (DisableAccountPopupController* popup = reasonPopup()) {
        popup->ClosePopup();
    }
}

void DisableAccountController::Init()
{
    if (engine::InputField* input = daInput()) {
        // Set without a notification, so the change handler does not run; the message and the
        // button are reset directly below.
        input->setTextWithoutNotify("");
    }
    SetErrorMsg(false);
    setDisableBtn(false);
}

void DisableAccountController::setDisableBtn(bool works)
{
    engine::Button* button = disableBtn();
    if (button == nullptr) {
        return;
    }
    // The button's state and its colours change together here, so callers go through this method.
    // A missing image or caption is skipped.
    button->setInteractable(works);
    if (auto* image = button->node()->getComponent<engine::Image>()) {
        image->setColor(works ? disableOnBtnColor : disableOffBtnColor);
    }
    if (auto* caption = partAt<engine::Text>(node(), layout::kDisableText)) {
        caption->setColor(works ? disableOnBtnTextColor : disableOffBtnTextColor);
    }
}

void DisableAccountController::SetErrorMsg(bool isShown)
{
    if (engine::Node* message = node()->find(layout::kDaErrorMsg, engine::Lookup::IncludeInactive)) {
        message->setActive(isShown);
    }
}

void DisableAccountController::OnValueChangedTemporaryBanDayInput()
{
    const engine::InputField* input = daInput();
    // A missing input reads as empty text, which disarms the button without showing an error.
    switch (ConfirmWord::of(input != nullptr ? input->text() : std::string(), confirmWord)) {
    case ConfirmWord::State::Empty:
        setDisableBtn(false);
        SetErrorMsg(false);
        break;
    case ConfirmWord::State::Matches:
        setDisableBtn(true);
        SetErrorMsg(false);
        break;
    // An unfinished word already counts as wrong, so the error shows from the first letter until
    // the last one completes the match.
    case ConfirmWord::State::Wrong:
        setDisableBtn(false);
        SetErrorMsg(true);
        break;
    }
}

void DisableAccountController::OnClickDisableBtn()
{
    const engine::InputField* input = daInput();
    // The word is tested again at the press, so a call that arrives while the button is off opens
    // nothing.
    if (input == nullptr || ConfirmWord::of(input->text(), confirmWord) != ConfirmWord::State::Matches) {
        return;
    }
    OpenDisableAccountPopup(engine::Json());
}

void DisableAccountController::OpenDisableAccountPopup(const engine::Json&)
{
    DisableAccountPopupController* popup = reasonPopup();
    if (popup == nullptr) {
        return;
    }
    // The box holds the page only weakly: if the page is gone when the reason is confirmed, the
    // callback does nothing and no request is sent.
    popup->OpenPopup(
        [self = weakRef(this)](const engine::Json& result) {
            if (DisableAccountController* page = self.get()) {
                page->closeAccount(result);
            }
        },
        // Closing the box keeps the account: the page stays armed for another try.
        [](const engine::Json&) {});
}

void DisableAccountController::closeAccount(const engine::Json& result)
{
    // Disarms the page before the request goes out, so another request needs the word typed again,
    // also after a failure.
    Init();
    engine::Json body = engine::Json::object();
    body.set("reason", Format::ToString(result["reasonMsg"]));
    // Neither callback captures the page, so showing the outcome touches none of its members.
    RestrictionRequests::run(
        this,
        RestrictionRequests::closeAccount(body),
        [](const engine::Json&) {
            RestrictionRequests::showMessage("DA-account-closed", "Your account is closed.", {}, inc_mode::ONE_LOGOUT);
        },
        [](const std::string& status) {
            RestrictionRequests::showMessage(
                "DA-close-failed", "Your account could not be closed (error %1). It stays open; please try again.", status);
        });
}

void DisableAccountController::OnClickCancelBtn()
{
    if (DisableAccountPopupController* popup = reasonPopup()) {
        popup->ClosePopup();
    }
    // Cancel also clears the typed word, unlike hiding the page, which only closes the box.
    Init();
}

void DisableAccountController::SetLocalizableString()
{
    SettingsTexts::set(node(), layout::kHeaderTitle, SettingsTexts::options("disable-account-text"));
    SettingsTexts::set(node(), layout::kDaMsg1, SettingsTexts::options("DA-msg-1"));
    SettingsTexts::set(node(), layout::kDaMsg2, SettingsTexts::options("DA-msg-2"));
    SettingsTexts::set(node(), layout::kDaMsg3, SettingsTexts::options("DA-msg-3-for-mobile"));
    SettingsTexts::set(node(), layout::kDisableText, SettingsTexts::options("disable"));
    SettingsTexts::set(node(), std::string(layout::kLoneCancelButton) + "/Text", LanguageText::findWebsiteView2("global-common", "Cancel"));
}

void DisableAccountController::UpdateSkinColor()
{
    // While the colours are not loaded the flag stays false, so a later call can still paint.
    if (isUpdated || !SettingsColors::isLoaded()) {
        return;
    }
    isUpdated = true;
    SettingsColors::paintPageFrame(node(), layout::kLoneCancelButton, SettingsColors::at({"settings", "gamePlay", "cancelBtn"}, "#525252"));
    disableOnBtnColor = SettingsColors::at({}, "#ff0000");
    disableOnBtnTextColor = SettingsColors::at({"settings", "disableAccount", "disableOnBtnText"}, "#ffffff");
    disableOffBtnColor = SettingsColors::at({"settings", "disableAccount", "disableOffBtn"}, "#a3a3a3");
    disableOffBtnTextColor = SettingsColors::at({"settings", "disableAccount", "disableOffBtnText"}, "#666666");
    // Repaints the button in the colours just read. It also turns the button off whatever is
    // typed, so a call after a match would disarm the page until the next edit.
    setDisableBtn(false);
}
