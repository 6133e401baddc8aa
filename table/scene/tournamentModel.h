// The per-table tournament model: the tournament state of one table view, meaningful on
// tournament, sit-and-go, jackpot and fast-fold satellite tables.
#pragma once

#include "core/TableFacts.h"
#include "platform/json/Json.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <string>
#include <vector>

// The format flags that the core rules read come from TournamentFacts: isJackpot, isMultiDay,
// isKrellis, isDornwick, isTimeBasedPlayOption, isChipsInDecimals, isFleetorSatellite,
// isSurvivorSates, isOndemand, isPKO, isMysteryBounty, bountyEnable, rebuyEnable, addonEnable and
// reEntryEnableOrigin. Money is integer cents.
class tournamentModel : public engine::Component, public TournamentFacts {
public:
    // The player's seat was ranked.
    bool isRanked = false;
    // The player's finishing place as an ordinal text ("1st") and the kind of the prize won.
    std::string myRank;
    std::string prizeType;
    int32_t prizeValue = 0;
    int64_t buyInOrigin = 0;
    int64_t buyInFeeOrigin = 0;
    // Buy-in and fee; at jackpot tables the price is the rebuy pair.
    int64_t buyIn = 0;
    int64_t buyInFee = 0;
    int64_t buyInPoint = 0;
    engine::Json buyInMethods = engine::Json::array();
    engine::Json buyInMethodsForDataSet;
    // "Buy-In", "Rebuy", "Addon", or empty once answered.
    std::string rebuyType;
    int32_t remainedBreakTime = 0;
    int32_t remainedRebuyTime = 0;
    int32_t remainedAddonTime = 0;
    int32_t remainedResumeWatingTime = 0;
    // Seconds to answer the replay offer.
    int32_t timeout = 0;
    // The deal-making request's or the replay offer's time stamp; -1 once the deal answer is sent.
    int64_t timestamp = 0;
    // "Replay" while a replay offer is open.
    std::string reGameType;
    // A break-ready notice came and the break has not started yet.
    bool isBreakTimeReady = false;
    // The automatic answer of the user's rebuy window while it waits, and the balance refresh
    // that follows a replay offer: each table has its own, which ends with the table.
    engine::RoutineHandle rebuyAnswerRoutine;
    engine::RoutineHandle replayBalanceRoutine;
    int64_t startChip = 0;
    int64_t eligibleChip = 0;
    int64_t chipToCharge = 0;
    bool isRebuyOption = false;
    bool isAddonOption = false;
    bool oneTimeRebuy = false;
    int64_t rebuyIn = -1;
    int64_t rebuyInFee = -1;
    int64_t addonAmount = -1;
    int64_t addonFee = -1;
    int32_t addonChipToCharge = 0;
    int32_t remainedRebuyOrAddonCount = -1;
    int32_t addonAllowedCount = 0;
    int32_t addonAllowedLevel = 0;
    int32_t rebuyAllowedCount = 0;
    int32_t rebuyAllowedLevel = 0;
    int32_t remainedRebuyCount = -1;
    int32_t remainedAddonCount = -1;
    int32_t maxBuyInMultipleForRebuy = 1;
    int32_t maxBuyInMultipleForAddon = 1;
    engine::Json lateRegistrableLevel;
    bool isFrozenPrizePool = false;
    int64_t smallestStack = 0;
    int64_t averageStack = 0;
    int64_t largestStack = 0;
    int64_t prizePool = 0;
    int64_t flightPrize = 0;
    int64_t prizePoolByGameDataSet = 0;
    int64_t bountyPool = 0;
    int32_t myRanking = 0;
    int32_t totalPlayers = 0;
    int32_t registeredPlayers = 0;
    int32_t maxRegistrationPlayers = 0;
    int32_t rankedPlayers = 0;
    bool isLR = false;
    bool reEntryEnable = false;
    int32_t maxReEntryCount = 0;
    bool dealMakingWaiting = false;
    bool isDealMakingAccomplished = false;
    bool isDealMaking = false;
    int32_t dealMakingRejectedBy = -1;
    std::vector<int32_t> multiplier;
    std::vector<engine::Json> jackpotDealPrize;
    bool jackpotDealMaking = false;
    int32_t jackpotPrize = 0;
    bool isAnimationCompleted = false;
    bool isSplitGame = false;
    // While set, the table's delayed packet queue takes no turn (long tournament animations).
    bool packetLock = false;
    // The number of the last take of the lock (TablePacketLock); a release with another is late.
    uint64_t packetLockToken = 0;
    bool isBreakTime = false;
    bool isDisplayedDiscussDealMsg = false;
    bool isATM = false;
    engine::Json rankingPayload;
    bool finalTable = false;
    bool isFinalTableOrigin = false;
    int64_t totalBountyAwards = 0;
    int64_t totalPrize = 0;
    int32_t startingChip = 0;
    engine::Json timeBasedPlayOptionObj;
    bool isLastRebuyChance = false;
    bool isManagementSuspendGame = false;
    bool isMultiDaySuspendGame = false;
    bool reqRanksForChipLeader = false;
    bool isSatellite = false;
    std::string boundedGameTitle;
    int32_t boundedGame = 0;
    int64_t bubbleCash = 0;
    int32_t seatsPaid = 0;
    double ftwChip = 0;
    int64_t ftwValue = 0;
    bool isReservedFtw = false;
    int64_t zonePrizeChip = 0;
    engine::Json zonePrizeItem;
    bool isCashBack = false;
    // The seats knocked out and those that won bounties in this hand.
    std::vector<int32_t> bountyLoser;
    std::vector<int32_t> bountyWinner;
    bool isFinalTableFromTableState = false;
    std::vector<engine::Json> prizeArray;
    bool entranceWaiting = false;
    engine::Json prizeDataSet = engine::Json::object();
    engine::Json rankDataSet = engine::Json::object();
    std::string accomplishedDealStatus;
    bool isLowerSatellite = false;
    bool isShowReEnterView = false;
    bool isSyncBreak = false;
    bool isHeadsUp = false;
    bool isFreeBuy = false;
    bool isPrivateZephra = false;
    bool levelingUp = false;
    // The bounty list of the latest "AnnouncingRandomBounty", highest first; empty until one came.
    engine::Json randomBountyDistribution;
    bool isMysteryBountyAniPlayed = false;
    int32_t discardedAnimationFinishedCount = 0;

    // The per-hand reset, run by each hand start together with the game model's.
    void initModel();
};
