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
    int64_t entryNumber = -1;
    std::string mode;
    std::string tableTitle;
    bool isObserved = false;
    bool isPrivate = false;
    bool isInvite = false;
    int32_t inviteWaitTimeout = 0;
    // Stakes, limits and buy-in, from the game's data-set row; amounts in cents.
    int64_t sblindAmount = 0;
    int64_t bblindAmount = 0;
    int32_t minStakes = 0;
    int32_t maxStakes = 0;
    bool isAnte = false;
    int64_t anteAmount = 0;
    int64_t originDisplayMin = 0;
    int64_t originDisplayMax = 0;
    // The player's balance in this table's currency.
    int64_t userAmount = 0;
    std::string betSpeedType = "Normal";
    int32_t level = -1;
    // Seconds per level.
    int32_t levelInterval = 0;
    bool isRunItMore = false;
    bool isReShuffle = false;
    bool isBombPotGame = false;
    // The state of the double-or-nothing offer.
    engine::Json donModel = defaultDonModel();
    // A refresh of the game row is awaited; its answer does not set the table up again.
    bool reqGameDataForStatistics = false;
    // The game details have been applied once; later answers do not enter the table again.
    bool reqDetailForStatistics = false;
    int32_t mySeat = -1;
    // -1 not seated, 0 reserved, 1 sitting in, 2 sitting out, 4 sitting out within the hand.
    int32_t sitState = -1;
    int32_t reservedSeat = -1;
    int32_t maxSeat = 0;

    // Buying in: the table's limits and default in cents, the seconds to decide, the time stamp of
    // the pending buy-in request (echoed in the answer), the amount chosen in the buy-in popup
    // (0 when none), and whether the player asked to buy more.
    int64_t displayMin = 0;
    int64_t displayMax = 0;
    int32_t defaultBuyin = 0;
    int32_t timeout = 0;
    std::string buytimpStamp;
    int32_t remainedRatholingTimeout = 0;
    bool isSitOutTimeBankRathole = false;
    int64_t requestBuyChip = 0;
    bool isTryBuyMore = false;
    // The wait-for-big-blind pre-action is ticked.
    bool isWaitFor = true;
    // The player's chips at the table.
    int64_t currentBalance = 0;

    // The waiting list of a full cash table: the poll runs, and the player's 1-based position (-1
    // when not waiting).
    bool isWaitListOn = false;
    int32_t isWaitNumber = -1;
    // The tournament's level rows, in answer order.
    engine::Json levelArray = engine::Json::array();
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
    // The betting round; "NoRound" between hands.
    std::string round = "NoRound";
    // The fast-fold waiting notice shows a while after it is asked for, unless a hand starts.
    engine::RoutineHandle waitingMessageTimerCoroutine;
    bool isWaitingMessageTimerRunning = false;

    static constexpr double kWaitingMessageDelay = 3;

    // Shows the waiting notice in the slot's banner after the delay; replaces a running wait.
    void waitingMessageTimer(int32_t slot);
    void clearWaitingMessageTimer();
    // Shows the waiting notice in the slot's banner when no hand is being played there.
    void showWaitingMessage(int32_t slot);

    static engine::Json defaultDonModel()
    {
        return engine::Json::parse(R"({"status":"NotYet","tryJoinLock":false,"entryNumber":0,"prevCurrency":{},)"
                                   R"("isGameWin":false,"risk":{"value":0},"win":{"value":0},"timeout":0,)"
                                   R"("timestamp":"","afterCurrency":{},"card":{},"isDonWin":false,)"
                                   R"("gameFinished":false,"isBet":false,"isWaitingForJoingingResult":false,)"
                                   R"("isGetFirstGameWin":false})");
    }

    static constexpr double kWaitListPollSeconds = 5;

    // Asks the table's waiting list at once and every 5 s; a running poll is replaced.
    void scheduleWithDelayForWaitList();
    void unscheduleForWaitList();
    void runWaitListPolling();

protected:
    // The delayed resume, the waiting notice and the waiting-list poll end with the table they
    // belong to.
    void onDestroy() override;

private:
    engine::Routine runWaitingMessageTimer(int32_t slot);
};
