// The table controller: slot lookups and leaving tables.
#pragma once

#include "platform/scene/Component.h"

#include <cstdint>
#include <string>
#include <utility>

class CtrUI : public engine::Component {
public:
    static CtrUI* ctrUI;

    // Closes the table of a slot while other tables stay open.
    void leaveChannel(int32_t slot, bool isConnected);
    // Sends the leave packet for every open table; the views stay.
    void leaveAllChannel();

    // The slot of the last open-table entry of the game (and table); -1 when none.
    int32_t getChannelwithGameNumber(int32_t gameNumber) const;
    int32_t getChannelwithGameNumberAndTableNumber(int32_t gameNumber, int32_t tableNumber) const;
    // Resets the table's controls and seat state for a player without a seat.
    void OnEmptySeat(int32_t slot);
    // The outcome of a jackpot deal: closes the table's deal-making popup.
    void showDealMakingAccomplished(int32_t slot);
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

protected:
    void awake() override;
    void onDestroy() override;
};
