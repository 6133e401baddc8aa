// The per-table game model: what one table view knows about its game, table, seats, hand and
// timers. The packet handlers, data-set answers and table controllers write it directly.
#pragma once

#include "core/TableFacts.h"
#include "core/inc_mode.h"
#include "platform/json/Json.h"
#include "platform/json/JsonSnapshot.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The player's sit state at a table (`sitState`), on the numbers of the table and seat states.
enum class SitState : int32_t {
    NoSeat = inc_mode::TABLE_OUT,
    Reserved = inc_mode::TABLE_IN,
    // Seated and playing.
    SitIn = inc_mode::SIT_IN,
    SitOut = inc_mode::SIT_OUT,
    // Sitting out while dealt into the hand, or after a time-out with the right to rejoin.
    SitOutDealtIn = inc_mode::SIT_REJOIN,
};

// Whether the player holds a seat of their own: sitting in or out, not only reserved.
constexpr bool isSeated(SitState state)
{
    return state != SitState::NoSeat && state != SitState::Reserved;
}

// The facts that the core rules read of a table (category, limit, game type, currency, cap and
// the player's hole cards) come from TableFacts. Money and chips are integer cents.
class gameModel : public engine::Component, public TableFacts {
public:
    static constexpr double kWaitingMessageDelay = 3;
    static constexpr double kWaitListPollSeconds = 5;
    static constexpr std::size_t kPotCount = 10;

    // Identity and entry.
    int32_t channel = -1;
    bool isFirstJoin = true;
    bool isFirstHandStarted = false;
    // "limitType" of TableFacts: "no", "fixed", "pot", "all-in or fold" or "no betting".
    int32_t gameNumber = 0;
    int32_t entranceFrom = 0;
    // -1 after an aborted hand.
    int64_t handNumber = 0;
    int64_t entryNumber = -1;
    int32_t entryIndex = -1;
    int64_t prevTableNumber = 0;
    bool prevHandIsParticipant = false;

    // Seats and table.
    int32_t maxSeat = -1;
    int32_t elapsedTimeOnTurn = 0;
    int32_t mySeat = -1;
    int32_t reservedSeat = -1;
    int32_t dealerSeat = -1;
    int32_t smallBlindSeat = -1;
    int32_t bigBlindSeat = -1;
    int32_t currentSeat = -1;
    // -1 on tournament tables.
    int32_t tableNumber = 0;
    int32_t oldTableNumber = 0;
    std::string tableTitle;
    bool isParticipant = false;
    bool isOriginParticipant = false;
    bool isgaming = false;
    bool originIsGaming = false;
    int64_t currentBalance = 0;
    bool isReconnect = false;
    bool isSevenRatholeGame = false;

    // Stakes, limits and buy-in.
    int64_t bblindAmount = 0;
    int64_t sblindAmount = 0;
    int64_t anteAmount = 0;
    // "gameType" of TableFacts: lower case.
    std::string gameDetailType;
    // "real" or "fun".
    std::string mode;
    int32_t minStakes = 0;
    int32_t maxStakes = 0;
    bool isAnteBet = false;
    std::string betSpeedType = "Normal";
    bool isShowCards = false;
    std::string round = "NoRound";
    // The amount chosen in the buy-in popup and not yet bought, in cents; 0 when none.
    int64_t requestBuyChip = 0;
    int32_t defaultBuyin = 0;
    int64_t originDisplayMax = 0;
    int64_t displayMax = 0;
    int64_t originDisplayMin = 0;
    int64_t displayMin = 0;
    std::string buyInType;
    int64_t userAmount = 0;
    int32_t timeout = 0;
    bool isSitOutTimeBankRathole = false;
    int32_t remainedRatholingTimeout = 0;
    int32_t time = 0;
    SitState sitState = SitState::NoSeat;

    // Pots, time bank and packets.
    int64_t potCount = 0;
    int64_t totalPot = 0;
    int64_t deadPot = 0;
    std::vector<int64_t> assignedAntePots;
    int64_t potRakes = 0;
    std::array<int32_t, kPotCount> potArray{};
    bool usingTimeBank = false;
    bool lastReqTimeBank = false;
    int32_t timeBankTime = 0;
    // {"reqSelection", "sendTimeout"} and, after a time-bank reset, "pendingAction".
    engine::Json timebankTrigger = defaultTimebankTrigger();
    engine::Json curPacket;
    // A deep copy of the packet handled before, taken when the next turn began.
    engine::JsonSnapshot prevPacket;
    bool isRunningTableState = false;
    bool isTimeOut = false;

    // Levels (tournaments).
    int32_t level = -1;
    // The level rows of a tournament, in answer order.
    engine::Json levelArray = engine::Json::array();
    std::string levelUp;
    int32_t levelInterval = 0;
    std::string nextLevelUp;
    int32_t nextLevel = 0;
    int32_t nextLevelRemainedTime = -1;
    // The remaining time of a level without a set end ("Inf").
    static constexpr int32_t kOpenEndedSeconds = 999999999;
    int32_t nextLevelBigBlind = 0;
    int32_t nextLevelSmallBlind = 0;
    int32_t nextLevelAnte = 0;
    int32_t nextLevelMinStakes = 0;
    int32_t nextLevelMaxStakes = 0;

    // Hand, result and selection state.
    bool reqGameDataForStatistics = false;
    bool isRunItMore = false;
    bool isRunItTwiceHand = false;
    // From the arrival of the hand's "HandResult" until the queue hands on a table state.
    bool isGetHandResult = false;
    std::vector<int32_t> runItMoreWinner;
    std::vector<int32_t> winner;
    // "category" of TableFacts: "cash", "rush", "sit-and-go" or "scheduled"; "currencyType":
    // "USD", "PLAY" or "TOURN".
    std::string playTimeStamp;
    std::string sendTimeStap;
    std::string buytimpStamp;
    bool isPrivate = false;
    bool isAllInSuspenseMusicOn = false;
    // Milliseconds since the epoch at which the suspense music started; none when stopped.
    std::optional<double> allInSuspenseTimestamp;
    // "capMultiple" of TableFacts: 0 when the table has no cap.
    int64_t capAmount = 0;
    int64_t capChip = 0;
    bool isCanRejoin = false;
    bool isCheckAutoSend = false;
    bool isDrawByeShowCards = false;
    engine::Json lastChips;
    engine::Json runItTwiceResult;
    std::string turnSeatStatus;
    bool isAutoPost = false;
    bool isWaitFor = true;
    bool bPreRaise = false;
    std::string tableStateType;
    bool isTryBuyMore = false;
    float allInCnt = 0;
    bool isGetCard = false;
    // A "Bounties" packet held back until the hand's "HandResult" arrives; empty when none.
    engine::Json bountyPacket;
    bool lessThanFullStarted = false;
    bool isPerformedPreAction = false;
    bool reqDetailForStatistics = false;
    std::map<int32_t, engine::Json> handEquites;
    std::map<int32_t, engine::Json> seatsEquites;
    bool isOneTimeTopUp = false;
    bool isAlwaysReduceChip = false;
    bool isRequestSelectionIng = false;
    bool sendSelection = false;
    std::string sendSelectionActionFlag;
    std::map<std::string, int64_t> cashStatistics = defaultCashStatistics();
    engine::Json donModel = defaultDonModel();
    bool isObserved = false;
    bool isReceivedFirstCard = false;
    bool checkHandStartFlag = false;
    bool resultAnimationOn = false;
    int32_t isWaitNumber = -1;
    bool isWaitListOn = false;
    bool isInvite = false;
    int32_t inviteWaitTimeout = 0;
    bool isBombPotGame = false;
    std::string bombPotCountPerHour;
    int32_t bombPotMultiplier = 0;
    // The stored re-entry offer of a tournament table, or empty.
    engine::Json reenterPayload;
    bool isSplashPotAniPlayedInTheHand = false;
    bool isSplashPotAniPlayedInTheEntryByMe = false;

    // Rail table, display and timers.
    engine::Json railTableTickets = engine::Json::array();
    int32_t extraRailTableTicketCnt = -1;
    bool isRailTableViewUsing = false;
    bool isRestrictedJoinTable = false;
    std::string railTableUsedTime;
    std::string longestUsedGetTime;
    int32_t extraChargeTime = -1;
    int32_t extraRailTableViewExpireTime = -1;
    int32_t extraJoinRestictionExpireTime = -1;
    engine::RoutineHandle railTableTimer;
    bool isMysteryBountyMusicOn = false;
    // "myHoleCards" of TableFacts: sorted for display, cleared at hand end.
    bool isReShuffle = false;
    engine::Json participants = engine::Json::array();
    std::string multitableSlotName;
    bool isShowChipsBB = false;
    bool isAssignedByPreferenceForIsShowChipsBB = false;
    bool isAnte = false;
    engine::RoutineHandle rabbitCardClickTimerObj;
    bool isAvailableMinimumRabbitCardSelectionTime = false;
    bool isPossibleClickRabbitCard = false;
    bool isRunningOpenRabbitCardAni = false;
    std::string handResultTimeStemp;
    std::string currentSelection;
    // The pending delayed resume of the table's queue, at most one.
    engine::RoutineHandle startNextDelayPacketTurnWithWaitingCoroutine;
    engine::RoutineHandle waitingMessageTimerCoroutine;
    bool isWaitingMessageTimerRunning = false;

    // The per-hand reset, run by each hand start together with the tournament model's.
    void initModel();

    // After a wait shows the fast-fold waiting notice of the slot (when no hand runs there);
    // a running wait is replaced.
    void waitingMessageTimer(int32_t slot);
    void clearWaitingMessageTimer();
    void showWaitingMessage(int32_t slot);

    // Asks the table's waiting list at once and every 5 s; a running poll is replaced.
    void scheduleWithDelayForWaitList();
    void unscheduleForWaitList();
    void runWaitListPolling();

    // The short game label of the multi-table bar ("NLH", "PLO5", "SUR", "STUD", ...) for a
    // lower-case game type and a limit; empty for other games.
    static std::string multitableSlotNameOf(std::string_view gameType, std::string_view limitType);

    // The records a new model starts with.
    static engine::Json defaultTimebankTrigger();
    static engine::Json defaultDonModel();
    static std::map<std::string, int64_t> defaultCashStatistics();

protected:
    // A table that stops being shown in its slot (it is being left) ends its waits and polls at
    // once, so none of them reaches a table placed in the same slot before the view is gone.
    void onDisable() override;
    void onDestroy() override;

private:
    void stopTableWork();
    engine::Routine runWaitingMessageTimer(int32_t slot);
};
