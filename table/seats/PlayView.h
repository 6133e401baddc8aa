// The seats of one table view: the seat places and the operations the table scene uses of them.
#pragma once

#include "platform/json/Json.h"
#include "platform/scene/Component.h"
#include "platform/scene/Vec2.h"
#include "table/seats/PlayerArea.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class PlayerArea;

// The seat places lie on an ellipse round the felt, seat 0 at the bottom and the others
// clockwise, in the view's world units. Each place carries its seat (`PlayerArea`), found by the
// server's seat number; an operation on a seat that does not exist does nothing or answers 0.
class PlayView : public engine::Component {
public:
    static constexpr engine::Vec2 kSeatSize{1.2F, 0.62F};
    static constexpr engine::Vec2 kSeatRadii{2.1F, 3.3F};
    static constexpr engine::Vec2 kSeatCentre{0, 0.55F};
    // No table seats more players.
    static constexpr int32_t kMaxSeatCount = 10;

    // Replaces the seat places by `maxSeat` of the view's game model, each showing the empty box;
    // a count above kMaxSeatCount is refused and logged, leaving no seat places.
    void setPlayersSeat();
    // The number of seat places, and where a seat of a table with that many sits.
    int32_t seatPlaceCount() const;
    static engine::Vec2 seatPosition(int32_t seat, int32_t seatCount);
    // The seat of a server seat number; null when there is none.
    PlayerArea* player(int32_t seat) const;

    // Deals a seat its cards; a seat that does not exist gets nothing and never reports. The
    // operations the packet handlers drive first are virtual, so that a test's seats can fail.
    virtual void GetCard(int32_t seat, const std::vector<std::string>& cards, PlayerArea::CallbackGetCard callback, bool isUnfinished);
    // Turns a seat's cards face up; a seat that does not exist reports at once.
    virtual void flipCard(int32_t seat, const engine::Json& cards, const engine::Json& dumpCards, PlayerArea::callbackFlipCard callback);
    bool getOpenCard(int32_t seat) const;

    // Clears a seat's player, notes and chips; -1 does nothing.
    void clearSeat(int32_t seat);
    // Gives every seat that is neither taken nor reserved the empty look.
    void clearSeatAll();
    // Applies a seat object of a seat packet ("seat" names the seat).
    virtual void setPlayersSeatState(const engine::Json& sitter);
    // Shows every free seat as reserved for a waiting player.
    void forcedReservedForWaitPlayers();
    // Empties again every seat so marked.
    void revertReservedForWaitPlayers();
    // Resets the seats' hand display (bets, folds, equities) and takes their cards away.
    void initLayer();
    void stopTimersAndAnimations();
    // Marks every seat but the player's as taking part and dresses the free seats for a
    // tournament table.
    void setViewForTournament();
    // Refreshes every seat's balance label.
    void updatePlayerBalance();
    // Re-renders every seat's stack and bet labels in the table's display (money or big blinds).
    void setAllAmountWithShowChipsModel();
    // Every seat re-reads its timer threshold from the table's speed class.
    void updateTimeToShowTimerBySpeedType();

    // The player on a seat; empty when the seat holds nobody.
    virtual std::string getPlayerExternalId(int32_t seat) const;
    virtual std::string getPlayerNickname(int32_t seat) const;
    // The number of taken seats, and of those not only reserved.
    virtual int32_t getSeatPlayerCount() const;
    // The taken seats whose players sit there rather than only reserving them; virtual so that
    // tests can set them.
    virtual int32_t getSeatPlayerCountWithoutReserved() const;
    // The dealer button goes round the seats once from the dealer's seat for a bomb pot; the
    // callback runs when it has. Virtual so that tests can watch it.
    virtual void startDealerRoundForBombPot(int32_t dealerSeat, std::function<void()> onEnd);
    // Removes the mystery-bounty animation objects from every seat.
    void clearMysteryBountyAnimation();
    // A seat's stack and bet; 0 when the seat does not exist.
    int64_t getPlayerAmount(int32_t seat) const;
    int64_t getPlayerBalance(int32_t seat) const { return getPlayerAmount(seat); }
    int64_t getBetAmount(int32_t seat) const;
    // Sets a seat's stack.
    void updateAmount(int32_t seat, int64_t amount);
    // Sets the note mark of the seat whose player has that nickname or identifier; the player's
    // own identifier is ignored.
    virtual void setNoteInfo(const std::string& nickName, const std::string& text, const std::string& style, bool isNote);
    // Holds back (true) or allows again (false) the seat touches that would join the table.
    void setJoinRestriction(bool isRestricted);

    // Shows an action at a seat; a stack below 0 keeps the stack.
    void setPlayerAction(int32_t seat, const std::string& action, int64_t chips, int64_t stack, bool isLast);
    // A winner's entry {"seat", "playerChip", "winChip"}: the seat shows the won chips.
    void setWinChip(const engine::Json& winData);
    // An uncalled bet goes back to its seat.
    void returnChip(int32_t seat, int64_t betChip, int64_t playerBalance);
    // Each seat named in the game model's `lastChips` takes that stack.
    void updateAmountByLastChips(int32_t slot);
    // Hides every seat's equity label (survivor satellites show none to hide).
    void unsetEquity();
    // A seat's turn timer for that many seconds, with the turn's status ("TimeBank", "Lock" or
    // empty); and its stop.
    virtual void runTimerAnimation(int32_t seat, int32_t seconds, const std::string& status);
    void stopTimerAnimation(int32_t seat);
    // True while a seat shows its cards or sends them back to the dealer.
    bool isRunningShowCardsAndReturnCardAnimation() const;

    bool isReservedForWaitPlayers() const { return m_isReservedForWaitPlayers; }
    bool isJoinRestricted() const { return m_isJoinRestricted; }
    // The seats cleared so far, in order.
    const std::vector<int32_t>& clearedSeats() const { return m_clearedSeats; }

private:
    std::vector<PlayerArea*> seats() const;

    bool m_isReservedForWaitPlayers = false;
    bool m_isJoinRestricted = false;
    std::vector<int32_t> m_clearedSeats;
};
