// The per-table tournament model.
#include "table/scene/tournamentModel.h"

// Resets hand-scoped state only; ranks, prizes, rebuy data and the packet lock carry over.
void tournamentModel::initModel()
{
    dealMakingWaiting = false;
    isDisplayedDiscussDealMsg = false;
    discardedAnimationFinishedCount = 0;
    bountyLoser.clear();
    bountyWinner.clear();
}
