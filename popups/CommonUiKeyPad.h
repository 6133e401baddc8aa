// The number pad of a table's bet slider.
#pragma once

#include "popups/KeyPadPopup.h"

#include <string_view>

// Coloured by the skin's "commonUiKeyPad" section once, when the global state has its colours.
class CommonUiKeyPad : public KeyPadPopup {
public:
    static CommonUiKeyPad* keyPad;
    static constexpr std::string_view kPanel = "KeyPadPanel";

    CommonUiKeyPad();

    static void buildPanel(engine::Node* root);
    void UpdateSkinColor();

protected:
    void awake() override;
    void beforeOpening() override { UpdateSkinColor(); }
};
