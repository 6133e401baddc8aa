// The data-set queries of the tables, the routing of their answers and the refresh after a hand;
// the ticket and bomb-pot exchanges are in GamesApiDataSetTickets.cpp.
#include "session/GamesApiDataSet.h"

#include "core/Format.h"
#include "core/SceneNames.h"
#include "core/inc_mode.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "server/DataSetQuery.h"
#include "server/SocketController.h"
#include "session/GamesApi.h"
#include "table/scene/GameView.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"
#include "table/scene/tournamentModel.h"

GamesApiDataSet* GamesApiDataSet::gamesApiDataSet = nullptr;

namespace {

using engine::Json;

} // namespace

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

GameView* GamesApiDataSet::slotView(int32_t slot)
{
    return Tessary::tessary != nullptr ? Tessary::tessary->viewAt(slot) : nullptr;
}

bool GamesApiDataSet::hasClass(const Json& classes, std::string_view word)
{
    return Format::indexOf(classes, word) >= 0;
}

void GamesApiDataSet::sendQuery(const Json& query)
{
    if (SocketController::socketManager == nullptr) {
        engine::log::warn("data set: no bridge to send " + query.dump());
        return;
    }
    SocketController::socketManager->getDataSetWithString(query.dump());
}

// ---- Routing ----

void GamesApiDataSet::receiveMessage_DataSetResult(const Json& payload)
{
    if (payload.has("failure")) {
        if (GamesApi::gamesApi == nullptr) {
            engine::log::error("data set: no failure handler for " + payload["failure"].dump());
            return;
        }
        const int32_t front = Tessary::tessary != nullptr ? Tessary::tessary->gameChannel : -1;
        GamesApi::gamesApi->receiveMessage_callback_failure(Format::ToString(payload["failure"]), front);
        return;
    }
    const Json classes = payload["classes"];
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
    const bool isCash = specificPlayType == "Cash" || specificPlayType == "Fleetor";
    if (specificPlayType == "Wendral") {
        sendQuery(DataSetQuery::build({"games", "zone-sit-and-go"}, byGame, DataSetQuery::kOneRow, false));
    } else if (isCash && entryIndex >= 0) {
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
        engine::log::warn("data set: no game-row query for play type \"" + specificPlayType + "\"");
    }
}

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
    const std::string kind = isSatellite ? std::string(inc_mode::CATEGORY_SITNGO) : model->category;
    sendQuery(DataSetQuery::build({"game-details", "tournament", kind, std::to_string(model->gameNumber)},
        DataSetQuery::noFilter(), DataSetQuery::kOneRow, false));
}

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
    if (tournament->isFleetorSatellite) {
        query = DataSetQuery::build({"games", "zone-sit-and-go"}, byGame, DataSetQuery::kOneRow, false);
    } else if (model->category == inc_mode::CATEGORY_SITNGO) {
        query = DataSetQuery::build({"games", "tournament", "sit-and-go"}, byGame, DataSetQuery::kOneRow, false);
    } else if (model->category == inc_mode::CATEGORY_SCHEDULED) {
        query = DataSetQuery::build({"games", "tournament", "scheduled"}, byGame, DataSetQuery::kOneRow, false);
    } else if (model->category == inc_mode::CATEGORY_RUSH) {
        query = DataSetQuery::build({"games", "zone-cash"}, byGame, DataSetQuery::kOneRow, false);
    } else {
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
    if ((model->isObserved && tournament->randomBountyDistribution.isEmpty())
        || model->category == inc_mode::CATEGORY_CASH || model->category == inc_mode::CATEGORY_RUSH) {
        co_return;
    }
    // The table as the registry holds it, to know it again after the wait.
    const ChannelEntry* entry = Tessary::tessary->channelList.bySlot(slot);
    if (entry == nullptr) {
        co_return;
    }
    const ChannelEntry before = *entry;
    const engine::WeakRef<GameView> shown = view->weakRef(view);
    co_await engine::WaitSeconds(static_cast<double>(seconds));

    // The slot may have been closed, or given to another table, meanwhile.
    entry = Tessary::tessary != nullptr ? Tessary::tessary->channelList.bySlot(slot) : nullptr;
    view = slotView(slot);
    model = view != nullptr && view == shown.get() ? view->model() : nullptr;
    if (entry == nullptr || model == nullptr || entry->gameNumber != before.gameNumber
        || entry->tableNumber != before.tableNumber || entry->entryIndex != before.entryIndex) {
        engine::log::debug("data set: the refresh of slot " + std::to_string(slot) + " outlived its table");
        co_return;
    }
    sendMessage_DataSetForGamesForStatistics(slot);
    sendMessage_GameDetails(slot);
    if (!model->isObserved
        && (model->category == inc_mode::CATEGORY_SCHEDULED || model->category == inc_mode::CATEGORY_SITNGO)) {
        sendMessage_Ranks(slot, true);
        sendMessage_Prizes(slot, true);
    }
}

void GamesApiDataSet::stopRunSendDataSetsForStatistics()
{
    runSendDataSetsForStatisticsCoroutine.stop();
}

void GamesApiDataSet::receiveMessage_Topic(int32_t slot, const Json& /*payload*/)
{
    sendDataSetsForStatistics(slot, kRefreshSeconds);
}

// ---- Waiting list, levels, prizes, ranks and prize structure ----

// FIXME: these queries and answers are not built yet; the requests are logged and the answers
// change nothing.

void GamesApiDataSet::sendMessage_DataSetForWaitlist(int32_t slot)
{
    engine::log::info("data set: waiting list of slot " + std::to_string(slot) + " asked");
}

void GamesApiDataSet::setScheduleWaitList(int32_t slot, bool isOn)
{
    engine::log::info("data set: waiting-list watch of slot " + std::to_string(slot) + (isOn ? " on" : " off"));
}

void GamesApiDataSet::sendMessage_Levels(int32_t slot)
{
    engine::log::info("data set: levels of slot " + std::to_string(slot) + " asked");
}

void GamesApiDataSet::sendMessage_Prizes(int32_t slot, bool /*isUseCache*/)
{
    engine::log::info("data set: prizes of slot " + std::to_string(slot) + " asked");
}

void GamesApiDataSet::sendMessage_Ranks(int32_t slot, bool /*isUseCache*/)
{
    engine::log::info("data set: ranks of slot " + std::to_string(slot) + " asked");
}

void GamesApiDataSet::sendMessage_PrizeStructure(int32_t slot)
{
    engine::log::info("data set: prize structure of slot " + std::to_string(slot) + " asked");
}

void GamesApiDataSet::receiveMessage_DataSetResultForWaitlist(const Json& /*payload*/)
{
}

void GamesApiDataSet::receiveMessage_DataSetResultForLevels(const Json& /*payload*/)
{
}

void GamesApiDataSet::receiveMessage_DataSetResultForPrizes(const Json& /*payload*/)
{
}

void GamesApiDataSet::receiveMessage_DataSetResultForRanks(const Json& /*payload*/)
{
}
