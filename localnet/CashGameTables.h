// The local game server's cash lobby: the cash tables and fast-fold pools a scenario lists, served
// as the lobby's data sets, as each table's own game row, entered with a table state and, for a
// pool, joined.
#pragma once

#include "platform/json/Json.h"

#include <cstdint>
#include <vector>

namespace localnet {

struct GameClientState;

class CashGameTables {
public:
    // {"tables": [rows], "pools": [rows]}: data-set rows as the client reads them.
    explicit CashGameTables(const engine::Json& cashGames);

    bool isEmpty() const { return m_tables.size() == 0 && m_pools.size() == 0; }

    // The packets (header and payload) that answer the client's packet; none when the packet is
    // not one of the lobby's: "DataSets" with the "tables"/"cash" and "games"/"zone-cash"
    // lists, "DataSet" for one table's or pool's row, "Enter" of a listed game (a table state on
    // the next free server channel) and "TryJoin" of a listed pool.
    std::vector<engine::Json> answer(const engine::Json& packet, GameClientState& client) const;

    // A "DataSetResult" payload of these rows for the query's classes.
    static engine::Json dataSetResult(const engine::Json& classes, const engine::Json& rows);

private:
    // The listed row of the game (and table, for a table); an empty handle when none is listed.
    engine::Json findRow(int64_t gameNumber, int64_t tableNumber) const;

    engine::Json m_tables;
    engine::Json m_pools;
};

} // namespace localnet
