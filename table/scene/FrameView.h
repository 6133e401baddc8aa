// The frame animations of one table view: the operations the table view uses of them.
#pragma once

#include "platform/scene/Component.h"

// FIXME: the money-reached, bomb-pot and splash-pot frames are not built yet; these operations
// are logged.
class FrameView : public engine::Component {
public:
    void stopTimersAndAnimations();
    // Ends the splash-pot hand frames.
    void clearSplashPotHandAnimationObj();
};
