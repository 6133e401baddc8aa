// The seats of one table view: the operations the game-server session uses of them.
#pragma once

#include "platform/scene/Component.h"

#include <cstdint>
#include <string>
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

    // The player on a seat; empty when the seat holds nobody.
    virtual std::string getPlayerExternalId(int32_t seat) const;
    virtual std::string getPlayerNickname(int32_t seat) const;
    // The number of taken seats.
    virtual int32_t getSeatPlayerCount() const;
    // Sets the note mark of the seat whose player has that nickname or identifier; the player's
    // own identifier is ignored.
    virtual void setNoteInfo(const std::string& nickName, const std::string& text, const std::string& style, bool isNote);
    // Holds back (true) or allows again (false) the seat touches that would join the table.
    void setJoinRestriction(bool isRestricted);

    bool isReservedForWaitPlayers() const { return m_isReservedForWaitPlayers; }
    bool isJoinRestricted() const { return m_isJoinRestricted; }
    // The seats cleared so far, in order.
    const std::vector<int32_t>& clearedSeats() const { return m_clearedSeats; }

private:
    bool m_isReservedForWaitPlayers = false;
    bool m_isJoinRestricted = false;
    std::vector<int32_t> m_clearedSeats;
};
