// The table controller of animations that span several views of one table.
#include "table/scene/CtrUIAniCombination.h"

#include "core/EffectManager.h"
#include "table/scene/BoardCardLayer.h"
#include "table/scene/FrameView.h"
#include "table/scene/GameView.h"
#include "table/scene/Tessary.h"

CtrUIAniCombination* CtrUIAniCombination::ctrUIAniCombination = nullptr;

void CtrUIAniCombination::awake()
{
    ctrUIAniCombination = this;
}

void CtrUIAniCombination::onDestroy()
{
    if (ctrUIAniCombination == this) {
        ctrUIAniCombination = nullptr;
    }
}

void CtrUIAniCombination::clearSplashPotHandAnimation(int32_t slot)
{
    const GameView* view = Tessary::tessary != nullptr ? Tessary::tessary->viewAt(slot) : nullptr;
    if (view == nullptr) {
        return;
    }
    if (FrameView* frames = view->frameView()) {
        frames->clearSplashPotHandAnimationObj();
    }
    if (BoardCardLayer* board = view->boardCardLayer()) {
        board->clearSplashPotHandAnimationObj();
    }
}

namespace {

BoardCardLayer* boardOf(int32_t slot)
{
    const GameView* view = Tessary::tessary != nullptr ? Tessary::tessary->viewAt(slot) : nullptr;
    return view != nullptr ? view->boardCardLayer() : nullptr;
}

void impact(int32_t slot, int32_t boardCardIndex, inc_mode::AnimationType type, VibrationEvent felt)
{
    BoardCardLayer* board = boardOf(slot);
    if (board == nullptr) {
        return;
    }
    board->StartAllInAnimation(type, boardCardIndex);
    if (EffectManager::effectManager != nullptr) {
        EffectManager::effectManager->vibrateFor(felt);
    }
}

} // namespace

void CtrUIAniCombination::startSmallImpactAnimation(int32_t slot, int32_t boardCardIndex)
{
    impact(slot, boardCardIndex, inc_mode::AnimationType::SmallImpact, VibrationEvent::SmallImpact);
}

void CtrUIAniCombination::stopSmallImpactAnimation(int32_t slot)
{
    if (BoardCardLayer* board = boardOf(slot)) {
        board->StopAllInAnimation(inc_mode::AnimationType::SmallImpact);
    }
}

void CtrUIAniCombination::startBigImpactAnimation(int32_t slot, int32_t boardCardIndex)
{
    impact(slot, boardCardIndex, inc_mode::AnimationType::BigImpact, VibrationEvent::BigImpact);
}

void CtrUIAniCombination::stopBigImpactAnimation(int32_t slot)
{
    if (BoardCardLayer* board = boardOf(slot)) {
        board->StopAllInAnimation(inc_mode::AnimationType::BigImpact);
    }
}
