// The frame animations of one table view.
#pragma once

#include "platform/scene/Component.h"

// FIXME: the frame animations are not built yet; playing one is logged.
class FrameView : public engine::Component {
public:
    // Plays the table's prize animation of a fast-fold satellite.
    void setAtmItmAnimationForFleetorSatellite();
};
