// The frame animations of one table view: the operations the table view and the table's packets
// use of them.
#pragma once

#include "platform/scene/Component.h"

// FIXME: the money-reached, bomb-pot, splash-pot and prize frames are not built yet; these
// operations are logged.
class FrameView : public engine::Component {
public:
    void stopTimersAndAnimations();
    // Ends the splash-pot hand frames.
    void clearSplashPotHandAnimationObj();
    // Plays the table's prize animation of a fast-fold satellite.
    void setAtmItmAnimationForFleetorSatellite();
};
