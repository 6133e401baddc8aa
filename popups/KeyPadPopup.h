// What the two on-screen number pads of a table share: opening with an amount and limits, the
// keys, the display, and handing the confirmed number back.
#pragma once

#include "core/TypedAmount.h"
#include "platform/json/Json.h"
#include "popups/KeyPadInput.h"
#include "popups/PopupComponent.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class Node;
class Text;
} // namespace engine

// A pad sits on a table's common UI root. It is opened with the starting amount (as the display
// shows it, without separators, in money or in big blinds), the options {"channel", "min", "max"
// (cents), "category", "mode"} and a callback; OK stays unusable while the amount is outside the
// limits, and the confirmed number goes to the callback exactly as typed, in currency units or
// big blinds, never through a binary fraction.
class KeyPadPopup : public PopupComponent {
public:
    using callbackOpenKeyPadPopup = std::function<void(const TypedAmount& number)>;

    static constexpr std::string_view BTN_DEL = KeyPadInput::BTN_DEL;
    static constexpr std::string_view BTN_DOT = KeyPadInput::BTN_DOT;
    static constexpr std::string_view BTN_OK = KeyPadInput::BTN_OK;
    static constexpr std::string_view BTN_CANCEL = "CancelBtn";
    // Digit keys are named this followed by their digit.
    static constexpr std::string_view kDigitPrefix = "KeyPadBtn_";

    engine::Json _options;
    int32_t channel = -1;
    bool isReal = true;
    callbackOpenKeyPadPopup keyPadPopupCallback;
    bool isUpdated = false;
    bool isOpened = false;

    void OpenKeyPadPopup(const std::string& value, const engine::Json& options, callbackOpenKeyPadPopup callback);
    void CloseKeyPadPopup();
    // A key: its digit, "." or BTN_DEL.
    void OnKeyPadBtnClicked(std::string_view btnValue);
    void OnKeyPadDeleteBtnClicked();
    void OnOKBtnClicked();
    virtual void OnCancelBtnClicked();
    void ClearKeyPad();
    void SetEnabledBtnWithName(std::string_view btnName);
    void SetDisabledBtnWithName(std::string_view btnName);

    const KeyPadInput& input() const { return m_input; }
    const std::string& keyPadValue() const { return m_input.value(); }
    bool clickedFirst() const { return m_input.clickedFirst(); }
    bool isDotBtnNotAvailable() const { return m_input.isDotBtnNotAvailable(); }

    engine::Node* keyPadPanel() const;
    engine::Text* keyPadText() const;
    // A button under the panel by its name, or null.
    engine::Button* buttonNamed(std::string_view name) const;
    // The names of every button under the panel, each once.
    const std::vector<std::string>& keyPadBtns() const { return m_buttonNames; }

    // Makes a pad's nodes under the root, hidden: the display, the digits, the point, delete,
    // Cancel and OK.
    struct Look {
        std::string_view panel;
        std::string background;
        std::string keyBackground;
        std::string keyText;
        std::string cancelBackground;
        std::string okBackground;
        // The picture behind the display; none for a plain colour.
        std::string amountBoxSprite;
    };
    static void buildPanel(engine::Node* root, const Look& look);

protected:
    KeyPadPopup(KeyPadStyle style, std::string_view panelPath);

    void awake() override;

    // Runs before the pad shows.
    virtual void beforeOpening() {}
    // The display and the keys have been worked out again.
    virtual void onEvaluated() {}

    void UpdateKeyPadValue();
    void hide();

private:
    KeyPadTable tableOf(const engine::Json& options) const;
    void applyKeys();

    KeyPadInput m_input;
    std::string m_panelPath;
    std::vector<std::string> m_buttonNames;
};
