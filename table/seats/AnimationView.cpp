// The mystery-bounty animation set of one table view.
#include "table/seats/AnimationView.h"

#include "platform/log/Log.h"

void AnimationView::stopTimersAndAnimations()
{
    engine::log::debug("seats: the mystery-bounty animations are not built yet");
}
