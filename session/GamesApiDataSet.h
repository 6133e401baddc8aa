// The data-set queries and answers of the tables: game rows, game details, the refresh after a
// hand, waiting lists, levels, prizes, ranks, tickets and bomb pots.
#pragma once

#include "platform/json/Json.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

class GameView;
class TableRoutes;

// A table being opened knows only its game, table, entry and play type; its game's data-set row
// gives it the rest and decides what comes next: a cash table is entered at once, a tournament
// table first asks its details, prize structure and levels, and is entered on the first details
// answer. The operations are virtual so that tests can watch the requests made of them.
class GamesApiDataSet : public engine::Component {
public:
    static GamesApiDataSet* gamesApiDataSet;
    // The packet types handled here, one row each.
    static const TableRoutes& routes();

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

    // The refresh routine last started after a hand or a resume.
    engine::RoutineHandle runSendDataSetsForStatisticsCoroutine;

    // Routes a "DataSetResult" by its class words: a failure to the failure handler, game rows,
    // game details, then waiting list, levels, prizes and ranks; any other class is ignored.
    virtual void receiveMessage_DataSetResult(const engine::Json& payload);
    virtual void receiveMessage_FetchRailTableTicketsResult(int32_t slot, const engine::Json& payload);
    virtual void receiveMessage_TicketUsableGamesResult(const engine::Json& payload);
    virtual void receiveMessage_OwnedTicketsResult(const engine::Json& payload);
    virtual void receiveMessage_BombPotInfo(int32_t slot, const engine::Json& payload);

    // Asks the game row of a game being opened, by play type ("Cash", "Fleetor", "Wendral",
    // "SitGo", "Jackpot", "Scheduled"); any other play type asks nothing.
    virtual void sendMessage_DataSetForGames(
        int32_t gameNumber, int32_t tableNumber, int32_t entryIndex, const std::string& specificPlayType);
    // Applies a game-row answer to every open table of its game, then sets up the table being
    // opened, or only ends a refresh.
    void receiveMessage_DataSetResultForGames(const engine::Json& payload);
    // Asks the game details of a tournament or fast-fold satellite table.
    virtual void sendMessage_GameDetails(int32_t slot);
    // Applies the game details; the first answer enters the table.
    void receiveMessage_DataSetResultForGamesDetails(const engine::Json& payload);
    // Asks the game row again to refresh a table that is already set up.
    virtual void sendMessage_DataSetForGamesForStatistics(int32_t slot);

    // Starts the refresh of a tournament table after a hand, seconds from now, and keeps its
    // handle; the refresh asks the row, the details and, for a played tournament, ranks and
    // prizes once.
    void sendDataSetsForStatistics(int32_t slot, int32_t seconds);
    // The refresh routine, not started.
    engine::Routine runSendDataSetsForStatistics(int32_t slot, int32_t seconds);
    // Stops the refresh routine last started.
    void stopRunSendDataSetsForStatistics();
    // A resumed tournament refreshes its table after the same short wait.
    void receiveMessage_Topic(int32_t slot, const engine::Json& payload);

    // The waiting list, levels, prizes, ranks and prize structure of a table. The waiting list
    // of a full cash table is asked at once and every 5 s while the player waits for a seat, for
    // next-phase accounts only; it stops once a seat is free or the player has one.
    virtual void sendMessage_DataSetForWaitlist(int32_t slot);
    virtual void setScheduleWaitList(int32_t slot, bool isOn);
    virtual void sendMessage_Levels(int32_t slot);
    virtual void sendMessage_Prizes(int32_t slot, bool isUseCache);
    virtual void sendMessage_Ranks(int32_t slot, bool isUseCache);
    virtual void sendMessage_PrizeStructure(int32_t slot);
    void receiveMessage_DataSetResultForWaitlist(const engine::Json& payload);
    void receiveMessage_DataSetResultForLevels(const engine::Json& payload);
    void receiveMessage_DataSetResultForPrizes(const engine::Json& payload);
    void receiveMessage_DataSetResultForRanks(const engine::Json& payload);

    // Seconds a refresh waits after a hand, and after a hand of a tournament whose random-bounty
    // list is shown.
    static constexpr int32_t kRefreshSeconds = 3;
    static constexpr int32_t kRefreshSecondsWithBounties = 8;
    // Seconds the refresh waits after a tournament resumes from a suspension: fifty minutes.
    static constexpr int32_t kRefreshSecondsAfterTopic = 3000;

    // The first and last place of a prize row's "places" ("4 - 6", or "4" for one place); none
    // for any other text.
    static std::optional<std::pair<int32_t, int32_t>> placeRange(std::string_view places);
    // The most paid places a table keeps; an answer naming more is cut there.
    static constexpr std::size_t kMaxPrizePlaces = 50000;

protected:
    void awake() override;

private:
    // Sets the fields a game row gives to the table in a slot.
    void applyGameRow(const engine::Json& row, int32_t slot);
    // The set-up of a table whose game row came for the first time.
    void setUpTable(const engine::Json& classes, int32_t slot);
    // What happens when a game-row answer matched no open table.
    void onGameRowWithoutTable(const engine::Json& elements);
    // Applies one details row to the table in a slot.
    void applyGameDetails(const engine::Json& row, int32_t slot);
    // Sends a ready query text as a "DataSet" packet.
    static void sendQuery(const engine::Json& query);
    static GameView* slotView(int32_t slot);
    // Whole-word membership of a class word.
    static bool hasClass(const engine::Json& classes, std::string_view word);
    // The slot of the last open table whose game number is the answer's fourth class word; -1
    // when no open table plays that game.
    static int32_t slotOfGameWord(const engine::Json& classes);
    // Empties the table's paid places and asks its "prizes" or "ranks".
    void sendPrizeOrRankQuery(int32_t slot, std::string_view list, bool isUseCache);
    // A tournament list query of a table: [list, "tournament", class word, game number].
    static engine::Json tournamentListQuery(
        std::string_view list, std::string_view kind, int32_t gameNumber, int32_t size, bool useCache);
};
