// The bridge's data-set query builders.
#include "server/DataSetQuery.h"
#include "server/SocketController.h"

namespace {

using engine::Json;

// One value shared by every query here that asks for a whole list. The single-row queries and the
// staking queries build a where filter of their own instead.
const Json kNoFilter = DataSetQuery::noFilter();

// Path segments are text, so a game number such as 1234 becomes "1234" before it joins the class
// words.
std::string gameText(int32_t gameNumber)
{
    return std::to_string(gameNumber);
}

} // namespace

// Asks for the cash tables alone in a single "DataSet" packet. getDataSetsForCashGames sends this
// same query together with the zone-cash games.
void SocketController::getDataSetForCashGames(bool isUseCache)
{
    sendCorePacket("DataSet", DataSetQuery::build({"tables", "cash"}, kNoFilter, DataSetQuery::kWholeList, isUseCache));
}

// Bundles two queries into one "DataSets" packet. The cache flag applies to both, so the two lists
// cannot be asked with different cache settings in one call.
void SocketController::getDataSetsForCashGames(bool isUseCache)
{
    Json requests = Json::array();
    requests.push(DataSetQuery::build({"tables", "cash"}, kNoFilter, DataSetQuery::kWholeList, isUseCache));
    requests.push(DataSetQuery::build({"games", "zone-cash"}, kNoFilter, DataSetQuery::kWholeList, isUseCache));
    Json payload = Json::object();
    // The plural "DataSets" packet carries its queries in an array under "requests", whereas a
    // "DataSet" packet has the query itself as its payload.
    payload.set("requests", requests);
    sendCorePacket("DataSets", payload);
}

// Sends the same zone-cash query as the second entry of getDataSetsForCashGames, but always with
// the cache flag off.
void SocketController::getDataSetForFleetorGames()
{
    sendCorePacket("DataSet", DataSetQuery::build({"games", "zone-cash"}, kNoFilter, DataSetQuery::kWholeList, false));
}

// Selects one table of one cash game. The game number goes into both the path and the filter,
// while the table number appears only in the filter.
void SocketController::getCashGameDataSetWithGameNumber(int32_t gameNumber, int32_t tableNumber)
{
    // The filter joins two keys and two values with a colon, in the same order. Game 1234 and
    // table 5 give the key "gameNumber:tableNumber" with the value "1234:5", so changing the order
    // of one side means changing the other.
    const Json where
        = DataSetQuery::where("gameNumber:tableNumber", gameText(gameNumber) + ":" + std::to_string(tableNumber));
    sendCorePacket(
        "DataSet", DataSetQuery::build({"tables", "cash", gameText(gameNumber)}, where, DataSetQuery::kOneRow, false));
}

// One zone-cash game, named by the path and again by the game-number filter, asked as a single row
// with the cache flag off.
void SocketController::getRushGameDataSetWithGameNumber(int32_t gameNumber)
{
    sendCorePacket("DataSet",
        DataSetQuery::build({"games", "zone-cash", gameText(gameNumber)}, DataSetQuery::whereGameNumber(gameNumber),
            DataSetQuery::kOneRow, false));
}

// Asks for the sit-and-go tournament list, the same query that opens the bundle in
// getDataSetsForTournamentGames.
void SocketController::getDataSetJackpots(bool isUseCache)
{
    sendCorePacket("DataSet",
        DataSetQuery::build({"games", "tournament", "sit-and-go"}, kNoFilter, DataSetQuery::kWholeList, isUseCache));
}

// Fetches three game lists in one "DataSets" packet: sit-and-go, scheduled and zone sit-and-go.
// The last has a class word of its own directly under "games", not under "tournament".
void SocketController::getDataSetsForTournamentGames(bool isUseCache)
{
    Json requests = Json::array();
    requests.push(
        DataSetQuery::build({"games", "tournament", "sit-and-go"}, kNoFilter, DataSetQuery::kWholeList, isUseCache));
    requests.push(
        DataSetQuery::build({"games", "tournament", "scheduled"}, kNoFilter, DataSetQuery::kWholeList, isUseCache));
    requests.push(DataSetQuery::build({"games", "zone-sit-and-go"}, kNoFilter, DataSetQuery::kWholeList, isUseCache));
    Json payload = Json::object();
    payload.set("requests", requests);
    sendCorePacket("DataSets", payload);
}

// The third path segment comes from tournamentKind, not from the raw play type. Game 1234 is then
// added to the path as "1234" and also sent as the filter.
void SocketController::getDataSetTournamentWithGameNumber(const std::string& playType, int32_t gameNumber)
{
    sendCorePacket("DataSet",
        DataSetQuery::build({"games", "tournament", DataSetQuery::tournamentKind(playType), gameText(gameNumber)},
            DataSetQuery::whereGameNumber(gameNumber), DataSetQuery::kOneRow, false));
}

// Unlike the "games" query above, the path stops at the tournament kind, so the game number
// travels only in the filter.
void SocketController::getGameDetailsDataSetTournamentWithGameNumber(const std::string& playType, int32_t gameNumber)
{
    sendCorePacket("DataSet",
        DataSetQuery::build({"game-details", "tournament", DataSetQuery::tournamentKind(playType)},
            DataSetQuery::whereGameNumber(gameNumber), DataSetQuery::kOneRow, false));
}

// Follows the game-details pattern: a path without the game number, a game-number filter and a
// single row.
void SocketController::getPrizeStructuresDataSetTournamentWithGameNumber(
    const std::string& playType, int32_t gameNumber)
{
    sendCorePacket("DataSet",
        DataSetQuery::build({"prize-structure", "tournament", DataSetQuery::tournamentKind(playType)},
            DataSetQuery::whereGameNumber(gameNumber), DataSetQuery::kOneRow, false));
}

// Here the path alone picks the tournament. No filter is sent because every prize row of that game
// is wanted.
void SocketController::getPrizesDataSetsForTournamentGamesWithGameNumber(
    const std::string& playType, int32_t gameNumber, bool isUseCache)
{
    sendCorePacket("DataSet",
        DataSetQuery::build({"prizes", "tournament", DataSetQuery::tournamentKind(playType), gameText(gameNumber)},
            kNoFilter, DataSetQuery::kWholeList, isUseCache));
}

void SocketController::getTablesDataSetsForTournamentGamesWithGameNumber(
    const std::string& playType, int32_t gameNumber, bool isUseCache)
{
    sendCorePacket("DataSet",
        DataSetQuery::build({"tables", "tournament", DataSetQuery::tournamentKind(playType), gameText(gameNumber)},
            kNoFilter, DataSetQuery::kWholeList, isUseCache));
}

// Takes no cache choice from the caller, so the levels are always asked with the cache flag off.
// The breaks query below does the same.
void SocketController::getLevelsDataSetForTournamentGamesWithGameNumber(const std::string& playType, int32_t gameNumber)
{
    sendCorePacket("DataSet",
        DataSetQuery::build({"levels", "tournament", DataSetQuery::tournamentKind(playType), gameText(gameNumber)},
            kNoFilter, DataSetQuery::kWholeList, false));
}

void SocketController::getBreaksDataSetForTournamentGamesWithGameNumber(const std::string& playType, int32_t gameNumber)
{
    sendCorePacket("DataSet",
        DataSetQuery::build({"breaks", "tournament", DataSetQuery::tournamentKind(playType), gameText(gameNumber)},
            kNoFilter, DataSetQuery::kWholeList, false));
}

void SocketController::getRanksDataSetForTournamentGamesWithGameNumber(
    const std::string& playType, int32_t gameNumber, bool isUseCache)
{
    sendCorePacket("DataSet",
        DataSetQuery::build({"ranks", "tournament", DataSetQuery::tournamentKind(playType), gameText(gameNumber)},
            kNoFilter, DataSetQuery::kWholeList, isUseCache));
}

// The caller picks the filter key. This overload sends a text value and the one below sends a
// 32-bit number, so the type of the argument decides how the value reaches the where filter.
void SocketController::getStakingDataSet(bool isUseCache, const std::string& key, const std::string& value)
{
    sendCorePacket("DataSet",
        DataSetQuery::build({"stakings"}, DataSetQuery::where(key, value), DataSetQuery::kStakingList, isUseCache));
}

void SocketController::getStakingDataSet(bool isUseCache, const std::string& key, int32_t value)
{
    sendCorePacket("DataSet",
        DataSetQuery::build({"stakings"}, DataSetQuery::where(key, value), DataSetQuery::kStakingList, isUseCache));
}

// Shares the kStakingList range with the staking queries but asks a different class, so its
// answers are told apart by their first class word.
void SocketController::getStakingSubscriptionDataSet(bool isUseCache, const std::string& key, const std::string& value)
{
    sendCorePacket("DataSet",
        DataSetQuery::build(
            {"staking-subscriptions"}, DataSetQuery::where(key, value), DataSetQuery::kStakingList, isUseCache));
}
