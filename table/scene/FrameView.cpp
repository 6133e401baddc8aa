// The frame animations of one table view.
#include "table/scene/FrameView.h"

#include "platform/log/Log.h"

void FrameView::setAtmItmAnimationForFleetorSatellite()
{
    engine::log::info("table: the prize animation is not built yet");
}
