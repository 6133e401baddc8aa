// The data-set queries and answers of the tables.
#include "session/GamesApiDataSet.h"

#include "platform/log/Log.h"
#include "server/SocketController.h"

#include <vector>

GamesApiDataSet* GamesApiDataSet::gamesApiDataSet = nullptr;

void GamesApiDataSet::awake()
{
    gamesApiDataSet = this;
}

void GamesApiDataSet::onDestroy()
{
    if (gamesApiDataSet == this) {
        gamesApiDataSet = nullptr;
    }
}

// FIXME: the data-set answers and the other queries are not built yet; those requests are
// logged and answers change nothing. The ticket and bomb-pot exchanges live in
// GamesApiDataSetTickets.cpp.

void GamesApiDataSet::receiveMessage_DataSetResult(const engine::Json& /*payload*/)
{
}


namespace {

// One data-set query: {"classes", "viewport": {"where", "size", "buffer"}, "useCache"}.
engine::Json dataSetQuery(const std::vector<std::string>& classes, const engine::Json& where, int size, bool useCache)
{
    engine::Json classList = engine::Json::array();
    for (const std::string& name : classes) {
        classList.push(name);
    }
    engine::Json viewport = engine::Json::object();
    viewport.set("where", where);
    viewport.set("size", size);
    viewport.set("buffer", 0);
    engine::Json query = engine::Json::object();
    query.set("classes", classList);
    query.set("viewport", viewport);
    query.set("useCache", useCache);
    return query;
}

engine::Json whereGameNumber(int32_t gameNumber)
{
    engine::Json where = engine::Json::array();
    where.push("gameNumber");
    where.push(std::to_string(gameNumber));
    return where;
}

} // namespace

void GamesApiDataSet::sendMessage_DataSetForGames(
    int32_t gameNumber, int32_t tableNumber, int32_t entryIndex, const std::string& specificPlayType)
{
    const std::string game = std::to_string(gameNumber);
    engine::Json query;
    if (specificPlayType == "Wendral") {
        query = dataSetQuery({"games", "zone-sit-and-go"}, whereGameNumber(gameNumber), 1, false);
    } else if ((specificPlayType == "Cash" || specificPlayType == "Fleetor") && entryIndex >= 0) {
        query = dataSetQuery({"games", "zone-cash"}, whereGameNumber(gameNumber), 1, false);
    } else if (specificPlayType == "Cash" || specificPlayType == "Fleetor") {
        query = dataSetQuery({"tables", "cash", game, std::to_string(tableNumber)}, engine::Json(0), 1, false);
    } else if (specificPlayType == "SitGo" || specificPlayType == "Jackpot") {
        query = dataSetQuery({"games", "tournament", "sit-and-go", game}, whereGameNumber(gameNumber), 1, false);
    } else if (specificPlayType == "Scheduled") {
        query = dataSetQuery({"games", "tournament", "scheduled", game}, whereGameNumber(gameNumber), 1, false);
    } else {
        engine::log::warn("data set: no game-row query for play type \"" + specificPlayType + "\"");
        return;
    }
    if (SocketController::socketManager == nullptr) {
        engine::log::warn("data set: no bridge to ask the game row of game " + game);
        return;
    }
    SocketController::socketManager->getDataSetWithString(query.dump());
}

void GamesApiDataSet::sendMessage_DataSetForWaitlist(int32_t slot)
{
    engine::log::info("data set: waiting list of slot " + std::to_string(slot) + " asked");
}

void GamesApiDataSet::setScheduleWaitList(int32_t slot, bool isOn)
{
    engine::log::info("data set: waiting-list watch of slot " + std::to_string(slot) + (isOn ? " on" : " off"));
}

void GamesApiDataSet::sendMessage_DataSetForGamesForStatistics(int32_t slot)
{
    engine::log::info("data set: statistics of slot " + std::to_string(slot) + " asked");
}
