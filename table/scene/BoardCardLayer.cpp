// The board of one table view.
#include "table/scene/BoardCardLayer.h"

#include "platform/log/Log.h"

// FIXME: the board's cards and pots are not built yet; the operations are logged.

void BoardCardLayer::setHiddenBoardCardBgForStud()
{
    engine::log::debug("board: the stud background is not built yet");
}
