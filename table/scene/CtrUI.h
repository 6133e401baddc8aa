// The table controller: slot lookups in the open-table registry, focus moves, and leaving one
// table or all of them.
#pragma once

#include "platform/json/Json.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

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

    // Resets the table's controls and seat state for a player without a seat.
    void OnEmptySeat(int32_t slot);
    // The table's current big blind in cents: its maximum stake, else its big blind; 0 when it
    // has neither or the slot has no table.
    int64_t getCurrentBigBlind(int32_t slot) const;
    // The amount in big blinds, cut to two decimals, with " BB" when asked; empty for a
    // negative amount or a table without a big blind.
    std::string getBigBlindAmount(int32_t slot, int64_t amount, bool isBbText) const;
    // The table's title in two lines; "error" for both when the slot has no table.
    std::pair<std::string, std::string> getTableTitle(int32_t slot) const;

    // Re-applies the table background, except on jackpot, time-based, final-table or filled
    // tables.
    void OnChangeBackGround(int32_t slot);
    // Refreshes the seats' turn-timer display for the table's speed type.
    void updateTimeToShowTimerBySpeedType(int32_t slot);
    // Refreshes the all-in-or-fold buttons of the pad.
    void setAOFLButton(int32_t slot);
    // Refreshes the mystery-bounty snapshot shown on the table.
    void updateBountyPublishSnapshot(int32_t slot);
    // Sets the table's for-the-win control to the reserved state or back.
    void clickFtwBtn(int32_t slot, bool isReserved);

    // One winner's result ({"seat", "playerChip", "winChip"}) goes to the seats.
    void OnStartWinAmount(int32_t slot, const engine::Json& winData);
    // Finishes the hand: after at least 1 s, and while the hand's card and rabbit-card
    // animations still run, the table is reset and its turn handed back.
    void OnHandFinished(int32_t slot, bool isHandAbort);
    void OnHandFinishedRun(int32_t slot, bool isHandAbort);

    // The waiting-list buttons of a full cash table: join the list, or leave it once the player
    // has a place. Virtual, as are the redraws below, so that tests can watch the calls.
    virtual void OnWaitlistButton(int32_t slot);
    virtual void OnlLaveWaitlistButton(int32_t slot);
    // Redraws every amount of the table in its display mode (money or big blinds).
    virtual void setAllAmountWithShowChipsModel(int32_t slot);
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
    // The sheet's data: nine keys, and five more for the chip setting of an all-in-or-fold table.
    engine::Json oneTimeTopUpData(int32_t slot, bool isAllinOrFold) const;
    // The sheet's answers: "OneTimeTopUp" for chips above 0; "CashOut" with the chip setting.
    void answerOneTimeTopUp(int32_t slot, const engine::Json& answer);
    void answerChipSetting(int32_t slot, const engine::Json& answer);

    // ---- Jackpot sit-and-go result and deal ----

    // The jackpot frame stopped: the queue is released, then either the deal-making popup opens
    // or the payout shows (with the prize-structure message for a multiplier of 10 or more when
    // `isRankPercentage`); the queue takes its turn once on every path.
    void finishJackpotAnimation(int32_t slot, bool isRankPercentage);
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
    void onDestroy() override;

private:
    engine::Routine isRunningPlayerSeatAnimationForHandDelay(int32_t slot, bool isHandAbort, int32_t seconds);

    // Steps shared by both ways of closing a table: the bar's turn state, the view and the
    // mini-table.
    void dropTable(int32_t slot, bool setsTurnOff);
    // Opens the buy-in sheet once the balance for a top-up is known.
    void openOneTimeTopUpSheet(int32_t slot);
};
