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

    // Bomb pots of a bomb-pot cash table: how many per hour (as the server writes it) and the
    // multiplier.
    std::string bombPotCountPerHour;
    int32_t bombPotMultiplier = 0;
    // Rail-table watching: the player's rail-table tickets, the use time of the ticket running
    // on this table and of the earliest used one (server time texts), the tickets left (-1 until
    // the first answer), and the running watch.
    engine::Json railTableTickets = engine::Json::array();
    std::string railTableUsedTime;
    std::string longestUsedGetTime;
    int32_t extraRailTableTicketCnt = -1;
    bool isRailTableViewUsing = false;
    bool isRestrictedJoinTable = false;
    // Seconds; -1 for none.
    int32_t extraRailTableViewExpireTime = -1;
    int32_t extraChargeTime = -1;
    engine::RoutineHandle railTableTimer;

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

protected:
    // The delayed resume ends with the table it would resume.
    void onDestroy() override
    {
        startNextDelayPacketTurnWithWaitingCoroutine.stop();
        railTableTimer.stop();
    }
};
