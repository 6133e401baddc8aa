// The mystery-bounty view of one table view.
#include "table/seats/MysteryBountyView.h"

#include "platform/log/Log.h"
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

void MysteryBountyView::runMysteryBountyKoVillainAnimation(const std::string& bountyText, int32_t seat)
{
    engine::log::info("mystery bounty: the knock-out of " + bountyText + " at seat " + std::to_string(seat)
        + " is not built yet");
}
