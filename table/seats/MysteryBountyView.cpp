// The mystery-bounty view of one table view.
#include "table/seats/MysteryBountyView.h"

#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "table/scene/CtrUIAniCombination.h"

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

void MysteryBountyView::runMysteryBountyIntroCoinAnimation(int32_t slot, const std::string& poolText)
{
    engine::log::info("mystery bounty: the intro coin of " + poolText + " is not built yet");
    endAnimationSet(slot);
}

void MysteryBountyView::runMysteryBountyPublishAnimation(int32_t slot, const engine::Json& distribution, bool isShort)
{
    engine::log::info("mystery bounty: the " + std::string(isShort ? "short" : "long") + " publish of "
        + std::to_string(distribution.size()) + " bounties is not built yet");
    endAnimationSet(slot);
}

void MysteryBountyView::clearMysteryBountyAnimationObjs()
{
    engine::log::debug("mystery bounty: no intro or publish objects to clear");
}

void MysteryBountyView::updateBountyPublishSnapshot()
{
    engine::log::debug("mystery bounty: the bounty snapshot is not built yet");
}

void MysteryBountyView::endAnimationSet(int32_t slot)
{
    // On the next frame, as a played set would end: the starter has set its hold by then.
    invoke("mysteryBountySetEnd", 0, [slot] {
        if (CtrUIAniCombination* combination = CtrUIAniCombination::ctrUIAniCombination) {
            combination->clearMysteryBountyAnimation(slot);
            combination->finishMysteryBountyAnimation(slot);
        }
    });
}
