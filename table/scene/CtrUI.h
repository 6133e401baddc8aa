// The table controller: slot lookups in the open-table registry, focus moves, leaving tables,
// the start and the finish of a hand, sitting in and out with the time bank, and the table's
// title and amounts in big blinds.
#pragma once

#include "platform/json/Json.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "platform/signal/Completion.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class GameView;
class gameModel;

// Stateless: every operation takes the table slot and reaches the slot's view and models through
// Tessary. An entry of the registry counts as bound once its server channel is 0 or more.
class CtrUI : public engine::Component {
public:
    static CtrUI* ctrUI;

    // The slot of the last bound entry in registry order; -1 when none is bound.
    int32_t getTopChannel() const;
    // The next bound slot for a swipe one way: the highest below the slot, else the highest
    // above it; -1 when no other slot is bound.
    int32_t getUpChannel(int32_t slot) const;
    // The other way: the lowest above the slot, else the lowest below it; -1 when none.
    int32_t getDownChannel(int32_t slot) const;
    // Hands the focus change to the scene root, with its guards.
    void changeChannel(int32_t slot);
    // The slot of the last entry of the game (and table); -1 when none.
    int32_t getChannelwithGameNumber(int32_t gameNumber) const;
    int32_t getChannelwithGameNumberAndTableNumber(int32_t gameNumber, int32_t tableNumber) const;

    // Closes one table while others stay open; the last table is never closed here. With
    // `isConnectedChannel` the server is told and the table's timers and queue end first, and
    // the focus moves on; without it (a table that never got its game) only the registry entry,
    // the view and the bar entry go.
    void leaveChannel(int32_t slot, bool isConnectedChannel);
    // Sends the leave packet for every open table; the views stay.
    void leaveAllChannel();
    // Closes one table without telling the server.
    void leaveChannelWithoutLeaveMessage(int32_t slot);

    // ---- Hand start and finish ----

    // A new hand began: its number (when above 0), the wait-for-big-blind box, the bar's sit-in
    // mark and the jackpot skin's chips-or-big-blinds toggle.
    void OnHandStart(int32_t slot, int64_t handNumber);
    // Stores and shows the hand number and decides the felt's last-hand text; `isUnfinished`
    // for a number from a table snapshot, which keeps an existing previous number.
    void OnUpdateHandNumber(int32_t slot, int64_t handNumber, bool isUnfinished);
    // Starts the finish of a hand: after at least a second, and whole seconds more while the
    // hand's seat, bounty or rabbit-card animations run, the table is reset for the next hand
    // and the table's queue takes its next packet: `handBack` is the turn of the packet that
    // ended the hand, which the finish keeps until then (stopped or left, it drops it).
    void OnHandFinished(int32_t slot, bool isHandAbort, engine::Completion handBack);
    // The wait of the finish: waits the seconds, then again a second at a time while the hand's
    // animations run. A wait whose table was left in the meantime ends without effect.
    engine::RoutineHandle isRunningPlayerSeatAnimationForHandDelay(
        int32_t slot, bool isHandAbort, int32_t seconds, engine::Completion handBack);
    // Resets the table for the next hand, answers a hand result with "ReadyForNextHand" and
    // hands the queue its turn back.
    void OnHandFinishedRun(int32_t slot, bool isHandAbort, engine::Completion handBack);
    // Sends "ReadyForNextHand" with the sit-out choices, for a seated player and a timestamp.
    void OnResponseHandResult(int32_t slot, const std::string& timestamp);
    // Waits the seconds, then runs the finish.
    engine::RoutineHandle startAfterOnHandFinishedRun(
        int32_t slot, bool isHandAbort, int32_t seconds, engine::Completion handBack);
    // One winner's result {"seat", "playerChip", "winChip"} goes to the seats.
    void OnStartWinAmount(int32_t slot, const engine::Json& winData);

    // ---- Sitting in and out, the sit-out boxes and the time bank ----

    // The player sits in; `isOnlyStateUpdate` when the player was sitting in already.
    void OnUserSitin(int32_t slot, int64_t chips, bool isOnlyStateUpdate);
    // The player sits out: the sit button that brings the player back ("ImBack", "Rebuy-In",
    // or "ReJoin" after a time-out that may rejoin) and the boxes.
    void OnUserSittingOut(int32_t slot);
    void OnSetAllBButtonsDisabled(int32_t slot, bool isDisabled);
    // The "ImBack" button: untick "SitOutNextHand" and send "Rejoin".
    void OnImBackBtnAction(int32_t slot);
    // The player's turn timer ran out: no show at a draw-bye show-cards step, nothing at the
    // showdown, else the time-out with or without the time bank.
    void OnSelectionTimeOut(int32_t slot);
    // Runs a seat or empty-seat record through the seat packets' handling, as if the server had
    // sent it (the seats reserved for waiting players).
    void runSeatRecord(int32_t slot, const engine::Json& record);
    void runEmptySeatRecord(int32_t slot, const engine::Json& record);
    void InitTimeBankModel(int32_t slot);
    void OnStartTimeBank(int32_t /*slot*/) {}
    void selectionWaitForBB(int32_t slot);
    // The sit-out boxes, ticked by the player or the controllers; ticking one unticks the other.
    void SetSitOutNextHandCheck(int32_t slot, bool isCheck);
    void SetSitOutNextBbCheck(int32_t slot, bool isCheck);
    // The player lost or gave up the seat or reservation.
    // Saves the player's preference document on the back-end.
    void savePreference() const;
    void OnEmptySeat(int32_t slot);
    // The same for one seat.
    void OnClearSitHere(int32_t slot, int32_t seat);
    void OnSetPlayerView(int32_t slot);
    void SetAvatarWithSeat(int32_t slot, int32_t seat, const std::string& avatar);
    // The player's stack and bet; 0 when watching or not seated.
    int64_t ReturnMyPlayAmount(int32_t slot) const;
    int64_t ReturnMyBetAmount(int32_t slot) const;
    void resetCapChip(int32_t slot);
    void updateCapChip(int32_t slot, int64_t capChips);
    void AOFLBtnClicked(int32_t slot, int32_t buttonMode, int32_t actionMode, bool isChecked);
    bool isDim(int32_t slot) const;
    // The entries of the pro-player list whose "id" is the nickname.
    std::vector<engine::Json> IsProPlayer(const std::string& nickname) const;
    void showBuyInButton(int32_t /*slot*/, int64_t /*chips*/) {}

    // ---- Title, big blinds and hand strength ----

    // The table's title in two lines; "error" for both when the slot has no table.
    std::pair<std::string, std::string> getTableTitle(int32_t slot) const;
    // The current big blind in cents: the maximum stake, the big blind, or the current level's;
    // 0 when none is known.
    int64_t getCurrentBigBlind(int32_t slot) const;
    // The amount in big blinds, cut (not rounded) to two decimals, with " BB" when `isBbText`;
    // empty for a negative amount or without a big blind.
    std::string getBigBlindAmount(int32_t slot, int64_t amount, bool isBbText) const;
    // A count of big blinds in whole currency units; 0 for a negative count or without a big
    // blind.
    double getRevertBigBlindAmount(int32_t slot, int64_t count) const;
    double getRevertBigBlindAmount(int32_t slot, double count) const;
    // Re-renders every amount of the table in its display (money or big blinds).
    // Virtual so that tests can watch the redraws.
    virtual void setAllAmountWithShowChipsModel(int32_t slot);
    void setHandStrengthText(int32_t slot, const std::string& text);
    void setLowHandStrengthText(int32_t slot, const std::string& text);
    void setHandStrengthHidden(int32_t slot, bool isHidden);
    void setClearHandStrengthText(int32_t slot);

    // ---- Other tables' parts used here ----

    // The pay-for-the-win price of a fast-fold satellite table for the player's chips.
    void setFtwButtonAmount(int32_t slot, int64_t chips);
    // Lets the for-the-win view recompute the price from the player's chips.
    void setAtmAmountForFleetorSatellite(int32_t slot, int64_t chips);
    // Shows the pad's pay-for-the-win button and sets the for-the-win view up for the satellite's
    // prize ticket and the chips that win it.
    void enableAtmBtnForFleetorSatellite(int32_t slot, const std::string& ticketName, int64_t winningTicketChips,
        int32_t ticketNumWon);

    // Re-applies the table background, except on jackpot, time-based, final-table or filled
    // tables.
    void OnChangeBackGround(int32_t slot);
    // Refreshes the seats' turn-timer display for the table's speed type.
    void updateTimeToShowTimerBySpeedType(int32_t slot);
    // Lays out the pad's all-in-or-fold box and labels its fold and all-in buttons.
    void setAOFLButton(int32_t slot);
    // Refreshes the mystery-bounty snapshot shown on the table.
    void updateBountyPublishSnapshot(int32_t slot);
    // Sets the table's for-the-win control to the reserved state or back.
    void clickFtwBtn(int32_t slot, bool isReserved);

    // The waiting-list buttons of a full cash table: join the list, or leave it once the player
    // has a place. Virtual, as are the calls below, so that tests can watch the calls.
    virtual void OnWaitlistButton(int32_t slot);
    virtual void OnlLaveWaitlistButton(int32_t slot);
    // The final-table background of a tournament table; the two checks after it do nothing.
    virtual void setFinalTable(int32_t slot);
    virtual void checkItmFinalTable(int32_t /*slot*/) {}
    virtual void checkSyncBreakFinalTable(int32_t /*slot*/) {}
    // Joins another jackpot game from the one that ended at the slot.
    virtual void reJackpotGame(int32_t slot);

    // ---- One-time top-up and chip setting ----

    // A seated player adds chips once between hands: the balance is fetched under the slot's
    // spinner, then the buy-in sheet opens. At an all-in-or-fold cash table the sheet sets the
    // chips to carry instead (a cash-out, which may keep the stack reduced from hand to hand).
    void OnBuyChipClickedForOneTimeTopUp(int32_t slot);

    // The action pad's answers to the game server, each for the table on a slot.
    void sendSelection(int32_t slot, const std::string& flag, int64_t chip, const std::string& effect, bool usedPreAction);
    // Shows the player's chosen hole cards by their indices.
    void sendSelectionForShowCards(int32_t slot, const std::vector<int32_t>& cards);
    void sendSelectionForSurvivorSats(int32_t slot, int32_t selectedDumpCard);
    void sendGiveUpPlayNow(int32_t slot, bool isSendTimeStamp, bool usedPreAction);
    void sendReJoin(int32_t slot);
    void sendZoneUnregister(int32_t slot);
    void sendUnjoin(int32_t slot);
    void sendBuyChip(int32_t slot, int64_t amount);
    // The balances are fetched again (a second time after a failure); then the buy goes ahead when
    // the table's money or the tournament dollars cover the amount, an add-on once the player
    // confirms it. `onBought` runs once the chips were asked for.
    void buyChipsAfterBalance(int32_t slot, int64_t amount, bool isAddOn, std::function<void()> onBought);
    // The sheet's data: nine keys, and five more for the chip setting of an all-in-or-fold table.
    engine::Json oneTimeTopUpData(int32_t slot, bool isAllinOrFold) const;
    // The sheet's answers: "OneTimeTopUp" for chips above 0; "CashOut" with the chip setting.
    void answerOneTimeTopUp(int32_t slot, const engine::Json& answer);
    void answerChipSetting(int32_t slot, const engine::Json& answer);

    // ---- Jackpot sit-and-go result and deal ----

    // The jackpot frame stopped: either the deal-making popup opens or the payout shows (with the
    // prize-structure message for a multiplier of 10 or more when `isRankPercentage`); then `done`
    // runs, the completion of the table's packet lock that the frame took, which frees the queue.
    void finishJackpotAnimation(int32_t slot, bool isRankPercentage, engine::Completion done);
    // The outcome of a deal vote on the slot's banner for 20 s; the deal popup closes and the
    // payout shows again.
    void showDealMakingAccomplished(int32_t slot);
    // The prize divided by the buy-in, in whole numbers; 0 for a buy-in of 0 or below.
    static int64_t jackpotMultiplier(int64_t prize, int64_t buyIn);
    // The prize texts of the deal lists, every list's values in order as one sequence.
    static std::vector<std::string> jackpotPrizeTexts(const std::vector<engine::Json>& dealPrizes);
    // The prize-structure message of the three places without a deal.
    std::string jackpotPrizeStructureMessage(int32_t slot) const;

    // ---- Tournament and satellite table states ----

    // The final table's heads-up: a final table with exactly two seats taken.
    bool isFinalHeadsUp(int32_t slot) const;
    // The final-table background for a buy-in in cents.
    static std::string finalTableBackground(int64_t buyIn);
    // At a fast-fold satellite with the purchase reserved, asks before the prize is paid for.
    void buyZonePrize(int32_t slot);
    // The confirmation's text: the price and the prize ticket's name.
    std::string zonePrizeConfirmMessage(int32_t slot) const;

protected:
    void awake() override;

private:
    // Steps shared by both ways of closing a table: the bar's turn state, the view and the
    // mini-table.
    void dropTable(int32_t slot, bool setsTurnOff);
    // Opens the buy-in sheet once the balance for a top-up is known.
    void openOneTimeTopUpSheet(int32_t slot);
    engine::Routine runHandFinishWait(
        int32_t slot, bool isHandAbort, int32_t seconds, engine::WeakRef<GameView> table, engine::Completion handBack);
    engine::Routine runAfterDelay(
        int32_t slot, bool isHandAbort, int32_t seconds, engine::WeakRef<GameView> table, engine::Completion handBack);

    // The view and the game model of a slot; null when the slot holds no table.
    static GameView* viewAt(int32_t slot);
    static gameModel* modelAt(int32_t slot);
};
