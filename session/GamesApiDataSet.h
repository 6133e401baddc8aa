// The data-set queries and answers of the tables: game rows, waiting lists, tickets, bomb pots.
#pragma once

#include "platform/json/Json.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <functional>
#include <string>

// The operations are virtual so that tests can watch the requests made of them.
class GamesApiDataSet : public engine::Component {
public:
    static GamesApiDataSet* gamesApiDataSet;

    // The pending callback of each ticket and bomb-pot exchange: a new request replaces it, the
    // answer (or its failure) drops it, and it runs once, after the answer is applied.
    using CallbackRequestBombPotInfo = std::function<void()>;
    using CallbackFetchRailTableTicketsResult = std::function<void()>;
    using CallbackOwnedTicketsResult = std::function<void()>;
    CallbackRequestBombPotInfo requestBombPotInfoCallback;
    CallbackFetchRailTableTicketsResult cb_fetchRailTableTicketsResult;
    CallbackOwnedTicketsResult cb_ownedTicketsResult;

    // Asks how many bomb pots a table plays per hour and with which multiplier; nothing for a
    // watched table, whose earlier callback then stays.
    virtual void sendMessage_RequestBombPotInfo(int32_t channel, CallbackRequestBombPotInfo callback);
    // Asks the player's rail-table tickets for a cash table; nothing for a watched table or a
    // fast-fold pool. A request without a callback leaves a pending one in place.
    virtual void sendMessage_FetchRailTableTickets(int32_t channel, CallbackFetchRailTableTicketsResult callback = {});
    // Asks the player's tickets; with active ones the games they serve are asked next, and the
    // callback runs once both maps of the global state are rebuilt.
    virtual void sendMessage_OwnedTickets(CallbackOwnedTicketsResult callback = {});
    // Asks the games each of these ticket serials can be used for.
    virtual void sendMessage_TicketUsableGames(const engine::Json& tickets);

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

protected:
    void awake() override;
    void onDestroy() override;
};
