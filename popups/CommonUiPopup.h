// The message box shared by the lobby and each table view.
#pragma once

#include "platform/scene/Component.h"

#include <string>

class CommonUiPopup : public engine::Component {
public:
    // The message box created last (the lobby's, outside the table scene).
    static CommonUiPopup* popup;

    // The message key of the popup that is showing.
    std::string mlKey;

protected:
    void awake() override;
    void onDestroy() override;
};
