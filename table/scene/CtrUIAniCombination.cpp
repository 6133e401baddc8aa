// The table controller of animations that span several views of one table.
#include "table/scene/CtrUIAniCombination.h"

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
