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
// The guaranteed tournament the satellites' tickets are seats in.
constexpr int64_t kSatelliteTarget = TournamentGames::kFirstScheduled + 6;
// The most players a ranking lists.
constexpr int64_t kMostRanked = 400;
constexpr std::array<std::string_view, 8> kPlayers = {"Marlow", "Tessaly", "Brannock", "Odile", "Quennell", "Wystan",
    "Perrin", "Halloran"};

// The game number a query names: the fourth class, or the "where" of its viewport.
int64_t gameOf(const Json& payload)
{
    const Json& classes = payload.member("classes");
    if (classes.size() >= 4) {
        const std::string text = classes[3].asString();
        const bool isNumber = !text.empty() && text.size() < 12 && std::all_of(text.begin(), text.end(), [](char c) {
            return c >= '0' && c <= '9';
        });
        return isNumber ? std::stoll(text) : -1;
    }
    const Json& where = payload.member("viewport").member("where");
    return where.isArray() && where.size() > 1 ? where[1].asInt(-1) : -1;
}

bool isRunning(const Json& element)
{
    return element.member("state").stringView() == "Running";
}

int64_t level(const Json& element)
{
    return std::max<int64_t>(1, element.member("level").asInt(1));
}

bool hasTag(const Json& element, std::string_view tag)
{
    for (const Json& item : element.member("displayGroup").items()) {
        if (item.stringView() == tag) {
            return true;
        }
    }
    return false;
}

} // namespace

Json TournamentPageSets::details(const Json& element)
{
    Json details = Json::object();
    const int64_t gameNumber = element.member("gameNumber").asInt();
    details.set("gameNumber", gameNumber);
    const int64_t start = 1500000;
    details.set("startChip", start);
    details.set("lateRegistrableLevel", Json::parse("[1, 8]"));
    const int64_t registered = element.member("registeredPlayers").asInt();
    if (element.has("prizePool")) {
        // The pool's parts: bounties, a flight's share, and for some a promotion's share.
        const Json pool = element.member("prizePool").clone();
        const int64_t value = pool.member("value").asInt();
        details.set("prizePool", pool);
        if (element.member("bountyEnable").asBool()) {
            details.set("bountyPool", value / 4);
        }
        if (hasTag(element, "MultiDay")) {
            details.set("flightPool", value / 10);
            details.set("flightPrize", value / 20);
        }
        if (gameNumber % 10 == 7) {
            details.set("savingPool", value / 10);
            details.set("savingPurpose", "PromotionFee");
            details.set("savingRate", "1 / 10");
        } else if (gameNumber % 10 == 3) {
            details.set("savingPool", value / 20);
            details.set("savingPurpose", "Promotion");
        }
    }
    if (element.member("reEntryEnable").asBool()) {
        details.set("maxReEntryCount", gameNumber % 3 == 0 ? 2147483647 : 3);
    }
    if (element.member("rebuyEnable").asBool()) {
        details.set("rebuyOption", Json::parse(R"({"untilLevel": 6})"));
        details.set("totalRebuyCount", isRunning(element) ? registered / 3 : 0);
    }
    if (element.member("addonEnable").asBool()) {
        details.set("addonOption", Json::parse(R"({"atBreak": 1})"));
        if (isRunning(element)) {
            details.set("totalAddonCount", registered / 2);
        }
    }
    if (hasTag(element, "TicketPayout") && element.member("playType").stringView() == "SitGo") {
        details.set("upperTournamentNumber", kSatelliteTarget);
    }
    Json memo = Json::object();
    memo.set("text", "A friendly tournament of the local network. Read the <a href=\"https://localhost/rules\">House rules</a> before you play.");
    details.set("memo", memo);
    return details;
}

Json TournamentPageSets::qualifiers(const Json& element, TournamentGames& games, int64_t nowMillis)
{
    Json lowers = Json::array();
    const int64_t gameNumber = element.member("gameNumber").asInt();
    if (!element.member("isGuaranteed").asBool() || element.member("playType").stringView() != "Scheduled") {
        return lowers;
    }
    for (int64_t lower : {TournamentGames::kFirstSitAndGo + 9, TournamentGames::kFirstSitAndGo + 24, TournamentGames::kFirstZone,
             gameNumber + 1}) {
        const Json found = games.find(lower, nowMillis);
        if (!found.isEmpty()) {
            lowers.push(found.clone());
        }
    }
    return lowers;
}

Json TournamentPageSets::prizeStructure(const Json& element, TournamentGames& games, int64_t nowMillis)
{
    Json structure = Json::object();
    if (hasTag(element, "TicketPayout")) {
        const Json target = games.find(kSatelliteTarget, nowMillis);
        Json value = Json::object();
        value.set("boundedGame", kSatelliteTarget);
        Json title = Json::object();
        title.set("text", target.isEmpty() ? std::string("Sunday Main Event") : target.member("title").member("text").asString());
        value.set("boundedGameTitle", title);
        Json prize = Json::object();
        prize.set("type", "Ticket");
        prize.set("value", value);
        structure.set("prize", prize);
    } else {
        structure.set("ratesPerEnrollments", Json::parse(R"({
        "2 - 9": {"1 - 1": "1 / 2", "2 - 2": "3 / 10", "3 - 3": "1 / 5"},
        "10 - 27": {"1 - 1": "2 / 5", "2 - 2": "1 / 4", "3 - 3": "3 / 20", "4 - 6": "1 / 15"},
        "28 - 99": {"1 - 1": "3 / 10", "2 - 2": "1 / 5", "3 - 3": "1 / 8", "4 - 6": "1 / 16", "7 - 9": "1 / 24"},
        "100 - 999999": {"1 - 1": "1 / 4", "2 - 2": "3 / 20", "3 - 3": "1 / 10", "4 - 6": "1 / 16", "7 - 9": "1 / 24",
            "10 - 18": "1 / 72"}})"));
    }
    Json wrapped = Json::object();
    wrapped.set("gameNumber", element.member("gameNumber").clone());
    wrapped.set("prizeStructure", structure);
    return wrapped;
}

Json TournamentPageSets::levels(const Json& element)
{
    Json levels = Json::object();
    const bool isFixed = element.member("betLimitType").stringView() == "Fixed Limit";
    for (int index = 1; index <= kLevels; ++index) {
        Json row = Json::object();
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
    first.set("interval", element.member("betSpeedType").stringView() == "Normal" ? 60 : 30);
    breaks.set("1", first);
    return breaks;
}

Json TournamentPageSets::ranks(const Json& element)
{
    Json ranks = Json::object();
    if (!isRunning(element) && element.member("state").stringView() != "Finished") {
        return ranks;
    }
    // The players still in by their chips, then those out, the last one out ranked highest.
    const int64_t registered = std::min<int64_t>(element.member("registeredPlayers").asInt(), kMostRanked);
    const int64_t left = std::clamp<int64_t>(element.member("players").asInt(registered), 1, std::max<int64_t>(registered, 1));
    const int64_t pool = element.member("prizePool").member("value").asInt();
    const bool isFinished = element.member("state").stringView() == "Finished";
    const int64_t playing = isFinished ? 0 : left;
    for (int64_t index = 0; index < std::max<int64_t>(registered, 1); ++index) {
        Json row = Json::object();
        std::string name(kPlayers[static_cast<std::size_t>(index) % kPlayers.size()]);
        if (index >= static_cast<int64_t>(kPlayers.size())) {
            name += " " + std::to_string(index / static_cast<int64_t>(kPlayers.size()) + 1);
        }
        row.set("name", name);
        if (index < playing) {
            row.set("chip", std::max<int64_t>(100000, 4000000 - 150000 * index));
            row.set("tableNumber", 1 + index % 2);
        } else {
            const int64_t rank = index + 1;
            row.set("chip", 0);
            row.set("rank", rank);
            const std::array<int64_t, 3> shares = {50, 30, 20};
            if (rank <= 3 && pool > 0) {
                Json prize = Json::object();
                prize.set("type", "Cash");
                prize.set("value", pool * shares[static_cast<std::size_t>(rank - 1)] / 100);
                Json prizes = Json::array();
                prizes.push(prize);
                row.set("prizes", prizes);
            }
        }
        if (index % 5 == 2) {
            row.set("reEnterCount", 1);
        }
        if (element.member("bountyEnable").asBool() && index % 3 == 0) {
            row.set("acquiredBounty", 2500 * (index + 1));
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
    const std::string type = element.member("prizePool").member("type").stringView() == "Tournament Dollars"
        ? "TournamentDollars"
        : "Cash";
    const bool isSatellite = hasTag(element, "TicketPayout");
    const std::array<std::pair<std::string_view, int64_t>, 4> shares = {{{"1 - 1", 40}, {"2 - 2", 25}, {"3 - 3", 15}, {"4 - 6", 20}}};
    for (const auto& [places, share] : shares) {
        Json prize = Json::object();
        if (isSatellite) {
            Json title = Json::object();
            title.set("text", "Sunday Main Event");
            Json value = Json::object();
            value.set("boundedGame", kSatelliteTarget);
            value.set("boundedGameTitle", title);
            prize.set("type", "Ticket");
            prize.set("value", value);
        } else {
            prize.set("type", type);
            // The places of a range share its part of the pool.
            prize.set("value", pool * share / 100 / (places == "4 - 6" ? 3 : 1));
        }
        Json row = Json::object();
        row.set("places", places);
        Json list = Json::array();
        list.push(prize);
        row.set("prizes", list);
        prizes.set(std::string(places), row);
    }
    return prizes;
}

Json TournamentPageSets::watchedTableState(const Json& element, int64_t tableNumber)
{
    // The level runs out a few minutes after the table is watched; a paused tournament is on a
    // break for four minutes.
    Json states = Json::object();
    states.set("LevelUpReady", 180 + 37 * (element.member("gameNumber").asInt() % 7));
    if (element.member("runningState").stringView() == "Paused") {
        states.set("BreakTime", 240);
    }
    const int64_t next = level(element) + 1;
    Json nextLevel = Json::object();
    nextLevel.set("smallBlind", 1000 * next);
    nextLevel.set("bigBlind", 2000 * next);
    if (next > 3) {
        nextLevel.set("ante", 250 * next);
    }
    Json state = Json::object();
    state.set("gameNumber", element.member("gameNumber").clone());
    state.set("tableNumber", tableNumber);
    state.set("states", states);
    state.set("nextLevel", nextLevel);
    return state;
}

std::vector<Json> TournamentPageSets::answer(const Json& request, TournamentGames& games, int64_t nowMillis)
{
    std::vector<Json> answers;
    if (request.member("header").member("type").stringView() == "Watch") {
        const Json& payload = request.member("payload");
        const Json element = games.find(payload.member("gameNumber").asInt(-1), nowMillis);
        if (!element.isEmpty() && isRunning(element)) {
            answers.push_back(packetFrame("TableState", watchedTableState(element, payload.member("tableNumber").asInt(1))));
        }
        return answers;
    }
    if (request.member("header").member("type").stringView() != "DataSet") {
        return answers;
    }
    const Json& payload = request.member("payload");
    const Json& classes = payload.member("classes");
    if (classes.size() < 3 || classes[1].stringView() != "tournament") {
        return answers;
    }
    const int64_t game = gameOf(payload);
    const Json element = games.find(game, nowMillis);
    if (element.isEmpty()) {
        return answers;
    }
    const std::string_view kind = classes[0].stringView();
    Json elements = Json::object();
    if (kind == "games" && classes.size() == 4) {
        elements.set(std::to_string(game), element);
    } else if (kind == "game-details") {
        Json gameDetails = details(element);
        gameDetails.set("lowerTournaments", qualifiers(element, games, nowMillis));
        elements.set(std::to_string(game), gameDetails);
    } else if (kind == "prize-structure") {
        elements.set(std::to_string(game), prizeStructure(element, games, nowMillis));
    } else if (kind == "stakings") {
        elements = Json::object();
    } else if (kind == "levels") {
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
    result.set("classes", classes.clone());
    result.set("elements", elements);
    answers.push_back(packetFrame("DataSetResult", result));
    return answers;
}

} // namespace localnet
