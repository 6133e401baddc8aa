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

std::string PlayView::getPlayerExternalId(int32_t /*seat*/) const
{
    return "";
}

std::string PlayView::getPlayerNickname(int32_t /*seat*/) const
{
    return "";
}

int32_t PlayView::getSeatPlayerCount() const
{
    return 0;
}

void PlayView::setNoteInfo(
    const std::string& /*nickName*/, const std::string& /*text*/, const std::string& style, bool /*isNote*/)
{
    engine::log::info("seats: the note mark \"" + style + "\" is not shown, the seats are not built yet");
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
