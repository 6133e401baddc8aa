// The table controller's tests of a table's conditions.
#pragma once

#include "platform/scene/Component.h"

#include <cstdint>

// Stateless: every operation takes the table slot and reads the slot's models through Tessary.
class CtrUiCondition : public engine::Component {
public:
    static CtrUiCondition* ctrUiCondition;

    // The table is a jackpot sit-and-go and the jackpot table skin is switched on.
    bool isJackpotUi(int32_t slot) const;
    // The splash-pot effect may be offered: its animation has been played neither in this hand
    // nor, for the player's own splash pot, in this entry.
    bool isSplashPotEnableCondition(int32_t slot) const;

protected:
    void awake() override;
};
