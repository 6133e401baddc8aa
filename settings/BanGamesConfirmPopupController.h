// The box that confirms one self-exclusion once the player has typed its confirm word.
#pragma once

#include "platform/json/Json.h"
#include "platform/scene/Component.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Button;
class InputField;
class Text;
} // namespace engine

// Opened with a confirmation request {"restrictionType", "banGamesMode", "confirmWord", "banDays",
// "headerTitle", "description", "actionBtn"}. The action works only while the input holds the
// confirm word (in any letter case); it hands {group: {"duration": "P{days}D" or "Inf"}} to the
// action callback and closes. Close and Cancel only close. Hiding the box by any means forgets
// the request and empties the input.
class BanGamesConfirmPopupController : public engine::Component {
public:
    static constexpr std::string_view PERMANENT_BAN = "Inf";

    using CallbackBtnAction = std::function<void(const engine::Json& body)>;

    std::string confirmWord;
    std::string restrictionType;
    std::string banGamesMode;
    std::string banDays;
    bool isUpdated = false;
    CallbackBtnAction actionCallback;
    CallbackBtnAction closeCallback;

    void OpenConfirmPopup(const engine::Json& request, CallbackBtnAction action, CallbackBtnAction close);
    void OpenConfirmPopup(const engine::Json& request);
    void OnValueChangedConfirmWordInput();
    void OnClickActionBtn();
    void OnClickCloseBtn();
    void OnClickCancelBtn();
    void EnabledActionBtn();
    void DisabledActionBtn();
    void SetErrorMsg(bool isShown);
    void SetLocalizableString();
    void UpdateSkinColor();

    bool isOpen() const;
    engine::InputField* confirmWordInput() const;
    engine::Button* actionBtn() const;
    bool isErrorShown() const;

protected:
    void awake() override;
    void onDisable() override;

private:
    void hide();
    void forget();
};
