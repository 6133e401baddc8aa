// The frame animations of one table view.
#include "table/scene/FrameView.h"

#include "platform/log/Log.h"

void FrameView::stopTimersAndAnimations()
{
    engine::log::debug("frames: the frame animations are not built yet");
}

void FrameView::clearSplashPotHandAnimationObj()
{
    engine::log::debug("frames: the splash-pot frames are not built yet");
}

void FrameView::setAtmItmAnimationForFleetorSatellite()
{
    engine::log::info("frames: the prize animation is not built yet");
}
