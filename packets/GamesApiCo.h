// The table snapshot and seat packets of one table.
#pragma once

#include "platform/json/Json.h"
#include "platform/scene/Component.h"

#include <cstdint>

// The handlers are virtual so that a table can be driven by test doubles. Every handler of a
// queued packet hands the table's turn back exactly once.
class GamesApiCo : public engine::Component {
public:
    static GamesApiCo* gamesApiCo;

    // Handled as soon as the packet arrives.
    virtual void receiveMessage_TableRecovering(int32_t slot);

    // Handled in turn from the table's delayed packet queue.
    virtual void receiveMessage_TableState(int32_t slot, const engine::Json& payload, int32_t serverChannel);
    virtual void receiveMessage_Seat(int32_t slot, const engine::Json& payload);
    virtual void receiveMessage_EmptySeat(int32_t slot, const engine::Json& payload);
    virtual void receiveMessage_TurnSeat(int32_t slot, const engine::Json& payload);
    virtual void receiveMessage_DealerSeat(int32_t slot, const engine::Json& payload);
    virtual void ReceiveMessage_KickOutReserved(int32_t slot, const engine::Json& payload);

    // Redraws the table from a snapshot; the snapshot's model fields are written already.
    void setTableState(int32_t slot, const engine::Json& payload);
    // Asks to sit out at once: "TrySitOut" {"seatNumber"} on the slot's server channel.
    void send_TrySitOut(int32_t slot, int32_t seat);

    // The pause before the next packet of a snapshot, with dealt cards and without.
    static constexpr double kSnapshotWithCardsPause = 0.7;
    static constexpr double kSnapshotPause = 0.4;

protected:
    void awake() override;
    void onDestroy() override;
};
