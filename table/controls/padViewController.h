// The action pad of one table view: the operations the game-server session uses of it.
#pragma once

#include "platform/scene/Component.h"

namespace engine {
class Node;
}

class padViewController : public engine::Component {
public:
    // The containers of the game buttons and of the jackpot raise row, shown again when the
    // restyled key pad is cancelled; null while the pad's view has none.
    engine::Node* gameButtons() const;
    engine::Node* whirloButtons() const;

    // Hides the pad's switch between the action pad and the sit-out view, for a watched table.
    void inActivePadActionBtnForObserver();
};
