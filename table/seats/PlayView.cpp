// The seats of one table view.
#include "table/seats/PlayView.h"

#include "platform/log/Log.h"

// FIXME: the seat views are not built yet; these operations keep only the state they change.

void PlayView::clearSeat(int32_t seat)
{
    if (seat < 0) {
        return;
    }
    m_clearedSeats.push_back(seat);
}

void PlayView::forcedReservedForWaitPlayers()
{
    m_isReservedForWaitPlayers = true;
}

void PlayView::revertReservedForWaitPlayers()
{
    m_isReservedForWaitPlayers = false;
}

void PlayView::setViewForTournament()
{
    engine::log::debug("seats: the tournament dress is not built yet");
}

void PlayView::updatePlayerBalance()
{
    engine::log::debug("seats: the balance labels are not built yet");
}

void PlayView::setJoinRestriction(bool isRestricted)
{
    m_isJoinRestricted = isRestricted;
}
