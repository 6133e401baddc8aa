// The table controller's waiting-list buttons of a full cash table.
#include "table/scene/CtrUI.h"

#include "core/Global.h"
#include "core/lib_pokerrule.h"
#include "session/GamesApiDataSet.h"
#include "table/controls/padViewController.h"
#include "table/scene/CtrUiSeat.h"
#include "table/scene/GameView.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"
#include "table/seats/PlayView.h"

namespace {

GameView* waitListViewOf(int32_t slot)
{
    return Tessary::tessary != nullptr ? Tessary::tessary->viewAt(slot) : nullptr;
}

// A view without seats counts as not full, so neither waiting-list button treats it as a full
// table.
bool isFull(const GameView& view, const gameModel& model)
{
    const PlayView* seats = view.playerView();
    return seats != nullptr && model.maxSeat == seats->getSeatPlayerCount();
}

// Negative values mean none, so seat 0 counts as a seat and also as a reservation.
bool hasNeitherSeatNorReservation(const gameModel& model)
{
    return model.mySeat < 0 && model.reservedSeat < 0;
}

void refreshRailTableButton(int32_t slot)
{
    if (CtrUiSeat::ctrUiSeat != nullptr) {
        CtrUiSeat::ctrUiSeat->updateRailTableButton(slot);
    }
}

} // namespace

// Applies to cash players who are not yet waiting, sitting or holding a reservation; an
// isWaitNumber of 0 or more already means a place in the queue. A full table switches the schedule
// on and refreshes the rail button, while a table with a free seat switches it off.
void CtrUI::OnWaitlistButton(int32_t slot)
{
    GameView* view = waitListViewOf(slot);
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    if (model == nullptr || Global::global == nullptr || GamesApiDataSet::gamesApiDataSet == nullptr) {
        return;
    }
    if (!Global::global->isNextPahseAccount() || lib_pokerrule::isTournament(slot) || model->isWaitNumber >= 0) {
        return;
    }
    if (!hasNeitherSeatNorReservation(*model)) {
        return;
    }
    if (isFull(*view, *model)) {
        GamesApiDataSet::gamesApiDataSet->setScheduleWaitList(slot, true);
        refreshRailTableButton(slot);
    } else {
        GamesApiDataSet::gamesApiDataSet->setScheduleWaitList(slot, false);
    }
}

// Offers leaving the list while the table is still full and the player has neither seat nor
// reservation. The pad's button is set before the rail button is refreshed.
void CtrUI::OnlLaveWaitlistButton(int32_t slot)
{
    GameView* view = waitListViewOf(slot);
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    padViewController* pad = view != nullptr ? view->padView() : nullptr;
    if (model == nullptr || pad == nullptr || !isFull(*view, *model) || !hasNeitherSeatNorReservation(*model)) {
        return;
    }
    pad->setSButtons("LeaveWaitList", 0);
    refreshRailTableButton(slot);
}
