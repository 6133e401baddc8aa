// The tournament packets of one table and the currency of a new entry.
#pragma once

#include "platform/json/Json.h"
#include "platform/scene/Component.h"
#include "session/TableTurn.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class TableRoutes;

// The handlers are virtual so that a table can be driven by test doubles. A handler of a queued
// packet owns the packet's turn through its context (TableTurn), whose snapshot flag
// (isUnfinished) is set when a table-state rebuild runs the handler with a part of the snapshot.
class GamesApiTournament : public engine::Component {
public:
    static GamesApiTournament* gamesApiTournament;
    // The packet types handled here, one row each.
    static const TableRoutes& routes();

    // Handled as soon as the packet arrives; the deal offer and the replay result then resume
    // their table's queue.
    virtual void receiveMessage_RequestDealMakingConfirmation(int32_t slot, const engine::Json& payload);
    virtual void receiveMessage_ReplayConfirmationResult(int32_t slot, const engine::Json& payload);
    virtual void receiveMessage_ReentranceStateResult(int32_t slot, const engine::Json& payload);

    // Handled in turn from the table's delayed packet queue. The level-up shows its popup when it
    // comes from the queue, not when it is a snapshot's part.
    virtual void receiveMessage_AnnouncingRandomBounty(TableTurn turn, const engine::Json& payload);
    virtual void receiveMessage_Rangkings(TableTurn turn, const engine::Json& payload);
    virtual void receiveMessage_Bounties(TableTurn turn, const engine::Json& payload);
    virtual void receiveMessage_LevelUp(TableTurn turn, const engine::Json& payload);
    virtual void receiveMessage_LevelUpReady(TableTurn turn, const engine::Json& payload);
    virtual void receiveMessage_BreakTime(TableTurn turn, const engine::Json& payload);
    virtual void receiveMessage_BreakTimeReady(TableTurn turn, const engine::Json& payload);
    virtual void receiveMessage_EventBreakTime(TableTurn turn, const engine::Json& payload);
    virtual void receiveMessage_EventBreakTimeReady(TableTurn turn, const engine::Json& payload);
    virtual void receiveMessage_AddonBreakTime(TableTurn turn, const engine::Json& payload);
    virtual void receiveMessage_AddonTimeReady(TableTurn turn, const engine::Json& payload);
    virtual void receiveMessage_Addon(TableTurn turn, const engine::Json& payload);
    virtual void receiveMessage_Rebuy(TableTurn turn, const engine::Json& payload);
    virtual void receiveMessage_HandForHand(TableTurn turn, const engine::Json& payload);
    virtual void receiveMessage_HandForHandReady(TableTurn turn, const engine::Json& payload);
    virtual void receiveMessage_HandForHandWaiting(TableTurn turn, const engine::Json& payload);
    virtual void receiveMessage_TimeBasedFinish(TableTurn turn, const engine::Json& payload);
    virtual void receiveMessage_TimeBasedFinishReady(TableTurn turn, const engine::Json& payload);
    virtual void receiveMessage_ResumeGameReady(TableTurn turn, const engine::Json& payload);
    virtual void receiveMessage_ManagementSuspendGame(TableTurn turn, const engine::Json& payload);
    virtual void receiveMessage_RoundupWaiting(TableTurn turn, const engine::Json& payload);
    virtual void receiveMessage_FrozenPrizePool(TableTurn turn, const engine::Json& payload);
    virtual void receiveMessage_ZonePrize(TableTurn turn, const engine::Json& payload);
    virtual void receiveMessage_RequestReplayConfirmation(TableTurn turn, const engine::Json& payload);
    virtual void receiveMessage_DealMakingConfirmationResult(TableTurn turn, const engine::Json& payload);

    // The player's answer to a jackpot deal offer, with the offer's time stamp, which is then
    // spent (-1).
    void sendMessage_DealMakingConfirmation(int32_t slot, bool accepted);
    // The answer to the replay offer: a refusal (isClose) carries only the time stamp; an
    // acceptance also the currencies of the new entry, and is not sent when nothing can pay it.
    void sendMessage_ReplayConfirmation(int32_t slot, bool isClose);

    // The currency of the table's next entry: {"type", "value"} with a ticket serial, "Free",
    // "Tournament Dollars" or "Cash" in cents; an empty object for a replay that nothing pays;
    // an empty handle when the player cannot pay.
    virtual engine::Json getCurrency(int32_t slot, bool isReplyType, bool isReEnter);
    // Stops the balance routine of the replay offer when it runs, whatever table it serves.
    virtual void stopRunRequestBalanceForRequestReplyCoroutine();
    // The serial of the ticket to use from the game's usable tickets, or none.
    static std::optional<int64_t> getPriorityTicket(const engine::Json& ticketList);
    static std::optional<int64_t> getPriorityTicketForReplyType(const engine::Json& ticketList);

protected:
    void awake() override;
};
