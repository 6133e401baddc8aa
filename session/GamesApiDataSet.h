// The data-set queries and answers of the tables: game rows, waiting lists, tickets, bomb pots.
#pragma once

#include "platform/json/Json.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <string>

// The operations are virtual so that tests can watch the requests made of them.
class GamesApiDataSet : public engine::Component {
public:
    static GamesApiDataSet* gamesApiDataSet;

    // Answers, handled as soon as they arrive.
    virtual void receiveMessage_DataSetResult(const engine::Json& payload);
    virtual void receiveMessage_FetchRailTableTicketsResult(int32_t slot, const engine::Json& payload);
    virtual void receiveMessage_TicketUsableGamesResult(const engine::Json& payload);
    virtual void receiveMessage_OwnedTicketsResult(const engine::Json& payload);
    virtual void receiveMessage_BombPotInfo(int32_t slot, const engine::Json& payload);

    // Asks the data set of a game being opened; its answer leads to entering the table.
    virtual void sendMessage_DataSetForGames(
        int32_t gameNumber, int32_t tableNumber, int32_t entryIndex, const std::string& specificPlayType);
    // Asks the waiting list of a table again.
    virtual void sendMessage_DataSetForWaitlist(int32_t slot);
    // Turns the waiting-list watch of a table on or off.
    virtual void setScheduleWaitList(int32_t slot, bool isOn);
    // Asks the statistics data sets of a tournament table.
    virtual void sendMessage_DataSetForGamesForStatistics(int32_t slot);
    // Stops the scene's statistics data-set routine, whatever table it serves.
    virtual void stopRunSendDataSetsForStatistics();

protected:
    void awake() override;
    void onDestroy() override;
};
