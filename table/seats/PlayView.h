// The seats of one table view: the seat places and the operations the table scene uses of them.
#pragma once

#include "platform/json/Json.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Vec2.h"
#include "platform/signal/Completion.h"
#include "table/seats/PlayerArea.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class AvatarWheel;
class DealerChip;
class PlayerArea;
class gameModel;

// Each seat place "Seat<n>" carries its seat (`PlayerArea`), found by the server's seat number
// n; it stands at the screen row of the seat geometry (`inc_position`), which the rotation
// chooses so that the user's own seat is row 0 at the bottom and the seat numbers rise clockwise
// from there. An operation on a seat that does not exist does nothing or answers 0.
class PlayView : public engine::Component {
public:
    // Table sizes without a seat table (5 and 7 seats) place their seats on an ellipse round the
    // felt instead of stacking them all at the centre.
    static constexpr engine::Vec2 kSeatRadii{2.0F, 3.2F};
    static constexpr engine::Vec2 kSeatCentre{0, 1.0F};
    // No table seats more players.
    static constexpr int32_t kMaxSeatCount = 10;
    // How far the seat container sits below the table view's centre, so that the seats' rows
    // lie round the felt.
    static constexpr float kContainerDrop = 0.45F;

    int32_t channel = -1;
    // The slot, or the game model's while the slot is not yet known.
    int32_t getId() const;
    void onChannel(int32_t slot);

    // Replaces the seat places by `maxSeat` of the view's game model, each showing the empty box;
    // a count above kMaxSeatCount is refused and logged, leaving no seat places.
    void setPlayersSeat();
    // The number of seat places, and where row `row` of a table with that many seats sits.
    int32_t seatPlaceCount() const;
    static engine::Vec2 seatPosition(int32_t row, int32_t seatCount, int32_t slot = -1);
    // Turns the table so that the user's seat is at the bottom (row 0); without a taken seat seat
    // i stands at row i.
    void setPlayersPosition(bool isUnfinished);
    void updatePlayersPosition(bool isUnfinished);
    // Empties every seat, taken or not, and lifts the join restriction.
    void clearSeatForceAll();
    // Each seat's player note: the first seat from the highest number down whose nickname or id
    // is `nickName` gets it; the user's own id is ignored.
    engine::Json getNoteInfo(int32_t seat) const;
    // Removes the notes of the seats whose players are not keys of the user's notes.
    void removeNoteInfo(const engine::Json& noteInfo);
    void removeNoteAll();
    // The sum of every seat's bet; the seats that hold cards; whether at most one player still
    // in the hand has chips behind; the seats still in the hand with nothing behind.
    int64_t getAllPlayerBet() const;
    int32_t getHaveCardsPlayerCount(int32_t excludePlayerNum) const;
    bool checkAllin() const;
    std::vector<int32_t> getAllInSeats() const;
    bool IsAllInStatus(int32_t seat) const;
    // Every seat's bet goes into the pot; `done` runs once, when every seat has finished, and is
    // dropped when a seat's flight is stopped.
    void collectChip(bool isAnimation, engine::Completion done);
    // The antes of the seats in `assigned` (seat number as text to the ante) go into the pot.
    void collectAnte(bool isAnimation, const engine::Json& assigned, engine::Completion done);
    // A join is being asked for at this table (the registered count has not answered yet).
    bool isJoinAsked() const { return m_isJoinAsked; }
    void setJoinAsked(bool isAsked) { m_isJoinAsked = isAsked; }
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
    // Applies a seat object of a seat packet ("seat" names the seat); when it is the user's seat
    // or reserved seat the free seats are dressed again, since their "JOIN" depends on it.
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
    // Before a bomb pot the dealer button hops over the taken seats from a random one, fast and
    // then slowing down, and rests on the dealer's seat; the callback runs once, when it has
    // (at once without a taken seat; a stop ends the run where the button is and runs it).
    // Virtual so that tests can watch it.
    using CallbackStartDealerRoundForBombPot = std::function<void()>;
    virtual void startDealerRoundForBombPot(int32_t dealerSeat, CallbackStartDealerRoundForBombPot onEnd);
    // The waits after each hop for `count` participants, a start index and the dealer's index
    // (-1 when the dealer's seat is not taken): the 50 base steps with the extra fast steps that
    // make the last hop land on the dealer.
    static std::vector<float> bombPotDealerSteps(int32_t count, int32_t start, int32_t dealerIndex);
    static constexpr int32_t kBombPotExtraStepAt = 13;
    static constexpr float kBombPotExtraStep = 0.038F;
    // The random start of the round, 1 to 99; tests may replace it.
    std::function<int32_t()> bombPotStartDraw;
    engine::RoutineHandle bombpotDealerAniObj;
    // Removes the mystery-bounty animation objects from every seat.
    void clearMysteryBountyAnimation();
    // The mystery-bounty fire at each of these seats; the first one's ends the announcement.
    void runMysteryBountyFireFrameAnimation(int32_t slot, const std::vector<PlayerArea*>& participants);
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
    // A seat's turn ring for that many seconds, with the turn's status ("TimeBank", "Lock" or
    // empty): the other rings stop (only this seat's own at a survivor satellite), the seat is
    // highlighted and its ring runs.
    virtual void runTimerAnimation(int32_t seat, int32_t seconds, const std::string& status);
    // A seat's rebuy window: every seat on rebuy counts down at once, so only this seat's own
    // ring restarts.
    virtual void runTimerAnimationForRebuy(int32_t seat, int32_t seconds);
    // Simultaneous decisions: a ring on every seat of the list.
    void runTimerAnimationConcurrently(const engine::Json& seatList, int32_t seconds);
    void RunTimerAnimationForSitOutTimeBank(int32_t seat, int32_t seconds);
    void stopTimerAnimation(int32_t seat);
    void stopAllPlayersTimer();
    void setFocuse(int32_t seat, bool isNoSound);
    bool isRunningTimer(int32_t seat) const;
    bool isRunningTimerForRebuy(int32_t seat) const;
    void setTurnSeatStatus(int32_t seat, const std::string& status);
    std::string getTurnSeatStatus(int32_t seat) const;

    // The dealer button: at a seat (never at a survivor satellite), or hidden.
    void setDealer(int32_t seat);
    void setDealerHidden(bool isHidden);
    DealerChip* dealerChip() const;
    // At hand start every seat drops the last hand's marks.
    void startTableSetting();
    // Resets one seat's hand display and hides the dealer button.
    void initLayerWithSeat(int32_t seat);
    void setCardPosition();
    // A folded player shows cards; `callback` runs once at the end, at once without the seat.
    void runFoldAndShowCardAnimation(int32_t seat, const engine::Json& cards, std::function<void()> callback);
    void initRunningShowCardsAnimationState();
    void betChip(int32_t seat, const std::string& btnFlag, int64_t bet, bool isUnfinished);
    void setPlayerCapChip(int32_t seat, int64_t capChip);
    // Survivor satellites: the user's own seat offers its cards for the discard (nothing without
    // a seat), and a seat plays the discard it announced; `done` runs once, at the animation's
    // end, or when it is dropped (no such seat, nothing to play, the seat gone).
    void initDumpCardForSurvivalSats();
    // The card the seat chose to throw away, -1 when none is chosen or there is no such seat.
    int32_t getSelectedDumpCard(int32_t seat) const;
    void startDiscardAnimationForSurvivorSats(
        int32_t seat, const engine::Json& discardCards, bool isUnfinished, engine::Completion done = {});
    void setSitIn(int32_t seat);
    void setLatestAction(int32_t seat, const std::string& action);
    void setPlayerOn(int32_t seat, bool isTrue);
    void setEquity(int32_t seat, const std::string& percentage, const std::string& color);
    void unsetPlayItSafeAction();
    void alertGrivelPoints(int32_t seat, int32_t points);
    void resetAllWinPotAnimation();
    void updateViewGetCardCondition();
    // Bounties.
    void showPkoBoxWithPlayer(int32_t seat, bool isShow, int64_t value);
    void updatePkoBoxWithPlayer();
    void bindTargetBountyToPlayer(int32_t seat, bool isTarget);
    // Lays every seat's name box out for the jackpot skin.
    void initNicknameAndBoxForJackpotUi();
    // The seats' deal-acceptance marks of a deal discussion; the seats draw none, so nothing
    // changes.
    void initDealMakingAcceptedStatus() {}
    // Hides the knock-out glove of every seat at a survivor satellite.
    void hideBoxingMittGraphic();
    // The fast-fold seat moves: every seat leaves (the user's own stays), and the seats with a
    // player come in round the user's new seat, which is placed at once; both call back once,
    // when every seat has arrived. The move-in answers how many seats come in and calls back at
    // once when none does.
    void moveOutSeatsForRush(int32_t newMySeat, std::function<void()> callback);
    int32_t moveInSeatsForRush(int32_t newMySeat, std::function<void()> callback, bool isUnfinished = false);
    // The avatar picker of the user's seat, made hidden on first use.
    AvatarWheel* avatarWheel();
    // True while a seat shows its cards or sends them back to the dealer.
    bool isRunningShowCardsAndReturnCardAnimation() const;

    bool isReservedForWaitPlayers() const { return m_isReservedForWaitPlayers; }
    bool isJoinRestricted() const { return m_isJoinRestricted; }
    // The seats cleared so far, in order.
    const std::vector<int32_t>& clearedSeats() const { return m_clearedSeats; }

protected:
    void awake() override;

private:
    engine::Routine runDealerRoundForBombPot(std::vector<int32_t> participants, int32_t start,
        std::vector<float> steps, engine::Completion done);
    std::vector<PlayerArea*> seats() const;
    gameModel* tableModel() const;
    bool isSurvivorTable() const;

    bool m_isJoinAsked = false;
    bool m_isReservedForWaitPlayers = false;
    bool m_isJoinRestricted = false;
    std::vector<int32_t> m_clearedSeats;
};
