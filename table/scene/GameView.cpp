// One table view.
#include "table/scene/GameView.h"

#include "table/scene/gameModel.h"
#include "table/scene/tournamentModel.h"

gameModel* GameView::model() const
{
    return node() != nullptr ? node()->getComponent<gameModel>() : nullptr;
}

tournamentModel* GameView::tournament() const
{
    return node() != nullptr ? node()->getComponent<tournamentModel>() : nullptr;
}
