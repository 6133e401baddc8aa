// The account-closure page: the word "disable" arms its button, which asks for a reason; only
// the reason box's Send closes the account.
#pragma once

#include "platform/json/Json.h"
#include "platform/scene/Component.h"
#include "platform/ui/Color.h"

#include <string_view>

namespace engine {
class Button;
class InputField;
} // namespace engine

class DisableAccountPopupController;

// Idle (Disable does not work), armed (the word is typed) or waiting (the reason box is up). Send
// returns the page to idle at once and sends the closure; the player is told how it ended: a
// closed account leads back to the login, a failure says nothing was closed.
class DisableAccountController : public engine::Component {
public:
    static constexpr std::string_view confirmWord = "disable";

    bool isUpdated = false;
    engine::Color disableOnBtnColor = engine::Color::fromBytes(0xFF, 0x00, 0x00);
    engine::Color disableOnBtnTextColor = engine::Color::kWhite;
    engine::Color disableOffBtnColor = engine::Color::fromBytes(0xA3, 0xA3, 0xA3);
    engine::Color disableOffBtnTextColor = engine::Color::fromBytes(0x66, 0x66, 0x66);

    void OnValueChangedTemporaryBanDayInput();
    void OnClickDisableBtn();
    void OnClickCancelBtn();
    void OpenDisableAccountPopup(const engine::Json& unused);
    void setDisableBtn(bool works);
    void SetErrorMsg(bool isShown);
    void Init();
    void SetLocalizableString();
    void UpdateSkinColor();

    engine::InputField* daInput() const;
    engine::Button* disableBtn() const;
    bool isErrorShown() const;
    DisableAccountPopupController* reasonPopup() const;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void closeAccount(const engine::Json& result);

    bool m_isSetUp = false;
};
