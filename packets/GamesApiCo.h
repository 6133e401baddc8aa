// The table snapshot and seat packets of one table.
#pragma once

#include "platform/json/Json.h"
#include "platform/scene/Component.h"
#include "session/TableTurn.h"

#include <cstdint>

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

    // The pause before the next packet of a snapshot, with dealt cards and without.
    static constexpr double kSnapshotWithCardsPause = 0.7;
    static constexpr double kSnapshotPause = 0.4;

protected:
    void awake() override;
};
