// The mystery-bounty animation set of one table view.
#include "table/seats/AnimationView.h"

#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "table/seats/MysteryBountyView.h"

void AnimationView::stopTimersAndAnimations()
{
    engine::log::debug("seats: the mystery-bounty animations are not built yet");
}

MysteryBountyView* AnimationView::mysteryBountyView() const
{
    engine::Node* child = node()->find(kMysteryBountyView, engine::Lookup::IncludeInactive);
    return child != nullptr ? child->getComponent<MysteryBountyView>() : nullptr;
}
