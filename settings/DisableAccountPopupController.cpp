// The reason box of the account closure.
#include "settings/DisableAccountPopupController.h"

#include "core/LanguageText.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "settings/SettingsBuildParts.h"
#include "settings/SettingsColors.h"
#include "settings/SettingsLayout.h"
#include "settings/SettingsTexts.h"

namespace layout = settings_layout;
using settings_build::partAt;

// Collects the reason for an account closure and passes it on through the callbacks given at
// opening. OpenPopup prepares the box before showing its node, and OnValueChangedReasonMsgInput
// then turns Send on or off with the text. Both buttons meet in onClickRGDisablePopup, which hides
// the box first and runs the matching callback afterwards. Hiding leads to onDisable, which
// empties the text, so the reason has to be read before the box closes.
bool DisableAccountPopupController::isOpen() const
{
    return node()->activeSelf();
}

engine::InputField* DisableAccountPopupController::reasonMsgInput() const
{
    return partAt<engine::InputField>(node(), layout::kPopupInput);
}

engine::Button* DisableAccountPopupController::sendBtn() const
{
    return partAt<engine::Button>(node(), layout::kPopupActionButton);
}

// Runs at every opening: the texts are set afresh and Send starts off, while the colours are set
// once, as isUpdated stops later passes.
void DisableAccountPopupController::Init()
{
    UpdateSkinColor();
    SetLocalizableString();
    DisabledSendBtn();
}

void DisableAccountPopupController::OpenPopup(CallbackBtnAction action, CallbackBtnAction close)
{
    Init();
    // An empty callback leaves the one from an earlier opening in place; passing nullptr does not
    // clear it.
    if (action) {
        actionCallback = std::move(action);
    }
    if (close) {
        closeCallback = std::move(close);
    }
    if (engine::InputField* input = reasonMsgInput()) {
        // Emptied without notifying, so OnValueChangedReasonMsgInput is not relied on here; Init
        // has already turned Send off.
        input->setTextWithoutNotify("");
    }
    node()->setActive(true);
}

void DisableAccountPopupController::OnValueChangedReasonMsgInput()
{
    const engine::InputField* input = reasonMsgInput();
    if (input != nullptr && !input->text().empty()) {
        EnabledSendBtn();
    } else {
        DisabledSendBtn();
    }
}

void DisableAccountPopupController::OnClickSendBtn()
{
    onClickRGDisablePopup("send");
}

void DisableAccountPopupController::OnClickCloseBtn()
{
    onClickRGDisablePopup("close");
}

void DisableAccountPopupController::onClickRGDisablePopup(std::string_view action)
{
    const engine::InputField* input = reasonMsgInput();
    // Taken as a copy, because ClosePopup empties the input through onDisable before the callback
    // gets the reason.
    const std::string reason = input != nullptr ? input->text() : std::string();
    engine::Json result = engine::Json::object();
    if (action == "send") {
        // Send is checked again: an empty reason never closes the account.
        if (reason.empty()) {
            return;
        }
        result.set("reasonMsg", reason);
        // Copied out of the member, so the running function stays alive even if it opens this box
        // again and replaces actionCallback.
        CallbackBtnAction send = actionCallback;
        ClosePopup();
        if (send) {
            send(result);
        }
        return;
    }
    result.set("reasonMsg", "");
    CallbackBtnAction close = closeCallback;
    ClosePopup();
    if (close) {
        close(result);
    }
}

void DisableAccountPopupController::ClosePopup()
{
    node()->setActive(false);
}

void DisableAccountPopupController::onDisable()
{
    if (engine::InputField* input = reasonMsgInput()) {
        input->setTextWithoutNotify("");
    }
    DisabledSendBtn();
}

void DisableAccountPopupController::EnabledSendBtn()
{
    settings_build::setButtonWorks(sendBtn(), true);
}

void DisableAccountPopupController::DisabledSendBtn()
{
    settings_build::setButtonWorks(sendBtn(), false);
}

void DisableAccountPopupController::SetLocalizableString()
{
    SettingsTexts::set(partAt<engine::Text>(node(), layout::kPopupDescription), SettingsTexts::options("tell-us-why-detail-msg"));
    SettingsTexts::set(partAt<engine::Text>(node(), layout::kPopupActionText), LanguageText::findWebsiteView2("chatclient", "btn-send"));
    SettingsTexts::set(partAt<engine::Text>(node(), layout::kPopupCancelText), LanguageText::findWebsiteView2("global-common", "Close"));
}

void DisableAccountPopupController::UpdateSkinColor()
{
    // The flag is set only past this check, so an opening before the colours are loaded leaves the
    // colouring to a later one.
    if (isUpdated || !SettingsColors::isLoaded()) {
        return;
    }
    isUpdated = true;
    const auto colour = [](std::string_view key, std::string_view fallback) {
        return SettingsColors::at({"settings", "disableAccount", key}, fallback);
    };
    if (auto* panel = partAt<engine::Image>(node(), layout::kPopupPanel)) {
        panel->setColor(colour("popupBg", "#ffffff"));
    }
    if (auto* close = partAt<engine::Text>(node(), std::string(layout::kPopupCloseButton) + "/Text")) {
        close->setColor(colour("popupCloseBtn", "#000000"));
    }
    for (std::string_view path : {layout::kPopupActionButton, layout::kPopupCancelButton}) {
        if (auto* image = partAt<engine::Image>(node(), path)) {
            // The image keeps its own alpha; only red, green and blue come from the colour table.
            image->setColor(colour("popupBtn", "#ff0000").withAlpha(image->color().a));
        }
    }
}
