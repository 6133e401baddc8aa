// The action pad of one table view: the operations the table scene and the game-server session
// use of it.
#pragma once

#include "platform/scene/Component.h"

#include <cstdint>

// FIXME: the pad's buttons, slider and pre-actions are not built yet; these operations keep only
// the mode they set, or are logged.
class padViewController : public engine::Component {
public:
    static constexpr int32_t kActionMode = 1;
    static constexpr int32_t kOptionMode = 2;

    // 1 shows the bet slider, 2 hides it; nothing on fixed-limit tables.
    void UpdateOptionMode(int32_t mode);
    void stopTimersAndAnimations();
    // Hides the pad's switch between the action pad and the sit-out view, for a watched table.
    void inActivePadActionBtnForObserver();

    // The mode last set; 1 until one is.
    int32_t optionMode() const { return m_optionMode; }

private:
    int32_t m_optionMode = kActionMode;
};
