// The tournament page's prizes answer (awards per place, unfolded per place once the tournament
// has finished), its tables answer (the next poll and the table the page watches) and the
// stakings answers.
#include "core/ClampedMath.h"
#include "core/TextReplace.h"
#include "platform/log/Log.h"
#include "tournaments/page/LobbyperController.h"
#include "tournaments/page/LobbyperFields.h"

#include <string>

namespace {

using engine::Json;
using namespace lobbyper_fields;

// The most places a finished tournament's prize rows unfold into: a range from the server that
// names more is cut here rather than filling the memory.
constexpr int64_t kMostAwardedPlaces = 100000;

// The award text of a prize row; none when a ticket's chosen title has no text.
std::optional<std::string> awardOf(const Json& row, bool isCurrency)
{
    const Json& prizes = row.member("prizes");
    const auto typeAt = [&](std::size_t index) { return prizes[index].member("type").stringView(); };
    if (prizes.size() > 1 && typeAt(0) == "Cash" && typeAt(1) == "Cash") {
        return moneyText(ClampedMath::plus(cents(prizes[0].member("value")), cents(prizes[1].member("value"))), isCurrency);
    }
    if (prizes.size() > 0 && typeAt(0) == "Cash") {
        return moneyText(cents(prizes[0].member("value")), isCurrency);
    }
    if (typeAt(0) == "TournamentDollars") {
        return Format::centToTournamentDollor(cents(prizes[0].member("value")));
    }
    if (prizes.isArray() && prizes.size() == 0) {
        return std::string();
    }
    if (typeAt(0) == "Ticket") {
        const Json& value = prizes[0].member("value");
        const bool isSeat = value.has("boundedGameTitle");
        const Json* text = value.member(isSeat ? "boundedGameTitle" : "name").find("text");
        if (text == nullptr) {
            return std::nullopt;
        }
        return TextReplace::replaceAll(tournamentText(isSeat ? "seatTo" : "ticketTo"), "%1", PacketFields::textOf(*text));
    }
    return std::string();
}

} // namespace

// ---- Prizes ----

void LobbyperController::onPrizesResult(const Json& payload)
{
    if (!isForGame(payload, gameNumber)) {
        return;
    }
    prizeDataSetOrigin = mergeDataSet(prizeDataSetOrigin, payload);
    prizeDataSet.clear();
    const bool isCurrency = isCurrencyOf(gameDataSet);
    int32_t boundGame = 0;
    for (const auto& [key, row] : prizeDataSetOrigin.members()) {
        if (!row.isObject()) {
            continue;
        }
        Json prizeRow = row;
        if (const std::optional<std::string> award = awardOf(prizeRow, isCurrency)) {
            prizeRow.set("displayAward", *award);
        }
        const Range places = rangeOf(PacketFields::textOf(prizeRow.member("places")));
        prizeRow.set("displayPlace", places.hasDash && places.first != places.last ? places.first + " - " + places.last : places.first);
        const Json& first = prizeRow.member("prizes")[0];
        if (boundGame == 0 && first.member("type").stringView() == "Ticket" && first.member("value").has("boundedGame")) {
            boundGame = PacketFields::intOr(first.member("value").member("boundedGame"), 0);
        }
        prizeDataSet.push_back(prizeRow);
    }
    bindMultiDayPrize();
    bindPrizeOrder();
    // A satellite's seat names the tournament it qualifies for when the details do not.
    if (boundGame > 0 && boundGame != upperTournamentNumber && gameDetailSet.isObject()
        && !gameDetailSet.has("upperTournamentNumber")) {
        upperTournamentNumber = boundGame;
        askUpperTournament();
    }
    setDisplayPrizeStructureForGuaranteedTT();
    updateButtonsStatus();
    isGetFirstPrizes = true;
    scopeSpinOff();
}

void LobbyperController::bindPrizeOrder()
{
    prizeOrderDataSet.clear();
    const bool isFinished = gameDataSet.isObject() && gameDataSet.member("displayState").stringView() == "Finished";
    if (!isFinished) {
        prizeOrderDataSet = prizeDataSet;
        return;
    }
    if (isTimeBased) {
        // A time-based tournament awards by its ranking: the finished rows in ranking order.
        int64_t place = 0;
        for (const Json& row : rankOrderDataSet) {
            ++place;
            if (row.has("rank") && row.member("prizes").size() > 0) {
                Json awarded = Json::object();
                awarded.set("place", place);
                awarded.set("displayAward", row.member("displayAward").clone());
                prizeOrderDataSet.push_back(awarded);
            }
        }
        return;
    }
    int64_t unfolded = 0;
    for (const Json& row : prizeDataSet) {
        const Range places = rangeOf(PacketFields::textOf(row.member("places")));
        const int64_t first = PacketFields::longOr(Json(places.first), 0);
        const int64_t last = PacketFields::longOr(Json(places.last), first);
        // Without an award text the ticket's name stands, from the prize or from its value.
        const Json prize = row.member("prizes")[0];
        const Json& name = prize.has("name") ? prize.member("name") : prize.member("value").member("name");
        const Json award = row.has("displayAward") ? row.member("displayAward").clone() : name.member("@contents").member("eng").clone();
        for (int64_t place = first; place <= last; ++place) {
            if (++unfolded > kMostAwardedPlaces) {
                engine::log::warn("tournament page: prize places beyond " + std::to_string(kMostAwardedPlaces) + " are not listed");
                return;
            }
            Json awarded = Json::object();
            awarded.set("place", place);
            awarded.set("displayAward", award.isEmpty() ? Json("") : award);
            prizeOrderDataSet.push_back(awarded);
        }
    }
}

// ---- Tables ----

void LobbyperController::onTablesResult(const Json& payload)
{
    if (!isForGame(payload, gameNumber)) {
        return;
    }
    tableDataSetOrigin = mergeDataSet(tableDataSetOrigin, payload);
    tableDataSet.clear();
    for (const auto& [key, row] : tableDataSetOrigin.members()) {
        if (row.isObject()) {
            tableDataSet.push_back(row);
        }
    }
    callPollingDataSet();
    refreshTablesDisplayData();
    chooseWatchTable();
}
