// The seats of one table view: the operations the game-server session uses of them.
#pragma once

#include "platform/scene/Component.h"

#include <cstdint>
#include <vector>

class PlayView : public engine::Component {
public:
    // Clears a seat's player, notes and chips; -1 does nothing.
    void clearSeat(int32_t seat);
    // Shows every free seat as reserved for a waiting player.
    void forcedReservedForWaitPlayers();
    // Empties again every seat so marked.
    void revertReservedForWaitPlayers();
    // Marks every seat but the player's as taking part and dresses the free seats for a
    // tournament table.
    void setViewForTournament();
    // Refreshes every seat's balance label.
    void updatePlayerBalance();
    // The number of taken seats.
    int32_t getSeatPlayerCount() const { return m_seatPlayerCount; }
    // FIXME: the seat packets that fill the seats are not built yet; they give the count here.
    void setSeatPlayerCount(int32_t count) { m_seatPlayerCount = count; }

    bool isReservedForWaitPlayers() const { return m_isReservedForWaitPlayers; }
    // The seats cleared so far, in order.
    const std::vector<int32_t>& clearedSeats() const { return m_clearedSeats; }

private:
    bool m_isReservedForWaitPlayers = false;
    int32_t m_seatPlayerCount = 0;
    std::vector<int32_t> m_clearedSeats;
};
