// The table controller of popups shown at a table.
#pragma once

#include "platform/scene/Component.h"

#include <cstdint>

// Stateless: every operation takes the table slot and reaches the slot's view through Tessary.
class CtrUiPopup : public engine::Component {
public:
    static CtrUiPopup* ctrUiPopup;

    // Closes the message box of the slot's table, when the slot has a view.
    void OnStopBeforePopUp(int32_t slot);

protected:
    void awake() override;
    void onDestroy() override;
};
