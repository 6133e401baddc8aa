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

protected:
    void awake() override;
    void onDestroy() override;
};
