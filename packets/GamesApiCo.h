// The table snapshot and seat packets of one table.
#pragma once

#include "platform/json/Json.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "session/TableTurn.h"

#include <cstdint>
#include <optional>
#include <string_view>

class TableRoutes;

// The handlers are virtual so that a table can be driven by test doubles. A handler of a queued
// packet owns the packet's turn through its context (TableTurn).
class GamesApiCo : public engine::Component {
public:
    static GamesApiCo* gamesApiCo;
    // The packet types handled here, one row each.
    static const TableRoutes& routes();

    // Handled as soon as the packet arrives.
    virtual void receiveMessage_TableRecovering(int32_t slot);

    // Handled in turn from the table's delayed packet queue. The snapshot answers the server
    // channel of its header as connected.
    virtual void receiveMessage_TableState(TableTurn turn, const engine::Json& payload);
    virtual void receiveMessage_Seat(TableTurn turn, const engine::Json& payload);
    virtual void receiveMessage_EmptySeat(TableTurn turn, const engine::Json& payload);
    virtual void receiveMessage_TurnSeat(TableTurn turn, const engine::Json& payload);
    virtual void receiveMessage_DealerSeat(TableTurn turn, const engine::Json& payload);
    virtual void ReceiveMessage_KickOutReserved(TableTurn turn, const engine::Json& payload);

    // Redraws the table from a snapshot; the snapshot's model fields are written already.
    void setTableState(int32_t slot, const engine::Json& payload);
    // Asks to sit out at once: "TrySitOut" {"seatNumber"} on the slot's server channel.
    void send_TrySitOut(int32_t slot, int32_t seat);
    // After a pause, a table whose extra watch-table tickets were never counted gets none and
    // its seats may be joined again. It runs on the table's own model, so it ends with the table.
    void callCheckExtraRailTableTicket(int32_t slot);
    static constexpr double kExtraRailTableTicketCheckSeconds = 5;

    // The seconds a rebuilt turn timer runs: the timeout less the seconds already used, unless
    // more were used than given; never below one second.
    static int32_t turnSecondsLeft(int32_t timeout, int32_t elapsed);
    // A survivor satellite's two kept cards with the discarded one in front (face down at other
    // seats); the kept pair swaps when the second card was the one discarded.
    static engine::Json withDiscardedCard(const engine::Json& cards, const engine::Json& discardedCards, bool isMySeat);
    // The mystery bounties with their display texts, highest first.
    static engine::Json sortedBountyDistribution(const engine::Json& distribution);
    // The seat record names the signed-in player.
    static bool isUser(const engine::Json& seatRecord);
    // The message key of the box that tells the user why their seat was taken away; none for
    // the reasons that show no box.
    static std::optional<std::string_view> emptySeatMessageKey(std::string_view reason);

    // The pause before the next packet of a snapshot, with dealt cards and without.
    static constexpr double kSnapshotWithCardsPause = 0.7;
    static constexpr double kSnapshotPause = 0.4;
    // How long the fail-over notice and the table-balance notice show.
    static constexpr int32_t kFailoverNoticeSeconds = 10;
    static constexpr int32_t kTableBalanceNoticeSeconds = 5;
    // The play-it-safe panel's time-out while another player decides.
    static constexpr int32_t kPlayItSafeWaitSeconds = 3;

protected:
    void awake() override;

private:
    // A fast-fold snapshot: the seats of the old table leave, the table is rebuilt and the seats
    // of the new one come in; the turn goes back a moment after the last seat has arrived.
    void moveSeatsForRush(TableTurn turn, const engine::Json& payload);
    engine::Routine checkExtraRailTableTicket(int32_t slot);
    // The snapshot's last steps, which at fast-fold tables run before the seats have moved.
    void finishTableState(int32_t slot, int32_t serverChannel, const engine::Json& payload);
};
