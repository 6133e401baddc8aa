// The hand packets of one table: hand start, cards, rounds, pots and results.
#pragma once

#include "platform/json/Json.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "session/TableTurn.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class TableRoutes;

// The handlers are virtual so that a table can be driven by test doubles. A handler of a queued
// packet owns the packet's turn through its context (TableTurn).
class GamesApiPlay : public engine::Component {
public:
    static GamesApiPlay* gamesApiPlay;
    // The packet types handled here, one row each.
    static const TableRoutes& routes();

    // Handled as soon as the packet arrives.
    virtual void receiveMessage_HandEquities(int32_t slot, const engine::Json& payload, bool isUnfinished);
    virtual void receiveMessage_CashStatistic(int32_t slot, const engine::Json& payload);
    virtual void receiveMessage_BombPotPromotionStart(int32_t slot, const engine::Json& payload);
    virtual void receiveMessage_ChangedAvatar(int32_t slot, const engine::Json& payload);
    virtual void beforeQueueMessage_HandResult(int32_t slot, const engine::Json& packet);

    // Handled in turn from the table's delayed packet queue.
    virtual void receiveMessage_HandStart(TableTurn turn, const engine::Json& payload);
    virtual void receiveMessage_HoleCards(TableTurn turn, const engine::Json& payload);
    virtual void receiveMessage_BoardCards(TableTurn turn, const engine::Json& payload);
    virtual void receiveMessage_Round(TableTurn turn, const engine::Json& payload);
    virtual void receiveMessage_PotGather(TableTurn turn, const engine::Json& payload);
    virtual void receiveMessage_HandResult_RunCardHand(TableTurn turn, const engine::Json& payload);
    virtual void receiveMessage_HandAbort(TableTurn turn, const engine::Json& payload);
    virtual void receiveMessage_CardHand(TableTurn turn, const engine::Json& payload);
    virtual void receiveMessage_BombPotHandStart(TableTurn turn, const engine::Json& payload);
    virtual void receiveMessage_BombPotWaiting(TableTurn turn, const engine::Json& payload);
    virtual void receiveMessage_LessThanFullStarted(TableTurn turn, const engine::Json& payload);
    virtual void receiveMessage_LessThanFullEnd(TableTurn turn, const engine::Json& payload);

    // Applies a hand's result: the pots are paid out to their winners on the board, and the
    // hand finish hands the result's turn back.
    void receiveMessage_HandResult(TableTurn turn, const engine::Json& payload);

    // Marks whether the table's first hand since the player came is being dealt; nothing while
    // the slot holds no table.
    static void setFirstHandStartMark(int32_t slot, bool isFirstHandStarted);
    // The hand-strength texts of the player's hand from a packet's "highHandStrength" (the hand's
    // name, then its cards) and "lowHandStrength" (its cards second); a packet without either
    // leaves the texts as they are.
    static void pushHandStrength(int32_t slot, const engine::Json& payload);
    // The text of a hand strength: the hand's name, a line break and the cards.
    static std::string handStrengthText(int32_t slot, const engine::Json& highHandStrength);
    static std::string lowHandStrengthText(int32_t slot, const engine::Json& lowHandStrength);
    // The cards to turn over when the player shows one card of a two-card hand, ordered so the
    // shown card stays in the slot where the player sees it; empty when the player's seat does
    // not hold that card.
    static engine::Json arrangementHoleCards(int32_t slot, const engine::Json& payload);
    // The equities of the board's current card count on the seats, with the leader recorded.
    static void run_HandEquities(int32_t slot);
    // A seat's equity on the street before the given board-card count (0 when unknown).
    static double getPrevEquityScore(int32_t slot, int32_t boardCardCount, int32_t seat);
    // The lead-change effect of the board's card count: a sound and an impact by the street and
    // the leader's gain.
    static void Run_equity_animation(int32_t slot, int32_t boardCardLength);
    // The effect of a lead change by round and gain: none, the small or the big impact.
    enum class Impact { None, Small, Big };
    static Impact impactOf(const std::string& round, double diffScore);
    // A seat's equity in percent from its "numerator / divisor" text, to two decimals; a broken
    // ratio or a zero divisor is no equity, 0.
    static double equityPercentage(const std::string& ratio);
    // The pause of the queue after a "Round" packet, in seconds; `std::nullopt` resumes at once
    // and 0 through the table's delayed resume.
    static std::optional<double> roundPause(int32_t slot, const std::string& round, bool isSeatAllIn);

    // The pause after a deal of board cards, by round, when seats are all in or a "Round" came
    // just before: 5 s, 1.5 s, 0.5 s or none.
    static double boardCardsPause(const engine::Json& previousPacket, const std::string& round, const std::string& limitType,
        bool isSeatAllIn);
    // The high and the low winners of a result, one record per seat and list with the amounts
    // summed; the second board's winners of a pot follow its first board's.
    struct Winners {
        std::vector<engine::Json> high;
        std::vector<engine::Json> low;
        int64_t potCount = 0;
    };
    static Winners winnersOf(const engine::Json& potResults);
    // A pot list net of its rakes, a run-it-more hand's extras added to the first pot and rake.
    static std::vector<int64_t> netPots(const engine::Json& pots, const engine::Json& rakes, const engine::Json& potsInRunItMore,
        const engine::Json& rakesInRunItMore, int64_t* rakeTotal);

    static constexpr double kHoleCardsPause = 0.5;
    static constexpr double kResultFlipWait = 1.5;
    static constexpr double kRabbitCardSelectionSeconds = 4;
    static constexpr double kFlopPause = 1.5;
    static constexpr double kRiverPause = 0.5;
    static constexpr double kNoBettingPause = 5;
    // The statistics data sets are asked again a while after a result, later at a table whose
    // bounties are drawn at random.
    static constexpr int32_t kStatisticsSeconds = 3;
    static constexpr int32_t kRandomBountyStatisticsSeconds = 8;

protected:
    void awake() override;

private:
    engine::Routine run_HandResult_RunCardHand(TableTurn turn, engine::Json payload);
};
