// The waiting list, levels, prizes, ranks and prize structure of a table.
#include "session/GamesApiDataSet.h"

#include "core/Global.h"
#include "core/InvariantNumber.h"
#include "core/PacketFields.h"
#include "core/inc_mode.h"
#include "core/lib_pokerrule.h"
#include "platform/log/Log.h"
#include "server/DataSetQuery.h"
#include "server/SocketController.h"
#include "session/GamesApiConnect.h"
#include "session/Ws_common.h"
#include "table/controls/padViewController.h"
#include "table/scene/CtrUI.h"
#include "table/scene/GameView.h"
#include "table/scene/PokerModel.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"
#include "table/scene/tournamentModel.h"
#include "table/seats/PlayView.h"

#include <algorithm>
#include <limits>
#include <string>

namespace {

using engine::Json;

// The spaces are part of the separator: "4 - 6" splits into "4" and "6", while "4-6" has no
// separator, goes to placeNumber whole and fails at the dash.
constexpr std::string_view kPlaceSeparator = " - ";

// A place number: decimal digits only, within 32 bits.
std::optional<int32_t> placeNumber(std::string_view text)
{
    // Ten digits are enough for 2147483647, and the limit keeps the 64-bit value below from
    // overflowing, since ten nines make only 9999999999.
    if (text.empty() || text.size() > 10) {
        return std::nullopt;
    }
    int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    // Ten digits can still exceed 32 bits: "2147483648" passes the loop and is refused here.
    if (value > std::numeric_limits<int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<int32_t>(value);
}

// A row key that is a position 0 or more; none for any other text.
std::optional<int32_t> rowPosition(const std::string& key)
{
    const std::optional<int64_t> value = InvariantNumber::parseInteger(key);
    // The largest 32-bit value is refused too, because the waiting-list handler adds 1 to the
    // position and 2147483647 + 1 would overflow.
    if (!value || *value < 0 || *value >= std::numeric_limits<int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<int32_t>(*value);
}

} // namespace

// Reads a "places" text as its first and last place: "7" gives (7, 7) and "4 - 6" gives (4, 6).
// Both sides must be plain numbers, so "4 - " and "1 - 2 - 3" give none. The order of the two is
// not checked: "6 - 4" comes back as (6, 4), and the prize loop then adds no place for it.
std::optional<std::pair<int32_t, int32_t>> GamesApiDataSet::placeRange(std::string_view places)
{
    const size_t separator = places.find(kPlaceSeparator);
    if (separator == std::string_view::npos) {
        const std::optional<int32_t> place = placeNumber(places);
        return place ? std::optional(std::pair(*place, *place)) : std::nullopt;
    }
    const std::optional<int32_t> first = placeNumber(places.substr(0, separator));
    const std::optional<int32_t> last = placeNumber(places.substr(separator + kPlaceSeparator.size()));
    if (!first || !last) {
        return std::nullopt;
    }
    return std::pair(*first, *last);
}

// Finds the slot of the table an answer belongs to from its fourth class, read as a game number.
// The result is -1 when that word is empty, when there is no Tessary, or when no channel plays
// that game, so callers check the view they get for the slot.
int32_t GamesApiDataSet::slotOfGameWord(const Json& classes)
{
    const std::string word = PacketFields::textOf(classes[3]);
    int32_t slot = -1;
    if (Tessary::tessary == nullptr || word.empty()) {
        return slot;
    }
    for (const ChannelEntry& entry : Tessary::tessary->channelList) {
        // The numbers are compared as text, so "0123" does not match game 123. The loop runs on
        // after a hit: if two channels hold the same game, the later one in the list wins.
        if (std::to_string(entry.gameNumber) == word) {
            slot = entry.channel;
        }
    }
    return slot;
}

// The order of the four words matters. The game number goes in fourth, and slotOfGameWord reads
// the fourth class of an answer to find the table again.
Json GamesApiDataSet::tournamentListQuery(
    std::string_view list, std::string_view kind, int32_t gameNumber, int32_t size, bool useCache)
{
    return DataSetQuery::build(
        {list, "tournament", kind, std::to_string(gameNumber)}, DataSetQuery::noFilter(), size, useCache);
}

// ---- Waiting list ----

void GamesApiDataSet::setScheduleWaitList(int32_t slot, bool isOn)
{
    // This check covers switching off as well: when it fails, the wait flags and a running poll
    // stay as they are.
    if (Global::global == nullptr || !Global::global->isNextPahseAccount()) {
        return;
    }
    GameView* view = slotView(slot);
    gameModel* model = view != nullptr ? view->model() : nullptr;
    if (model == nullptr) {
        return;
    }
    // Switching off does not look at isWaitListOn first, so a repeated call resets the same fields
    // and unschedules again.
    if (!isOn) {
        model->isWaitListOn = false;
        model->isWaitNumber = -1;
        model->unscheduleForWaitList();
        const bool isSittingOut = model->sitState == SitState::SitOut || model->sitState == SitState::SitOutDealtIn;
        if (!isSittingOut && lib_pokerrule::isTournament(slot) && !lib_pokerrule::isFleetorSatellite(slot)) {
            if (padViewController* pad = view->padView()) {
                pad->startDownSButtons();
            }
        }
        return;
    }
    // A second switch-on ends here, so the poll is not scheduled again while it is already on.
    if (model->isWaitListOn) {
        return;
    }
    // The flag is set before the poll starts. If the first ask runs inside the scheduling call and
    // finds a free seat, it switches the list off again; setting the flag afterwards would then
    // leave it on without a poll.
    model->isWaitListOn = true;
    // The poll asks at once, so the list is asked once now and then every 5 s.
    model->scheduleWithDelayForWaitList();
}

// One step of the poll that setScheduleWaitList starts. It asks only while the table is full and
// the player has no seat there; otherwise it ends the poll itself.
void GamesApiDataSet::sendMessage_DataSetForWaitlist(int32_t slot)
{
    GameView* view = slotView(slot);
    gameModel* model = view != nullptr ? view->model() : nullptr;
    if (model == nullptr) {
        return;
    }
    const PlayView* seats = view->playerView();
    // Without a seat view the count is 0, which reads as a table with free seats and so ends the
    // poll instead of asking.
    const int32_t seated = seats != nullptr ? seats->getSeatPlayerCount() : 0;
    // With a maxSeat of 9, eight seated players switch the list off, and so does an own seat of 0
    // or higher at a full table.
    if (seated < model->maxSeat || model->mySeat >= 0) {
        setScheduleWaitList(slot, false);
        return;
    }
    // A table without a game number skips this ask but leaves the poll on, so a later ask can
    // still go out once the number is known.
    if (model->gameNumber <= 0) {
        return;
    }
    if (SocketController::socketManager == nullptr || GamesApiConnect::gamesApiConnect == nullptr) {
        engine::log::warn("data set: no game-server session to ask the waiting list of slot " + std::to_string(slot));
        return;
    }
    const Json query = DataSetQuery::build(
        {"waiting-list", "cash", std::to_string(model->gameNumber), std::to_string(model->tableNumber)},
        DataSetQuery::noFilter(), DataSetQuery::kWaitingList, false);
    SocketController::socketManager->sendCorePacketWithChannel(
        GamesApiConnect::gamesApiConnect->getConnectChannel(slot), "DataSet", query);
}

// Looks for the player's own row, turns its key into a position counted from 1, and shows the
// button for joining or leaving the list on the table the answer names. A row with key "0" means
// position 1, which leaves 0 free to mean "not on the list".
void GamesApiDataSet::receiveMessage_DataSetResultForWaitlist(const Json& payload)
{
    const std::string me = Global::global != nullptr ? PacketFields::textOf(Global::global->profile["externalId"]) : "";
    int32_t position = 0;
    // Without an own id the rows are not searched at all, and the player is treated as not
    // waiting.
    if (!me.empty()) {
        for (const auto& [key, row] : payload["elements"].members()) {
            if (PacketFields::textOf(row["id"]) != me) {
                continue;
            }
            // If several rows carry the player's id, the last one with a usable key decides. A row
            // with an unusable key is logged and leaves a position found earlier untouched.
            if (const std::optional<int32_t> index = rowPosition(key)) {
                position = *index + 1;
            } else {
                engine::log::warn("data set: a waiting-list row without a position: \"" + key + "\"");
            }
        }
    }
    if (Tessary::tessary == nullptr) {
        return;
    }
    // The table whose game the answer names, else the one in front.
    int32_t slot = Tessary::tessary->gameChannel;
    const Json classes = payload["classes"];
    for (const ChannelEntry& entry : Tessary::tessary->channelList) {
        if (hasClass(classes, std::to_string(entry.gameNumber))) {
            slot = entry.channel;
        }
    }
    GameView* view = slotView(slot);
    gameModel* model = view != nullptr ? view->model() : nullptr;
    if (model == nullptr) {
        return;
    }
    // The model stores -1 rather than 0 for a player who is not waiting, the same value
    // setScheduleWaitList writes when it switches the list off.
    if (position == 0) {
        model->isWaitNumber = -1;
        if (CtrUI::ctrUI != nullptr) {
            CtrUI::ctrUI->OnWaitlistButton(slot);
        }
    } else {
        model->isWaitNumber = position;
        if (CtrUI::ctrUI != nullptr) {
            CtrUI::ctrUI->OnlLaveWaitlistButton(slot);
        }
    }
}

// ---- Levels ----

void GamesApiDataSet::sendMessage_Levels(int32_t slot)
{
    GameView* view = slotView(slot);
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    const tournamentModel* tournament = view != nullptr ? view->tournament() : nullptr;
    // Only negative game numbers are refused here; 0 still goes out, unlike in the waiting-list
    // query.
    if (model == nullptr || tournament == nullptr || model->gameNumber < 0) {
        return;
    }
    // Fleet and satellite tournaments ask under the sit-and-go category whatever the model's own
    // category says. For the others the view points into model->category, so the model must stay
    // in place until the query is built.
    const std::string_view kind
        = tournament->isFleetorSatellite ? inc_mode::CATEGORY_SITNGO : std::string_view(model->category);
    sendQuery(tournamentListQuery("levels", kind, model->gameNumber, DataSetQuery::kWholeList, false));
}

void GamesApiDataSet::receiveMessage_DataSetResultForLevels(const Json& payload)
{
    const int32_t slot = slotOfGameWord(payload["classes"]);
    GameView* view = slotView(slot);
    gameModel* model = view != nullptr ? view->model() : nullptr;
    if (model == nullptr) {
        return;
    }
    // The rows are collected in the order of the members, and their keys are dropped. The finished
    // array replaces the old levels as a whole, so an answer without rows leaves an empty array.
    Json levels = Json::array();
    for (const auto& [key, row] : payload["elements"].members()) {
        levels.push(row);
    }
    model->levelArray = levels;
    // Slot 0 keeps its amounts as they are drawn.
    const PokerModel* session = PokerModel::tessaryModel;
    if (session != nullptr && session->isGetGlobalFirstTableState && slot > 0 && CtrUI::ctrUI != nullptr) {
        CtrUI::ctrUI->setAllAmountWithShowChipsModel(slot);
    }
}

// ---- Prizes and ranks ----

void GamesApiDataSet::sendPrizeOrRankQuery(int32_t slot, std::string_view list, bool isUseCache)
{
    GameView* view = slotView(slot);
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    tournamentModel* tournament = view != nullptr ? view->tournament() : nullptr;
    if (model == nullptr || tournament == nullptr || model->gameNumber < 0) {
        return;
    }
    // The paid places wait for the next prize answer.
    tournament->prizeArray.clear();
    // Only the expanded places were emptied. prizeDataSet keeps the rows of earlier answers, and
    // the next prize answer is merged into it.
    sendQuery(tournamentListQuery(list, model->category, model->gameNumber, DataSetQuery::kWholeList, isUseCache));
}

void GamesApiDataSet::sendMessage_Prizes(int32_t slot, bool isUseCache)
{
    sendPrizeOrRankQuery(slot, "prizes", isUseCache);
}

void GamesApiDataSet::sendMessage_Ranks(int32_t slot, bool isUseCache)
{
    sendPrizeOrRankQuery(slot, "ranks", isUseCache);
}

// Merges the answer into prizeDataSet, then expands each row into one entry per place, so "4 - 6"
// becomes places 4, 5 and 6 with the same prizes. The final-table checks come last, when the list
// is complete.
void GamesApiDataSet::receiveMessage_DataSetResultForPrizes(const Json& payload)
{
    const int32_t slot = slotOfGameWord(payload["classes"]);
    GameView* view = slotView(slot);
    tournamentModel* tournament = view != nullptr ? view->tournament() : nullptr;
    if (tournament == nullptr) {
        return;
    }
    tournament->prizeDataSet = Ws_common::dataSetOriginListItem(tournament->prizeDataSet, payload);
    // The places are rebuilt from the whole merged list, so two answers to overlapping queries
    // never list a place twice.
    tournament->prizeArray.clear();
    for (const auto& [key, row] : tournament->prizeDataSet.members()) {
        const std::optional<std::pair<int32_t, int32_t>> range = placeRange(PacketFields::textOf(row["places"]));
        // A row whose places cannot be read is skipped without a message, and the other rows still
        // count.
        if (!range) {
            continue;
        }
        const Json prizes = row["prizes"];
        // The room is worked out anew for each row. It cannot fall below 0, because the loop adds
        // at most this many entries.
        const int64_t room = static_cast<int64_t>(kMaxPrizePlaces - tournament->prizeArray.size());
        // The count is taken in 64 bits: "0 - 2147483647" covers 2147483648 places, one more than
        // 32 bits can hold.
        if (int64_t{range->second} - range->first + 1 > room) {
            engine::log::warn("data set: the prize list of slot " + std::to_string(slot) + " is cut at "
                + std::to_string(kMaxPrizePlaces) + " places");
        }
        // With room for 10 and the range "5 - 100", the last place is min(100, 5 + 10 - 1) = 14,
        // which makes ten entries. With no room left it is at most one below the first place, and
        // the loop adds nothing.
        const int64_t last = std::min<int64_t>(range->second, range->first + room - 1);
        for (int64_t place = range->first; place <= last; ++place) {
            Json entry = Json::object();
            entry.set("place", place);
            entry.set("prizes", prizes);
            tournament->prizeArray.push_back(entry);
        }
    }
    if (CtrUI* controller = CtrUI::ctrUI) {
        controller->setFinalTable(slot);
        controller->checkItmFinalTable(slot);
        controller->checkSyncBreakFinalTable(slot);
    }
}

// Merges the answer into rankDataSet in the same way as the prizes, but builds no expanded list
// and calls no controller.
void GamesApiDataSet::receiveMessage_DataSetResultForRanks(const Json& payload)
{
    const int32_t slot = slotOfGameWord(payload["classes"]);
    GameView* view = slotView(slot);
    tournamentModel* tournament = view != nullptr ? view->tournament() : nullptr;
    if (tournament == nullptr) {
        return;
    }
    tournament->rankDataSet = Ws_common::dataSetOriginListItem(tournament->rankDataSet, payload);
}

// ---- Prize structure ----

void GamesApiDataSet::sendMessage_PrizeStructure(int32_t slot)
{
    GameView* view = slotView(slot);
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    // Cash and rush games stop here, because tournamentListQuery puts the word "tournament" into
    // every query it builds.
    if (model == nullptr || model->category == inc_mode::CATEGORY_CASH || model->category == inc_mode::CATEGORY_RUSH
        || model->gameNumber < 0) {
        return;
    }
    // The answer has no route at the table and is dropped.
    sendQuery(tournamentListQuery("prize-structure", model->category, model->gameNumber, DataSetQuery::kOneRow, false));
}
