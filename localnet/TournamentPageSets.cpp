// The local game server's tournament page data sets.
#include "localnet/TournamentPageSets.h"

#include "localnet/PacketFrame.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace localnet {

using engine::Json;

namespace {

constexpr int kLevels = 20;
// The ranks set has one row per name, so its length follows this list.
constexpr std::array<std::string_view, 8> kPlayers = {"Marlow", "Tessaly", "Brannock", "Odile", "Quennell", "Wystan",
    "Perrin", "Halloran"};

// The game number a query names: the fourth class, or the "where" of its viewport.
int64_t gameOf(const Json& payload)
{
    const Json& classes = payload.member("classes");
    // A fourth class decides alone: when it is not a number the result is -1, without a look at
    // the viewport.
    if (classes.size() >= 4) {
        const std::string text = classes[3].asString();
        // The digit check and the limit of 11 characters keep std::stoll from throwing on text
        // that is empty, malformed or too large. "5001" gives 5001, "50a1" gives -1.
        const bool isNumber = !text.empty() && text.size() < 12 && std::all_of(text.begin(), text.end(), [](char c) {
            return c >= '0' && c <= '9';
        });
        return isNumber ? std::stoll(text) : -1;
    }
    const Json& where = payload.member("viewport").member("where");
    // The number is the second item of the "where" array; a missing, short or non-numeric one
    // gives -1, which no listed game has.
    return where.isArray() && where.size() > 1 ? where[1].asInt(-1) : -1;
}

bool isRunning(const Json& element)
{
    // Also true for paused and suspended games, whose "state" remains "Running".
    return element.member("state").stringView() == "Running";
}

int64_t level(const Json& element)
{
    return std::max<int64_t>(1, element.member("level").asInt(1));
}

} // namespace

// The stack figures are derived from the element's player counts, so the page agrees with the
// lobby's numbers.
Json TournamentPageSets::details(const Json& element)
{
    Json details = Json::object();
    details.set("gameNumber", element.member("gameNumber").clone());
    const int64_t start = 1500000;
    details.set("startChip", start);
    details.set("lateRegistrableLevel", Json::parse("[1, 8]"));
    const int64_t registered = element.member("registeredPlayers").asInt();
    const int64_t left = element.member("players").asInt(registered);
    details.set("players", left);
    if (element.has("prizePool")) {
        details.set("prizePool", element.member("prizePool").clone());
    }
    // The test for players left also guards the division below.
    if (isRunning(element) && left > 0) {
        // All chips in play shared among the players left: 49 registered and 36 left give 1500000
        // * 49 / 36 = 2041666, rounded down. Multiplying first keeps the precision.
        const int64_t average = start * std::max<int64_t>(registered, 1) / left;
        details.set("averageStack", average);
        details.set("largestStack", average * 3);
        details.set("smallestStack", average / 4);
    }
    Json memo = Json::object();
    memo.set("text", "A friendly tournament of the local network. Read the <a href=\"https://localhost/rules\">House rules</a> before you play.");
    details.set("memo", memo);
    return details;
}

Json TournamentPageSets::levels(const Json& element)
{
    Json levels = Json::object();
    const bool isFixed = element.member("betLimitType").stringView() == "Fixed Limit";
    for (int index = 1; index <= kLevels; ++index) {
        Json row = Json::object();
        // Level 4 has a big blind of 8000, a small one of 4000 and, as the first level with an
        // ante, an ante of 1000. Fixed-limit games get the same two amounts as stakes.
        const int64_t big = 2000 * index;
        if (isFixed) {
            row.set("minStakes", big / 2);
            row.set("maxStakes", big);
        } else {
            row.set("smallBlind", big / 2);
            row.set("bigBlind", big);
        }
        if (index > 3) {
            row.set("ante", big / 8);
        }
        row.set("ordinal", index);
        row.set("matchRound", 1);
        row.set("interval", element.member("betSpeedType").stringView() == "Normal" ? 10 : 5);
        levels.set(std::to_string(index), row);
    }
    return levels;
}

Json TournamentPageSets::breaks(const Json& element)
{
    Json breaks = Json::object();
    Json first = Json::object();
    first.set("duration", 5);
    // Six times the level interval at either speed: 60 against 10 for "Normal", 30 against 5 for
    // the others.
    first.set("interval", element.member("betSpeedType").stringView() == "Normal" ? 60 : 30);
    breaks.set("1", first);
    return breaks;
}

Json TournamentPageSets::ranks(const Json& element)
{
    Json ranks = Json::object();
    // Only a running or finished game has ranks; any other gets an empty set, which is still sent
    // as an answer.
    if (!isRunning(element) && element.member("state").stringView() != "Finished") {
        return ranks;
    }
    const bool isFinished = element.member("state").stringView() == "Finished";
    for (std::size_t index = 0; index < kPlayers.size(); ++index) {
        Json row = Json::object();
        row.set("name", kPlayers[index]);
        // Chips fall by 300000 a row, from 4000000 to 1900000 for the eighth player. In a finished
        // game they are 0 and the final "rank" is added instead.
        row.set("chip", isFinished ? 0 : static_cast<int64_t>(4000000 - 300000 * static_cast<int64_t>(index)));
        // Alternates between 1 and 2, the two table numbers that the tables set lists.
        row.set("tableNumber", 1 + static_cast<int64_t>(index % 2));
        if (isFinished) {
            row.set("rank", static_cast<int64_t>(index + 1));
        }
        ranks.set(std::to_string(index + 1), row);
    }
    return ranks;
}

Json TournamentPageSets::tables(const Json& element)
{
    Json tables = Json::object();
    if (!isRunning(element)) {
        return tables;
    }
    for (int64_t number = 1; number <= 2; ++number) {
        Json row = Json::object();
        row.set("tableNumber", number);
        // Table 1 ranges from 2050000 to 3900000 chips, table 2 from 2100000 to 3800000.
        row.set("largestStack", 4000000 - 100000 * number);
        row.set("smallestStack", 2000000 + 50000 * number);
        row.set("level", level(element));
        tables.set(std::to_string(number), row);
    }
    return tables;
}

Json TournamentPageSets::prizes(const Json& element)
{
    Json prizes = Json::object();
    const int64_t pool = element.member("prizePool").member("value").asInt();
    // The prize rows spell this type without spaces, unlike the element's prize pool, so it is
    // translated here.
    const std::string type = element.member("prizePool").member("type").stringView() == "Tournament Dollars"
        ? "TournamentDollars"
        : "Cash";
    // Percentages for the first three places, which add up to 100. A pool of 5000 pays 2500, 1500
    // and 1000; fractions of a cent are dropped.
    const std::array<std::pair<std::string_view, int64_t>, 3> shares = {{{"1", 50}, {"2", 30}, {"3", 20}}};
    for (const auto& [places, share] : shares) {
        Json prize = Json::object();
        prize.set("type", type);
        prize.set("value", pool * share / 100);
        Json row = Json::object();
        row.set("places", places);
        Json list = Json::array();
        list.push(prize);
        row.set("prizes", list);
        prizes.set(std::string(places), row);
    }
    return prizes;
}

std::vector<Json> TournamentPageSets::answer(const Json& request, TournamentGames& games, int64_t nowMillis)
{
    std::vector<Json> answers;
    if (request.member("header").member("type").stringView() != "DataSet") {
        return answers;
    }
    const Json& payload = request.member("payload");
    const Json& classes = payload.member("classes");
    // The size test comes first because classes[0] and classes[1] are read without further checks.
    if (classes.size() < 3 || classes[1].stringView() != "tournament") {
        return answers;
    }
    const int64_t game = gameOf(payload);
    // This makes the lobby lists if no earlier query did, so a page query may be the one that
    // fixes their start moment.
    const Json element = games.find(game, nowMillis);
    if (element.isEmpty()) {
        return answers;
    }
    const std::string_view kind = classes[0].stringView();
    Json elements = Json::object();
    // Requires the fourth class, so a three-class query for a whole list gets no answer here.
    if (kind == "games" && classes.size() == 4) {
        elements.set(std::to_string(game), element);
    } else if (kind == "game-details") {
        elements.set(std::to_string(game), details(element));
    } else if (kind == "prize-structure") {
        // Answers with an empty object under the game number, so the query still gets its result.
        elements.set(std::to_string(game), Json::object());
    } else if (kind == "levels") {
        // From here on the sets are keyed by their own rows (level, break, rank, table or place),
        // not by game number.
        elements = levels(element);
    } else if (kind == "breaks") {
        elements = breaks(element);
    } else if (kind == "ranks") {
        elements = ranks(element);
    } else if (kind == "tables") {
        elements = tables(element);
    } else if (kind == "prizes") {
        elements = prizes(element);
    } else {
        return answers;
    }
    Json result = Json::object();
    // The query's classes are sent back with the result, naming the data set it belongs to.
    result.set("classes", classes.clone());
    result.set("elements", elements);
    answers.push_back(packetFrame("DataSetResult", result));
    return answers;
}

} // namespace localnet
