// The restyled number pad of the action pad's amount buttons.
#pragma once

#include "popups/KeyPadPopup.h"

#include <string_view>

class padViewController;

// Has no skin colours: its amount box and OK label show whether OK can be pressed. A big-blind
// amount that ends with its point may be confirmed when it is within the limits. Cancel gives
// the action pad its buttons back.
class CommonUiKeyPadV2 : public KeyPadPopup {
public:
    static CommonUiKeyPadV2* keyPad;
    static constexpr std::string_view kPanel = "KeyPadV2Panel";

    static constexpr std::string_view enableSprite = "keypad_amount_enabled";
    static constexpr std::string_view disableSprite = "keypad_amount_disabled";
    static constexpr std::string_view enableOkTextColor = "#ffffff";
    static constexpr std::string_view disableOkTextColor = "#414141";

    CommonUiKeyPadV2();

    static void buildPanel(engine::Node* root);
    void OnCancelBtnClicked() override;

    // The action pad of the table this pad belongs to, or null.
    padViewController* padView() const;

protected:
    void awake() override;
    void onEvaluated() override;
};
