// The box that asks why the account is closed; only its Send closes the account.
#pragma once

#include "platform/json/Json.h"
#include "platform/scene/Component.h"

#include <functional>
#include <string_view>

namespace engine {
class Button;
class InputField;
} // namespace engine

// Send works once a reason is typed and hands {"reasonMsg": reason} to the action callback. Close
// and the header's close button only hide the box (the close callback gets {"reasonMsg": ""}),
// so closing it never closes the account. Hiding it by any means empties the reason.
class DisableAccountPopupController : public engine::Component {
public:
    using CallbackBtnAction = std::function<void(const engine::Json& result)>;

    bool isUpdated = false;
    CallbackBtnAction actionCallback;
    CallbackBtnAction closeCallback;

    void OpenPopup(CallbackBtnAction action, CallbackBtnAction close);
    void OnValueChangedReasonMsgInput();
    void OnClickSendBtn();
    void OnClickCloseBtn();
    // "send" or "close".
    void onClickRGDisablePopup(std::string_view action);
    void ClosePopup();
    void EnabledSendBtn();
    void DisabledSendBtn();
    void Init();
    void SetLocalizableString();
    void UpdateSkinColor();

    bool isOpen() const;
    engine::InputField* reasonMsgInput() const;
    engine::Button* sendBtn() const;

protected:
    void onDisable() override;
};
