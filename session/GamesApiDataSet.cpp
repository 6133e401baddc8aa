// The data-set queries and answers of the tables.
#include "session/GamesApiDataSet.h"

#include "platform/log/Log.h"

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

// FIXME: the data-set queries and their answers are not built yet; requests are logged and
// answers change nothing.

void GamesApiDataSet::receiveMessage_DataSetResult(const engine::Json& /*payload*/)
{
}

void GamesApiDataSet::receiveMessage_FetchRailTableTicketsResult(int32_t /*slot*/, const engine::Json& /*payload*/)
{
}

void GamesApiDataSet::receiveMessage_TicketUsableGamesResult(const engine::Json& /*payload*/)
{
}

void GamesApiDataSet::receiveMessage_OwnedTicketsResult(const engine::Json& /*payload*/)
{
}

void GamesApiDataSet::receiveMessage_BombPotInfo(int32_t /*slot*/, const engine::Json& /*payload*/)
{
}

void GamesApiDataSet::sendMessage_DataSetForGames(
    int32_t gameNumber, int32_t tableNumber, int32_t entryIndex, const std::string& specificPlayType)
{
    engine::log::info("data set: game " + std::to_string(gameNumber) + " table " + std::to_string(tableNumber)
        + " entry " + std::to_string(entryIndex) + " (" + specificPlayType + ") asked");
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
