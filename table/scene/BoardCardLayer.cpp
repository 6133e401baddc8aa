// The board of one table view.
#include "table/scene/BoardCardLayer.h"

#include "platform/log/Log.h"

void BoardCardLayer::initLayer()
{
    engine::log::debug("board: the reset of the board is not built yet");
}

void BoardCardLayer::stopTimersAndAnimations()
{
    engine::log::debug("board: the board's animations are not built yet");
}

void BoardCardLayer::clearSplashPotHandAnimationObj()
{
    engine::log::debug("board: the splash-pot effect is not built yet");
}
