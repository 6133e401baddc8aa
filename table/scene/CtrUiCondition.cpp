// The table controller's tests of a table's conditions.
#include "table/scene/CtrUiCondition.h"

#include "core/Global.h"
#include "table/scene/GameView.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"
#include "table/scene/tournamentModel.h"

// Answers two yes/no questions about a table slot by walking from Tessary to the slot's view and
// on to one of its models. A missing link in that walk gives false, so a caller may ask about an
// empty slot without checking first. Nothing is changed or remembered between calls.
CtrUiCondition* CtrUiCondition::ctrUiCondition = nullptr;

void CtrUiCondition::awake()
{
    keepInstanceIn(ctrUiCondition);
}

bool CtrUiCondition::isJackpotUi(int32_t slot) const
{
    const GameView* view = Tessary::tessary != nullptr ? Tessary::tessary->viewAt(slot) : nullptr;
    const tournamentModel* tournament = view != nullptr ? view->tournament() : nullptr;
    return tournament != nullptr && tournament->isJackpot && Global::global != nullptr
        && Global::global->isJackpotUiOn;
}

bool CtrUiCondition::isSplashPotEnableCondition(int32_t slot) const
{
    const GameView* view = Tessary::tessary != nullptr ? Tessary::tessary->viewAt(slot) : nullptr;
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    // Either flag alone is enough to block the effect: played in this entry but not yet in this
    // hand still gives false.
    return model != nullptr && !model->isSplashPotAniPlayedInTheHand && !model->isSplashPotAniPlayedInTheEntryByMe;
}
