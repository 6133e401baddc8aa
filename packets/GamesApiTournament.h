// The tournament packets of one table and the currency of a new entry.
#pragma once

#include "platform/json/Json.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "session/TableTurn.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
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

    // The pause after a rebuy packet that started countdowns.
    static constexpr double kRebuyPause = 0.5;
    // How long the hand-for-hand notices show; when the fast-fold satellite prize box follows
    // its prize.
    static constexpr int32_t kHandForHandNoticeSeconds = 8;
    static constexpr double kWendralPrizeSeconds = 3;
    // The entrance wait's mystery-bounty intro takes its last 20 s; from 10 s only the short
    // publish plays.
    static constexpr int32_t kBountyIntroSeconds = 20;
    static constexpr int32_t kShortBountyIntroSeconds = 10;
    static constexpr std::string_view kEnteringTimeKey = "GT-tournament-entering-time";
    static constexpr std::string_view kTobrinResumeKey = "GT-tournament-resume-tobrin-time";
    // The replay answer's balance refresh waits this long after the offer.
    static constexpr double kReplayBalanceSeconds = 2;
    // The replay state of a table with an open replay offer.
    static constexpr std::string_view kReplay = "Replay";

    // Handled as soon as the packet arrives; the deal offer and the replay result then resume
    // their table's queue.
    virtual void receiveMessage_RequestDealMakingConfirmation(int32_t slot, const engine::Json& payload);
    virtual void receiveMessage_ReplayConfirmationResult(int32_t slot, const engine::Json& payload);
    virtual void receiveMessage_ReentranceStateResult(int32_t slot, const engine::Json& payload);

    // Parts of a table-state snapshot only: the entrance wait with its countdown (and, at
    // mystery-bounty tables, the bounty intro), and the table becoming the final table.
    virtual void receiveMessage_EntranceWait(int32_t slot, const engine::Json& payload);
    virtual void receiveMessage_FinalTable(int32_t slot, const engine::Json& payload);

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

    // Switches the deal discussion of a scheduled tournament's last players on or off; a refused
    // switch goes to the failure handler.
    void sendMessage_DealMakingDiscussion(int32_t slot, bool isEnabled);
    void receiveMessage_DealMakingDiscussionResult(int32_t slot, const engine::Json& payload);
    // The player's answer to a jackpot deal offer, with the offer's time stamp, which is then
    // spent (-1).
    void sendMessage_DealMakingConfirmation(int32_t slot, bool accepted);
    // Asks the re-entrance state of the table's game, outside any table; nothing without a game.
    void sendMessage_ReentranceState(int32_t slot);
    // The answer to the replay offer: a refusal (isClose) carries only the time stamp; an
    // acceptance also the currencies of the new entry, and is not sent when nothing can pay it.
    void sendMessage_ReplayConfirmation(int32_t slot, bool isClose);

    // The currency of the table's next entry: {"type", "value"} with a ticket serial, "Free",
    // "Tournament Dollars" or "Cash" in cents; an empty object for a replay that nothing pays;
    // an empty handle when the player cannot pay.
    virtual engine::Json getCurrency(int32_t slot, bool isReplyType, bool isReEnter);
    // The chosen currency as the player reads it: an amount, "Free" or "Ticket(name)"; empty
    // when nothing pays the entry.
    std::string getCurrencyTxt(int32_t slot, bool isReplyType, bool isReEnter);
    // Stops the balance routine of the replay offer of a table when it runs; the other tables'
    // routines go on.
    virtual void stopRunRequestBalanceForRequestReplyCoroutine(int32_t slot);
    // At a jackpot tournament table without the re-enter view: the user's tickets, then the
    // table's balance, whose answer opens the replay offer when one is pending.
    void openPrizePopup(int32_t slot);
    // The serial of the ticket to use from the game's usable tickets, or none.
    static std::optional<int64_t> getPriorityTicket(const engine::Json& ticketList);
    static std::optional<int64_t> getPriorityTicketForReplyType(const engine::Json& ticketList);

protected:
    void awake() override;

private:
    // The user's owned tickets, then the table's balance, whose answer opens a pending replay
    // offer.
    static void requestTicketsThenBalance(int32_t slot);
    // The prize box of the user's finished place.
    void showPrizePopup(TableTurn& turn, const engine::Json& prizes, bool isFinished);
    // Timed routines, each run on the table's own tournament model so that it ends with the table.
    engine::Routine SendRebuy(int32_t slot, int32_t remainedTime);
    engine::Routine openWendralPrizePopup(int32_t slot, std::string prizeText);
    engine::Routine runRequestBalanceForRequestReply(int32_t slot);
    engine::Routine runRequestReplayConfirmation(TableTurn turn, engine::Json payload);
    // Keeps a replay offer's buy-in and time-out and marks the replay pending.
    void offerReplay(const TableTurn& turn, const engine::Json& payload);
};
