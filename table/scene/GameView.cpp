// One table view.
#include "table/scene/GameView.h"

#include "table/scene/gameModel.h"

gameModel* GameView::model() const
{
    return node() != nullptr ? node()->getComponent<gameModel>() : nullptr;
}
