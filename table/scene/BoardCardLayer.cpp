// The board of one table view.
#include "table/scene/BoardCardLayer.h"

#include "platform/log/Log.h"
#include "platform/scene/Node.h"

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

void BoardCardLayer::setHiddenBoardCardBgForStud()
{
    for (int place = 0; place < kCardPlaceCount; ++place) {
        if (engine::Node* background = node()->find(cardPlaceName(place), engine::Lookup::IncludeInactive)) {
            background->setActive(false);
        }
    }
}
