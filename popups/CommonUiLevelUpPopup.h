// The level-up notice of a table view: a tournament's new blind level, for a short time.
#pragma once

#include "popups/PopupComponent.h"

#include <cstdint>
#include <string>

class CommonUiLevelUpPopup : public PopupComponent {
public:
    static CommonUiLevelUpPopup* levelUpPopup;

    double alertTime = 0;
    std::string levelUpMsg;

    static void buildPanel(engine::Node* root);

    // Shows the text for `time` seconds (0: until replaced), or hides the notice.
    void SetLevel(bool isOn, const std::string& levelUpMsg, int32_t time);
    void stopTimersAndAnimations();

    engine::Node* levelUpMsgPanel() const;
    engine::Text* popupText() const;

protected:
    void awake() override;
    void update(double deltaTime) override;
    // Only a shown alert counts down.
    bool updateNeedsFrames() const override { return alertTime > 0; }
};
