// The data-set queries of the tables, the routing of their answers and the refresh after a hand;
// the waiting list, levels, prizes, ranks and prize structure are in GamesApiDataSetLists.cpp, the
// ticket and bomb-pot exchanges in GamesApiDataSetTickets.cpp.
#include "session/GamesApiDataSet.h"

#include "core/Format.h"
#include "core/SceneNames.h"
#include "core/inc_mode.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "server/DataSetQuery.h"
#include "server/SocketController.h"
#include "session/GamesApi.h"
#include "session/TableRoutes.h"
#include "table/scene/GameView.h"
#include "table/scene/SlotTable.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"
#include "table/scene/tournamentModel.h"

// Turns table events into data-set queries and hands the answers to the receiver that fits them.
// Queries are built by DataSetQuery, dumped to text and sent through one exit, the socket bridge.
// An answer is routed by its class words, not by a slot, so the receivers called here get the
// payload alone. The refresh is a coroutine: it notes which table holds the slot, waits, and
// queries again only if that table is still there. The static pointer below gives other code, and
// the packet routes, the one instance in use.
GamesApiDataSet* GamesApiDataSet::gamesApiDataSet = nullptr;

// The table is built on the first call and the same object is returned afterwards. Another packet
// type for this class needs its own row here, pairing the packet's name with the member that takes
// it.
const TableRoutes& GamesApiDataSet::routes()
{
    static const TableRoutes routes = TableRoutes::of(gamesApiDataSet, {
        {"DataSetResult", &GamesApiDataSet::receiveMessage_DataSetResult},
        {"FetchRailTableTicketsResult", &GamesApiDataSet::receiveMessage_FetchRailTableTicketsResult},
        {"TicketUsableGamesResult", &GamesApiDataSet::receiveMessage_TicketUsableGamesResult},
        {"OwnedTicketsResult", &GamesApiDataSet::receiveMessage_OwnedTicketsResult},
        {"BombPotInfo", &GamesApiDataSet::receiveMessage_BombPotInfo},
    });
    return routes;
}

namespace {

using engine::Json;

} // namespace

void GamesApiDataSet::awake()
{
    keepInstanceIn(gamesApiDataSet);
}

// Gives null while no Tessary exists. The callers here therefore test the view before reading a
// model from it.
GameView* GamesApiDataSet::slotView(int32_t slot)
{
    return Tessary::tessary != nullptr ? Tessary::tessary->viewAt(slot) : nullptr;
}

// The place of the word among the classes does not matter, only that it is found.
bool GamesApiDataSet::hasClass(const Json& classes, std::string_view word)
{
    return Format::indexOf(classes, word) >= 0;
}

void GamesApiDataSet::sendQuery(const Json& query)
{
    // Without a bridge the query is logged and dropped. Nothing is queued for later and the caller
    // is not told.
    if (SocketController::socketManager == nullptr) {
        engine::log::warn("data set: no bridge to send " + query.dump());
        return;
    }
    SocketController::socketManager->getDataSetWithString(query.dump());
}

// ---- Routing ----

void GamesApiDataSet::receiveMessage_DataSetResult(const Json& payload)
{
    // A failure is settled before the classes are looked at, so a payload that has one never
    // reaches a data receiver.
    if (payload.has("failure")) {
        if (GamesApi::gamesApi == nullptr) {
            engine::log::error("data set: no failure handler for " + payload["failure"].dump());
            return;
        }
        // No slot comes with the answer, so the failure is reported against the scene's current
        // gameChannel, whichever table's query caused it. Without a scene the slot is -1.
        const int32_t front = Tessary::tessary != nullptr ? Tessary::tessary->gameChannel : -1;
        GamesApi::gamesApi->receiveMessage_callback_failure(Format::ToString(payload["failure"]), front);
        return;
    }
    const Json classes = payload["classes"];
    // The first match wins, so the order counts: an answer with both "games" and "ranks" goes to
    // the games receiver only. An answer with none of these words is ignored without a log line.
    if (hasClass(classes, "games") || hasClass(classes, "tables")) {
        receiveMessage_DataSetResultForGames(payload);
    } else if (hasClass(classes, "game-details")) {
        receiveMessage_DataSetResultForGamesDetails(payload);
    } else if (hasClass(classes, "waiting-list")) {
        receiveMessage_DataSetResultForWaitlist(payload);
    } else if (hasClass(classes, "levels")) {
        receiveMessage_DataSetResultForLevels(payload);
    } else if (hasClass(classes, "prizes")) {
        receiveMessage_DataSetResultForPrizes(payload);
    } else if (hasClass(classes, "ranks")) {
        receiveMessage_DataSetResultForRanks(payload);
    }
}

// ---- Queries ----

void GamesApiDataSet::sendMessage_DataSetForGames(
    int32_t gameNumber, int32_t tableNumber, int32_t entryIndex, const std::string& specificPlayType)
{
    const std::string game = std::to_string(gameNumber);
    const Json byGame = DataSetQuery::whereGameNumber(gameNumber);
    // "Fleetor" shares the cash queries; entryIndex then decides which of the two is sent.
    const bool isCash = specificPlayType == "Cash" || specificPlayType == "Fleetor";
    if (specificPlayType == "Wendral") {
        sendQuery(DataSetQuery::build({"games", "zone-sit-and-go"}, byGame, DataSetQuery::kOneRow, false));
    } else if (isCash && entryIndex >= 0) {
        // An entryIndex of 0 or more asks for the game's zone row, and the table number is not
        // used. For example, "Cash" with game 812, table 3 and entry 0 sends "games", "zone-cash"
        // filtered by 812; with entry -1 it sends "tables", "cash", "812", "3" and no filter,
        // because the classes already name the table.
        sendQuery(DataSetQuery::build({"games", "zone-cash"}, byGame, DataSetQuery::kOneRow, false));
    } else if (isCash) {
        sendQuery(DataSetQuery::build({"tables", "cash", game, std::to_string(tableNumber)}, DataSetQuery::noFilter(),
            DataSetQuery::kOneRow, false));
    } else if (specificPlayType == "SitGo" || specificPlayType == "Jackpot") {
        sendQuery(
            DataSetQuery::build({"games", "tournament", "sit-and-go", game}, byGame, DataSetQuery::kOneRow, false));
    } else if (specificPlayType == "Scheduled") {
        sendQuery(
            DataSetQuery::build({"games", "tournament", "scheduled", game}, byGame, DataSetQuery::kOneRow, false));
    } else {
        // An unknown play type sends nothing, so no answer will follow for that table.
        engine::log::warn("data set: no game-row query for play type \"" + specificPlayType + "\"");
    }
}

// Asks for the details of a tournament table. Cash tables, rush tables that are not satellites,
// and models with a negative game number are left out.
void GamesApiDataSet::sendMessage_GameDetails(int32_t slot)
{
    GameView* view = slotView(slot);
    gameModel* model = view != nullptr ? view->model() : nullptr;
    tournamentModel* tournament = view != nullptr ? view->tournament() : nullptr;
    if (model == nullptr || tournament == nullptr) {
        return;
    }
    const bool isSatellite = tournament->isFleetorSatellite;
    if (model->category == inc_mode::CATEGORY_CASH || (model->category == inc_mode::CATEGORY_RUSH && !isSatellite)
        || model->gameNumber < 0) {
        return;
    }
    // A satellite is asked for as a sit-and-go whatever its model's category says, so a rush
    // satellite that passed the check above does not query under the rush category.
    const std::string kind = isSatellite ? std::string(inc_mode::CATEGORY_SITNGO) : model->category;
    sendQuery(DataSetQuery::build({"game-details", "tournament", kind, std::to_string(model->gameNumber)},
        DataSetQuery::noFilter(), DataSetQuery::kOneRow, false));
}

// Picks the row query from the slot's model instead of a play type. The tournament classes carry
// no game number here; the filter alone selects the row.
void GamesApiDataSet::sendMessage_DataSetForGamesForStatistics(int32_t slot)
{
    GameView* view = slotView(slot);
    gameModel* model = view != nullptr ? view->model() : nullptr;
    tournamentModel* tournament = view != nullptr ? view->tournament() : nullptr;
    if (model == nullptr || tournament == nullptr || model->gameNumber <= 0) {
        return;
    }
    const std::string game = std::to_string(model->gameNumber);
    const Json byGame = DataSetQuery::whereGameNumber(model->gameNumber);
    Json query;
    // The satellite test must come first: a satellite whose category is rush would otherwise match
    // the rush branch and ask for "zone-cash".
    if (tournament->isFleetorSatellite) {
        query = DataSetQuery::build({"games", "zone-sit-and-go"}, byGame, DataSetQuery::kOneRow, false);
    } else if (model->category == inc_mode::CATEGORY_SITNGO) {
        query = DataSetQuery::build({"games", "tournament", "sit-and-go"}, byGame, DataSetQuery::kOneRow, false);
    } else if (model->category == inc_mode::CATEGORY_SCHEDULED) {
        query = DataSetQuery::build({"games", "tournament", "scheduled"}, byGame, DataSetQuery::kOneRow, false);
    } else if (model->category == inc_mode::CATEGORY_RUSH) {
        query = DataSetQuery::build({"games", "zone-cash"}, byGame, DataSetQuery::kOneRow, false);
    } else {
        // Cash lands here, and so does any category not named above.
        query = DataSetQuery::build(
            {"tables", "cash", game, std::to_string(model->tableNumber)}, byGame, DataSetQuery::kOneRow, false);
    }
    // The answer then only refreshes the fields and sets nothing up.
    model->reqGameDataForStatistics = true;
    sendQuery(query);
}

// ---- The refresh after a hand ----

void GamesApiDataSet::sendDataSetsForStatistics(int32_t slot, int32_t seconds)
{
    // A second start before the first has run replaces the kept handle; the first still runs,
    // and its own check of the slot's table keeps it from refreshing another table.
    runSendDataSetsForStatisticsCoroutine = startRoutine(runSendDataSetsForStatistics(slot, seconds));
}

// Checks that the table is worth refreshing, waits the given seconds, then sends the queries if
// the slot still holds the same table.
engine::Routine GamesApiDataSet::runSendDataSetsForStatistics(int32_t slot, int32_t seconds)
{
    if (engine().scenes().activeSceneName() != SceneNames::kTableScene) {
        co_return;
    }
    GameView* view = slotView(slot);
    gameModel* model = view != nullptr ? view->model() : nullptr;
    tournamentModel* tournament = view != nullptr ? view->tournament() : nullptr;
    if (model == nullptr || tournament == nullptr) {
        co_return;
    }
    // An observed table is refreshed only if it has a random bounty distribution; cash and rush
    // tables are not refreshed at all.
    if ((model->isObserved && tournament->randomBountyDistribution.isEmpty())
        || model->category == inc_mode::CATEGORY_CASH || model->category == inc_mode::CATEGORY_RUSH) {
        co_return;
    }
    // Taken before the wait, so that the slot number alone is not trusted afterwards: slot 2 may
    // by then belong to a different game.
    const SlotTable table = SlotTable::of(slot);
    if (!table.isHeld()) {
        co_return;
    }
    co_await engine::WaitSeconds(static_cast<double>(seconds));

    // The slot may have been closed, or given to another table, meanwhile.
    view = table.view();
    // Pointers read before the wait may be stale, so the model is fetched anew. The earlier
    // tournament pointer is not renewed and must not be used from here on.
    model = view != nullptr ? view->model() : nullptr;
    if (model == nullptr) {
        engine::log::debug("data set: the refresh of slot " + std::to_string(slot) + " outlived its table");
        co_return;
    }
    sendMessage_DataSetForGamesForStatistics(slot);
    sendMessage_GameDetails(slot);
    // Ranks and prizes are added for a played scheduled or sit-and-go table. An observed scheduled
    // table with a bounty distribution sends just the two queries above.
    if (!model->isObserved
        && (model->category == inc_mode::CATEGORY_SCHEDULED || model->category == inc_mode::CATEGORY_SITNGO)) {
        sendMessage_Ranks(slot, true);
        sendMessage_Prizes(slot, true);
    }
}

// Reaches only the latest start, whose handle is kept. An earlier run still waiting goes on to its
// own table check.
void GamesApiDataSet::stopRunSendDataSetsForStatistics()
{
    runSendDataSetsForStatisticsCoroutine.stop();
}

// The topic serves purely as a trigger; its content is not read, and fresh values come from the
// delayed queries.
void GamesApiDataSet::receiveMessage_Topic(int32_t slot, const Json& /*payload*/)
{
    sendDataSetsForStatistics(slot, kRefreshSecondsAfterTopic);
}

