// The local game server's cash lobby.
#include "localnet/CashGameTables.h"

#include "localnet/GameServer.h"
#include "localnet/PacketFrame.h"

#include <string>

namespace localnet {

using engine::Json;

namespace {

// Looks at the first two entries alone, so a longer list such as ["games", "zone-cash", 12] passes
// too. The callers test the size first, both to make the two reads valid and to set how long a
// list they accept.
bool isClass(const Json& classes, std::string_view first, std::string_view second)
{
    return classes[0].asString() == first && classes[1].asString() == second;
}

} // namespace

// A list that is missing or not an array becomes an empty one, so isEmpty() and the searches need
// no check of their own.
CashGameTables::CashGameTables(const Json& cashGames)
    : m_tables(cashGames["tables"].isArray() ? cashGames["tables"] : Json::array())
    , m_pools(cashGames["pools"].isArray() ? cashGames["pools"] : Json::array())
{
}

Json CashGameTables::dataSetResult(const Json& classes, const Json& rows)
{
    // The elements are an object keyed by position, not an array: two rows give the keys "0" and
    // "1" and a totalSize of 2, no rows give {} and 0.
    Json elements = Json::object();
    for (std::size_t index = 0; index < rows.size(); ++index) {
        elements.set(std::to_string(index), rows[index]);
    }
    Json result = Json::object();
    result.set("classes", classes.clone());
    result.set("totalSize", static_cast<int64_t>(rows.size()));
    result.set("voidElements", Json::array());
    result.set("elements", elements);
    return result;
}

// Tables are searched before pools. A negative tableNumber means no particular table and takes the
// first listed row of the game; pools are matched by game number alone, whatever the tableNumber.
Json CashGameTables::findRow(int64_t gameNumber, int64_t tableNumber) const
{
    for (const Json& row : m_tables.items()) {
        if (row["gameNumber"].asInt(-1) == gameNumber && (tableNumber < 0 || row["tableNumber"].asInt(-1) == tableNumber)) {
            return row;
        }
    }
    for (const Json& row : m_pools.items()) {
        if (row["gameNumber"].asInt(-1) == gameNumber) {
            return row;
        }
    }
    return Json();
}

std::vector<Json> CashGameTables::answer(const Json& request, GameClientState& client) const
{
    const std::string type = request["header"]["type"].asString();
    const Json payload = request["payload"];
    std::vector<Json> answers;
    if (type == "DataSets") {
        Json results = Json::array();
        for (const Json& query : payload["requests"].items()) {
            const Json classes = query["classes"];
            if (classes.size() == 2 && isClass(classes, "tables", "cash")) {
                results.push(dataSetResult(classes, m_tables));
            } else if (classes.size() == 2 && isClass(classes, "games", "zone-cash")) {
                results.push(dataSetResult(classes, m_pools));
            }
        }
        // Queries for other classes were passed over above. If none was recognised, no packet goes
        // out, since the tournament lobby is given the same "DataSets" packet to answer.
        if (results.size() > 0) {
            Json answerPayload = Json::object();
            answerPayload.set("results", results);
            answers.push_back(packetFrame("DataSetsResult", answerPayload));
        }
    } else if (type == "DataSet") {
        const Json classes = payload["classes"];
        const bool isTable = classes.size() >= 4 && isClass(classes, "tables", "cash");
        // A pool's row is asked by its class and game, or by the class with the game in the
        // viewport's "where".
        const bool isPool = classes.size() >= 2 && isClass(classes, "games", "zone-cash");
        const Json where = payload["viewport"]["where"];
        // A third class entry wins over the viewport: ["games", "zone-cash", 12] gives 12, and so
        // does the two-entry class with a "where" of ["gameNumber", 12]. Anything else gives -1,
        // which the test below turns away.
        const int64_t game = classes.size() >= 3 ? classes[2].asInt(-1)
            : where.isArray() && where.size() > 1 && where[0].asString() == "gameNumber" ? where[1].asInt(-1)
                                                                                         : -1;
        if ((isTable || isPool) && game >= 0) {
            const Json row = findRow(game, isTable ? classes[3].asInt(-1) : -1);
            if (!row.isEmpty()) {
                Json rows = Json::array();
                rows.push(row);
                answers.push_back(packetFrame("DataSetResult", dataSetResult(classes, rows)));
            }
        }
    } else if (type == "Enter") {
        const Json row = findRow(payload["gameNumber"].asInt(-1), payload["tableNumber"].asInt(-1));
        if (!row.isEmpty()) {
            Json state = Json::object();
            state.set("gameNumber", row["gameNumber"]);
            // A row without a table number, as a pool's is, gets table 1. For the blinds, the
            // stakes members win over the blind members when a row has both.
            state.set("tableNumber", row.has("tableNumber") ? row["tableNumber"] : Json(1));
            state.set("maxSeatCount", row["seats"]);
            state.set("smallBlind", row.has("minStakes") ? row["minStakes"] : row["smallBlind"]);
            state.set("bigBlind", row.has("maxStakes") ? row["maxStakes"] : row["bigBlind"]);
            state.set("timestamp", "1767225600000");
            // Takes the channel and moves the counter on, so the first table gets 0 and the next
            // 1. The dealer draws from the same counter through DealerClient::nextChannel, which
            // keeps the two from giving out one number twice.
            answers.push_back(packetFrame("TableState", state, client.nextTableChannel++));
        }
    } else if (type == "TryJoin") {
        const int64_t gameNumber = payload["gameNumber"].asInt(-1);
        const Json row = findRow(gameNumber, -1);
        // A row with a table number is a table, which is entered and not joined.
        if (!row.isEmpty() && !row.has("tableNumber")) {
            Json entries = Json::array();
            // Entries are numbered from 1 and capped at four: a request for 3 gives [1, 2, 3], for
            // 9 gives [1, 2, 3, 4], and a missing count gives [1]. Zero gives an empty list, still
            // sent as a result.
            for (int64_t entry = 1; entry <= payload["request"]["entriesToBeJoin"].asInt(1) && entry <= 4; ++entry) {
                entries.push(entry);
            }
            Json result = Json::object();
            result.set("entryIndexes", entries);
            Json joined = Json::object();
            joined.set("gameNumber", gameNumber);
            joined.set("result", result);
            answers.push_back(packetFrame("JoinResult", joined));
        }
    }
    return answers;
}

} // namespace localnet
