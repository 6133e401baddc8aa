// The per-table game model: what one table view knows about its game, table and seat.
#pragma once

#include "core/TableFacts.h"
#include "platform/json/Json.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <string>
#include <vector>

// The facts that the core rules read of a table (category, limit, game type, currency, cap and
// the player's hole cards) come from TableFacts.
class gameModel : public engine::Component, public TableFacts {
public:
    int32_t channel = -1;
    int32_t gameNumber = -1;
    int32_t tableNumber = -1;
    int64_t handNumber = 0;
    int32_t entranceFrom = -1;
    int32_t entryIndex = -1;
    std::string entryNumber;
    std::string mode;
    std::string tableTitle;
    bool isObserved = false;
    bool isPrivate = false;
    bool isInvite = false;
    int32_t inviteWaitTimeout = 0;
    int32_t mySeat = -1;
    int32_t sitState = -1;
    int32_t reservedSeat = -1;
    int32_t maxSeat = 0;
    // The stored re-entry offer of a tournament table, or empty.
    engine::Json reenterPayload;

    // The delayed packet queue's record of this table: the packet being handled and a copy of the
    // one before, and the latest packet time stamp.
    engine::Json curPacket;
    engine::Json prevPacket;
    std::string playTimeStamp;
    // From the arrival of the hand's "HandResult" until the next hand start or table state is
    // taken from the queue.
    bool isGetHandResult = false;
    // A "Bounties" packet held back until the hand's "HandResult" arrives; empty when none.
    engine::Json bountyPacket;
    bool isRunningTableState = false;
    // The pending delayed resume of the table's queue, at most one.
    engine::RoutineHandle startNextDelayPacketTurnWithWaitingCoroutine;
    // The betting round; "NoRound" between hands.
    std::string round = "NoRound";
    // The double-or-nothing state of the table ("status"), or empty.
    engine::Json donModel;
    // The fast-fold waiting notice shows a while after it is asked for, unless a hand starts.
    engine::RoutineHandle waitingMessageTimerCoroutine;
    bool isWaitingMessageTimerRunning = false;

    static constexpr double kWaitingMessageDelay = 3;

    // Shows the waiting notice in the slot's banner after the delay; replaces a running wait.
    void waitingMessageTimer(int32_t slot);
    void clearWaitingMessageTimer();
    // Shows the waiting notice in the slot's banner when no hand is being played there.
    void showWaitingMessage(int32_t slot);

protected:
    // The delayed resume and the waiting notice end with the table they belong to.
    void onDestroy() override;

private:
    engine::Routine runWaitingMessageTimer(int32_t slot);
};
