// The animation layer of one table view.
#include "table/seats/AnimationView.h"

#include "platform/scene/Node.h"
#include "table/seats/AnimationReceiver.h"
#include "table/seats/MysteryBountyAniBountyPublishController.h"
#include "table/seats/MysteryBountyView.h"

// Without a mystery-bounty view there is nothing to stop, and the call does nothing.
void AnimationView::stopTimersAndAnimations()
{
    if (MysteryBountyView* mystery = mysteryBountyView()) {
        mystery->stopTimersAndAnimations();
    }
}

void AnimationView::AnimationCompleteHandler(std::string_view name)
{
    if (name != AnimationReceiver::kBountySafeTitleAni) {
        return;
    }
    // The chain from child to view to publish controller may break at either link; the bounce is
    // then skipped.
    MysteryBountyView* mystery = mysteryBountyView();
    if (MysteryBountyAniBountyPublishController* publish = mystery != nullptr ? mystery->publishController() : nullptr) {
        publish->runBounceAnimation();
    }
}

// The child is looked up on every call and nothing is cached. Inactive children count, so the view
// is found while it is hidden too.
MysteryBountyView* AnimationView::mysteryBountyView() const
{
    engine::Node* child = node()->find(kMysteryBountyView, engine::Lookup::IncludeInactive);
    return child != nullptr ? child->getComponent<MysteryBountyView>() : nullptr;
}
