// The local game server's cash lobby: the lobby's data sets, a table's own row, entering a table
// and joining a pool; and the scenario that the run command serves.
#include "localnet/CashGameTables.h"
#include "localnet/GameServer.h"

#include "platform/json/Json.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

namespace localnet {
namespace {

using engine::Json;

// Sends JSON packets to the cash lobby and checks the packets that come back, where an empty list
// means no answer. The first two tests build a lobby of their own from the two tables and one pool
// here, and request() builds the packets. The client state goes along with each call and matters
// between calls: two Enter packets in a row get channels 0 and 1. The last test reads the scenario
// file from the source directory named in the environment and checks its rows directly, without a
// lobby.
const Json kLobby = Json::parse(R"({
    "tables": [{"gameNumber": 10, "tableNumber": 2, "seats": 6, "smallBlind": 50, "bigBlind": 100},
               {"gameNumber": 11, "tableNumber": 1, "seats": 9, "smallBlind": 5, "bigBlind": 10, "minStakes": 10, "maxStakes": 20}],
    "pools": [{"gameNumber": 30, "displayGroup": ["Zone"], "seats": 6, "smallBlind": 25, "bigBlind": 50}]})");

// The header is made by joining text, so the type must not hold characters that JSON would escape.
// The payload must be a complete JSON document of its own.
Json request(const char* type, const char* payload, int channel = -1)
{
    Json packet = Json::parse(std::string(R"({"header": {"type": ")") + type + R"("}})");
    // Channel 0 is a real channel, the one the first Enter is given, so a negative number stands
    // for a header without a channel.
    if (channel >= 0) {
        packet["header"].set("channel", channel);
    }
    packet.set("payload", Json::parse(payload));
    return packet;
}

TEST(CashGameTablesTest, TheLobbysDataSetsCarryEveryListedRow)
{
    CashGameTables lobby(kLobby);
    GameClientState client;
    // One packet carries three requests and gets one answer packet. The tournament request adds no
    // entry to the results, so two remain, in the order asked.
    const std::vector<Json> answers = lobby.answer(request("DataSets", R"({"requests": [
        {"classes": ["tables", "cash"], "viewport": {"where": 0, "size": 50000, "buffer": 0}, "useCache": false},
        {"classes": ["games", "zone-cash"], "viewport": {"where": 0, "size": 50000, "buffer": 0}, "useCache": false},
        {"classes": ["games", "tournament"]}]})"),
        client);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0]["header"]["type"].asString(), "DataSetsResult");
    const Json results = answers[0]["payload"]["results"];
    ASSERT_EQ(results.size(), 2u);
    // The dump compares the echoed classes as text, so their order counts too.
    EXPECT_EQ(results[0]["classes"].dump(), R"(["tables","cash"])");
    EXPECT_EQ(results[0]["totalSize"].asInt(), 2);
    // Elements are keyed by the row's position written as a string, from "0". Key "1" is thus the
    // second table, game 11.
    EXPECT_EQ(results[0]["elements"]["1"]["gameNumber"].asInt(), 11);
    EXPECT_EQ(results[1]["elements"]["0"]["gameNumber"].asInt(), 30);
    // With no request it can serve, the lobby sends no packet at all, not one with empty results.
    EXPECT_TRUE(lobby.answer(request("DataSets", R"({"requests": [{"classes": ["games", "tournament"]}]})"), client).empty());
}

TEST(CashGameTablesTest, ATableIsFoundByItsRowEnteredOnTheNextChannelAndAPoolJoined)
{
    CashGameTables lobby(kLobby);
    GameClientState client;
    // The last two classes are the game number and the table number as strings. The row found is
    // the list's second, yet it comes under "0" because the answer holds that row alone.
    const std::vector<Json> row = lobby.answer(request("DataSet", R"({"classes": ["tables", "cash", "11", "1"]})"), client);
    ASSERT_EQ(row.size(), 1u);
    EXPECT_EQ(row[0]["payload"]["elements"]["0"]["gameNumber"].asInt(), 11);
    // Game 11 exists but has no table 5: both numbers must match.
    EXPECT_TRUE(lobby.answer(request("DataSet", R"({"classes": ["tables", "cash", "11", "5"]})"), client).empty());
    // A pool's row, asked the way a table scene asks it: by its class, the game in the "where".
    const std::vector<Json> pool = lobby.answer(
        request("DataSet", R"({"classes": ["games", "zone-cash"], "viewport": {"where": ["gameNumber", "30"], "size": 1}})"), client);
    ASSERT_EQ(pool.size(), 1u);
    EXPECT_EQ(pool[0]["payload"]["elements"]["0"]["gameNumber"].asInt(), 30);
    // A plain 0 in "where" names no game, so this gets nothing, although DataSets takes the same
    // value.
    EXPECT_TRUE(lobby.answer(request("DataSet", R"({"classes": ["games", "zone-cash"], "viewport": {"where": 0}})"), client).empty());

    // Neither Enter names a channel, so the order of these two calls decides the channels checked
    // below.
    const std::vector<Json> first = lobby.answer(request("Enter", R"({"gameNumber": 11, "tableNumber": 1})", -1), client);
    const std::vector<Json> second = lobby.answer(request("Enter", R"({"gameNumber": 30, "entryIndex": 1})", -1), client);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    // Compared as text, so the header holds just these two members, type before channel.
    EXPECT_EQ(first[0]["header"].dump(), R"({"type":"TableState","channel":0})");
    // The row for game 11 has a smallBlind of 5 and a minStakes of 10; the table's state gives 10.
    EXPECT_EQ(first[0]["payload"]["smallBlind"].asInt(), 10);
    EXPECT_EQ(first[0]["payload"]["maxSeatCount"].asInt(), 9);
    EXPECT_EQ(second[0]["header"]["channel"].asInt(), 1);
    // The pool's Enter carries an entryIndex and no tableNumber; its 1 comes back as the table
    // number.
    EXPECT_EQ(second[0]["payload"]["tableNumber"].asInt(), 1);

    const std::vector<Json> joined
        = lobby.answer(request("TryJoin", R"({"gameNumber": 30, "request": {"currency": {}, "entriesToBeJoin": 2}})"), client);
    ASSERT_EQ(joined.size(), 1u);
    // Two entries asked for give indexes 1 and 2, counted from 1.
    EXPECT_EQ(joined[0]["payload"].dump(), R"({"gameNumber":30,"result":{"entryIndexes":[1,2]}})");
    // A table is not joined this way, and an unknown game gets nothing.
    EXPECT_TRUE(lobby.answer(request("TryJoin", R"({"gameNumber": 10, "request": {}})"), client).empty());
    EXPECT_TRUE(lobby.answer(request("Enter", R"({"gameNumber": 99})"), client).empty());
}

TEST(CashGameTablesTest, TheRunCommandsScenarioListsEveryFormatWithUniqueKeys)
{
    const char* source = std::getenv("CLIENT_SOURCE_DIR");
    // Stops here when the variable is unset, because a path cannot be built from a null pointer.
    ASSERT_NE(source, nullptr);
    std::string error;
    const std::optional<Scenario> scenario
        = Scenario::fromFile(std::filesystem::path(source) / "localnet/scenarios/default.json", &error);
    ASSERT_TRUE(scenario) << error;
    const Json tables = scenario->gameServer.cashGames["tables"];
    EXPECT_GE(tables.size(), 100u);
    EXPECT_GE(scenario->gameServer.cashGames["pools"].size(), 24u);
    // Holds two sorts of names: bet limit and game joined by a space, such as "Pot Limit Omaha",
    // and the names of the format members found in a row.
    std::set<std::string> kinds;
    std::set<std::pair<int64_t, int64_t>> keys;
    for (const Json& row : tables.items()) {
        kinds.insert(row["betLimitType"].asString() + " " + row["gameType"].asString());
        for (const char* format : {"capAmount", "bombPotMultiplier", "ante", "ratholingExpiryTime"}) {
            if (row.has(format)) {
                kinds.insert(format);
            }
        }
        // emplace reports false for a pair already in the set. Tables may share a game number as
        // long as their table numbers differ: 11/1 and 11/2 pass, a second 11/1 fails.
        EXPECT_TRUE(keys.emplace(row["gameNumber"].asInt(), row["tableNumber"].asInt()).second) << row.dump();
    }
    for (const char* kind : {"No Limit Holdem", "Pot Limit Holdem", "Fixed Limit Holdem", "All-in or Fold Limit Holdem",
             "Pot Limit Omaha", "Pot Limit 5Card Omaha H/L", "Fixed Limit 7Stud", "capAmount", "bombPotMultiplier", "ante",
             "ratholingExpiryTime"}) {
        // A set counts 0 or 1, so this asks for at least one row of the kind, not exactly one.
        EXPECT_EQ(kinds.count(kind), 1u) << kind;
    }
}

} // namespace
} // namespace localnet
