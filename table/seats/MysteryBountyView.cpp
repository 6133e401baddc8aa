// The mystery-bounty view of one table view.
#include "table/seats/MysteryBountyView.h"

#include "platform/scene/Node.h"

bool MysteryBountyView::isRunningBountyKoVillainAnimation() const
{
    for (const engine::Node* child : node()->children()) {
        if (child->name().rfind(kKoVillainPrefix, 0) == 0 && !child->isDestroyPending()) {
            return true;
        }
    }
    return false;
}
