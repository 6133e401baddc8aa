// The board of one table view: the operations the table view uses of it.
#pragma once

#include "platform/scene/Component.h"

// FIXME: the board's cards, pots and win animations are not built yet; these operations are
// logged.
class BoardCardLayer : public engine::Component {
public:
    // Resets the board for a new hand or a table being set up again.
    void initLayer();
    // Stops the board's timers and animations.
    void stopTimersAndAnimations();
    // Ends the splash-pot effect on the board.
    void clearSplashPotHandAnimationObj();
};
