// The action pad of one table view: the operations the table scene uses of it.
#pragma once

#include "platform/scene/Component.h"

#include <cstdint>

// FIXME: the pad's buttons, slider and pre-actions are not built yet; these operations are logged.
class padViewController : public engine::Component {
public:
    static constexpr int32_t kActionMode = 1;
    static constexpr int32_t kOptionMode = 2;

    // 1 shows the bet slider, 2 hides it; nothing on fixed-limit tables.
    void UpdateOptionMode(int32_t mode);
    void stopTimersAndAnimations();
};
