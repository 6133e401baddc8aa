// The tournament packets of one table and the currency of a new entry.
#pragma once

#include "platform/json/Json.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The handlers are virtual so that a table can be driven by test doubles. Every handler of a
// queued packet hands the table's turn back exactly once.
class GamesApiTournament : public engine::Component {
public:
    static GamesApiTournament* gamesApiTournament;

    // Handled as soon as the packet arrives.
    virtual void receiveMessage_RequestDealMakingConfirmation(int32_t slot, const engine::Json& payload);
    virtual void receiveMessage_ReplayConfirmationResult(int32_t slot, const engine::Json& payload);
    virtual void receiveMessage_ReentranceStateResult(int32_t slot, const engine::Json& payload);

    // Handled in turn from the table's delayed packet queue.
    virtual void receiveMessage_AnnouncingRandomBounty(int32_t slot, const engine::Json& payload, bool isUnfinished);
    virtual void receiveMessage_Rangkings(int32_t slot, const engine::Json& payload);
    virtual void receiveMessage_Bounties(int32_t slot, const engine::Json& payload);
    virtual void receiveMessage_LevelUp(
        int32_t slot, const engine::Json& payload, bool isUnfinished, bool opt_isShowPopup);
    virtual void receiveMessage_LevelUpReady(int32_t slot, const engine::Json& payload, bool isStart);
    virtual void receiveMessage_BreakTime(int32_t slot, const engine::Json& payload, bool isUnfinished);
    virtual void receiveMessage_BreakTimeReady(int32_t slot, const engine::Json& payload, bool isUnfinished);
    virtual void receiveMessage_EventBreakTime(int32_t slot, const engine::Json& payload, bool isUnfinished);
    virtual void receiveMessage_EventBreakTimeReady(int32_t slot, bool isUnfinished);
    virtual void receiveMessage_AddonBreakTime(int32_t slot, bool isUnfinished);
    virtual void receiveMessage_AddonTimeReady(int32_t slot);
    virtual void receiveMessage_Addon(int32_t slot, const engine::Json& payload, bool isUnfinished);
    virtual void receiveMessage_Rebuy(int32_t slot, const engine::Json& payload, bool isUnfinished);
    virtual void receiveMessage_HandForHand(int32_t slot, const engine::Json& payload, bool isUnfinished);
    virtual void receiveMessage_HandForHandReady(int32_t slot);
    virtual void receiveMessage_HandForHandWaiting(int32_t slot, const engine::Json& payload);
    virtual void receiveMessage_TimeBasedFinish(int32_t slot);
    virtual void receiveMessage_TimeBasedFinishReady(int32_t slot, bool isUnfinished);
    virtual void receiveMessage_ResumeGameReady(int32_t slot, const engine::Json& payload, bool isUnfinished);
    virtual void receiveMessage_ManagementSuspendGame(int32_t slot, bool isUnfinished);
    virtual void receiveMessage_RoundupWaiting(int32_t slot, const engine::Json& payload);
    virtual void receiveMessage_FrozenPrizePool(int32_t slot, const engine::Json& payload);
    virtual void receiveMessage_ZonePrize(int32_t slot, const engine::Json& payload);
    virtual void receiveMessage_RequestReplayConfirmation(int32_t slot, const engine::Json& payload);
    virtual void receiveMessage_DealMakingConfirmationResult(int32_t slot, const engine::Json& payload);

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
    void onDestroy() override;
};
