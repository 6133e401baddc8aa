// The system packets of one table: notices, errors, kick-outs and the end of a game.
#pragma once

#include "platform/json/Json.h"
#include "platform/scene/Component.h"
#include "session/TableTurn.h"

#include <cstdint>
#include <string_view>

class TableRoutes;

// The handlers are virtual so that a table can be driven by test doubles. A handler of a queued
// packet owns the packet's turn through its context (TableTurn).
class GamesApiSys : public engine::Component {
public:
    static GamesApiSys* gamesApiSys;
    // The packet types handled here, one row each.
    static const TableRoutes& routes();

    // How long a notice without its own duration shows.
    static constexpr int32_t kDefaultNoticeSeconds = 10;
    // The keys of the boxes that a table deletion leaves in place, and of its own notice.
    static constexpr std::string_view kCrashKey = "GT-crash";
    static constexpr std::string_view kFleetorSatelliteWinKey = "GT-fleetor-satellite-win";
    static constexpr std::string_view kTableRemovedKey = "GC-table-removed";

    // Handled as soon as the packet arrives.
    virtual void receiveMessage_GameCancellation(int32_t slot);
    virtual void receiveMessage_GameCompletion(int32_t slot);
    virtual void receiveMessage_KickOut(int32_t slot, const engine::Json& payload);
    virtual void ReceiveMessage_SystemWideMessage(int32_t slot, const engine::Json& payload);
    virtual void ReceiveMessage_Error(int32_t slot, const engine::Json& payload);

    // Handled in turn from the table's delayed packet queue.
    virtual void ReceiveMessage_TableDeletion(TableTurn turn, const engine::Json& payload);

protected:
    void awake() override;
};
