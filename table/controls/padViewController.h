// The action pad of one table view: the operations the game-server session uses of it.
#pragma once

#include "platform/scene/Component.h"

class padViewController : public engine::Component {
public:
    // Hides the pad's switch between the action pad and the sit-out view, for a watched table.
    void inActivePadActionBtnForObserver();
};
