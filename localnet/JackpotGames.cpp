// The local game server's jackpot sit-and-go lobby.
#include "localnet/JackpotGames.h"

#include "localnet/LobbyAnswers.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <string_view>

namespace localnet {

using engine::Json;
using lobby_answers::dataSetResult;
using lobby_answers::packet;
using lobby_answers::words;

namespace {

// Plays the server side of a jackpot lobby from memory. The constructor builds a fixed table of
// games and the player's starting entries; answer() then matches each client packet by type, reads
// the table for data sets, and lets joinResult() and unjoinResult() change the entry lists that
// registeredElements() reports. Entry indexes come from one counter shared by all games, so no two
// entries get the same index, even after a withdrawal.
bool isSitAndGoClasses(const Json& classes)
{
    // Looks at the first three classes only, so the whole list and a request with a game number as
    // fourth class both pass; answer() tells them apart by size.
    return classes.size() >= 3 && classes[0].stringView() == "games" && classes[1].stringView() == "tournament"
        && classes[2].stringView() == "sit-and-go";
}

// Buy-ins in cents (the fee, a tenth more, comes on top), taken in turn; the list shows them
// cheapest first.
constexpr std::array<int64_t, 9> kBuyIns = {500, 100, 200, 200, 1000, 2500, 5000, 10000, 300};

} // namespace

// Entries for games outside the table, or with a count that is no integer, are skipped, and counts
// are held to 0 to kMaxEntries. With at least three games, {"6001": 2, "6003": 9} gives game 6001
// the indexes 0 and 1 and game 6003 the indexes 2 to 5.
JackpotGames::JackpotGames(const Json& settings)
    : m_elements(elements(static_cast<int>(settings["games"].asInt(0))))
{
    for (const auto& [game, count] : settings["entries"].members()) {
        const int64_t gameNumber = std::atoll(game.c_str());
        if (!m_elements.has(game) || !count.isInt()) {
            continue;
        }
        for (int64_t entry = 0; entry < std::clamp<int64_t>(count.asInt(), 0, kMaxEntries); ++entry) {
            m_entries[gameNumber].push_back(m_nextEntry++);
        }
    }
}

Json JackpotGames::elements(int count)
{
    Json all = Json::object();
    for (int index = 0; index < count; ++index) {
        const int64_t gameNumber = kFirstJackpot + index;
        const bool isOmaha = index % 3 == 2;
        // The two patterns are independent, so a game can be both Omaha and special: index 20 is
        // the first, as 20 % 3 is 2 and 20 % 7 is 6.
        const bool isSpecial = index % 7 == 6;
        // Each further round through the list raises the amounts by one multiple. Index 10 takes
        // the second buy-in, 100, times 10 / 9 + 1 = 2, which makes 200 cents with a fee of 20 and
        // a top prize of 200000.
        const int64_t buyIn = kBuyIns[static_cast<std::size_t>(index) % kBuyIns.size()] * (index / kBuyIns.size() + 1);
        Json element = Json::object();
        element.set("gameNumber", gameNumber);
        element.set("playType", "SitGo");
        element.set("state", "Announced");
        element.set("registrationState", "Registering");
        element.set("gameType", isOmaha ? "Omaha" : "Holdem");
        element.set("betLimitType", isOmaha ? "Pot Limit" : "No Limit");
        element.set("betSpeedType", "Hyper");
        element.set("seats", 3);
        element.set("minRegistrationPlayers", 3);
        element.set("maxRegistrationPlayers", 3);
        element.set("registeredPlayers", 0);
        element.set("players", 0);
        Json title = Json::object();
        title.set("text", std::string(isSpecial ? "Jackpot Special " : "Jackpot ") + (isOmaha ? "Omaha " : "Hold'em ")
                + std::to_string(index + 1));
        element.set("title", title);
        element.set("displayGroup", isSpecial ? words({"Lottery", "Pooled", "Special"}) : words({"Lottery", "Pooled"}));
        Json methods = Json::object();
        methods.set("buyIn", buyIn);
        methods.set("buyInFee", buyIn / 10);
        methods.set("methods", words({"Cash", "Tournament Dollars"}));
        element.set("buyInMethods", methods);
        element.set("buyInToPayout", "RealToReal");
        element.set("maxLotteryPrize", buyIn * (isSpecial ? 10000 : 1000));
        all.set(std::to_string(gameNumber), element);
    }
    return all;
}

std::vector<Json> JackpotGames::answer(const Json& request)
{
    std::vector<Json> answers;
    // Without jackpot games even "RegisteredGames" gets no packet from here, not an empty list.
    if (isEmpty()) {
        return answers;
    }
    const std::string_view type = request.member("header").member("type").stringView();
    const Json& payload = request.member("payload");
    // A data set of another kind, or a fourth class that names no game in the table, leaves the
    // answer empty. Below, a missing gameNumber reads as -1, which the table never holds, so it is
    // ignored in the same way.
    if (type == "DataSet" && isSitAndGoClasses(payload.member("classes"))) {
        const Json& classes = payload.member("classes");
        if (classes.size() == 3) {
            answers.push_back(packet("DataSetResult", dataSetResult(classes, m_elements)));
        } else if (classes.size() == 4 && m_elements.has(classes[3].asString())) {
            Json one = Json::object();
            one.set(classes[3].asString(), m_elements.member(classes[3].asString()));
            answers.push_back(packet("DataSetResult", dataSetResult(classes, one)));
        }
    } else if (type == "TryJoin" && m_elements.has(std::to_string(payload.member("gameNumber").asInt(-1)))) {
        answers.push_back(packet("JoinResult", joinResult(payload)));
    } else if (type == "Unjoin" && m_elements.has(std::to_string(payload.member("gameNumber").asInt(-1)))) {
        answers.push_back(packet("UnjoinResult", unjoinResult(payload)));
    } else if (type == "RegisteredGames") {
        Json answerPayload = Json::object();
        answerPayload.set("elements", registeredElements());
        answers.push_back(packet("RegisteredGames", answerPayload));
    }
    return answers;
}

// Adds all the wanted entries or none. A player with 3 entries who asks for 2 more would reach 5,
// over the limit of 4, and gets the failure with the list unchanged; asking for 1 succeeds. A
// missing or smaller number counts as 1. The caller has already checked that the game exists.
Json JackpotGames::joinResult(const Json& payload)
{
    const int64_t gameNumber = payload.member("gameNumber").asInt();
    const int64_t wanted = std::max<int64_t>(payload.member("request").member("entriesToBeJoin").asInt(1), 1);
    std::vector<int64_t>& entries = m_entries[gameNumber];
    Json result = Json::object();
    result.set("gameNumber", gameNumber);
    if (static_cast<int64_t>(entries.size()) + wanted > kMaxEntries) {
        result.set("failure", "639");
        return result;
    }
    Json added = Json::array();
    for (int64_t count = 0; count < wanted; ++count) {
        entries.push_back(m_nextEntry);
        added.push(m_nextEntry++);
    }
    Json inner = Json::object();
    inner.set("entryIndexes", added);
    result.set("result", inner);
    return result;
}

// Withdraws the newest entries first and stops when none are left, so asking for too many still
// succeeds. From indexes 0, 1 and 5, a count of 2 removes 5 and then 1. Only a game without
// entries gives the failure.
Json JackpotGames::unjoinResult(const Json& payload)
{
    const int64_t gameNumber = payload.member("gameNumber").asInt();
    const int64_t count = std::max<int64_t>(payload.member("request").member("entriesToBeUnjoin").asInt(1), 1);
    std::vector<int64_t>& entries = m_entries[gameNumber];
    Json result = Json::object();
    result.set("gameNumber", gameNumber);
    if (entries.empty()) {
        result.set("failure", "610");
        return result;
    }
    Json removed = Json::array();
    for (int64_t index = 0; index < count && !entries.empty(); ++index) {
        removed.push(entries.back());
        entries.pop_back();
    }
    Json inner = Json::object();
    inner.set("entryIndexes", removed);
    result.set("result", inner);
    return result;
}

Json JackpotGames::registeredElements() const
{
    Json list = Json::array();
    for (const auto& [gameNumber, entries] : m_entries) {
        // A full withdrawal, or a refused one, leaves an empty list in the map, which must not
        // show up as a registration.
        if (entries.empty()) {
            continue;
        }
        const Json& game = m_elements.member(std::to_string(gameNumber));
        Json element = Json::object();
        for (const char* key : {"gameNumber", "playType", "state", "displayGroup", "title", "gameType", "betLimitType",
                 "buyInMethods", "buyInToPayout", "minRegistrationPlayers"}) {
            element.set(key, game.member(key).clone());
        }
        element.set("redefinedPlayType", "Jackpot");
        element.set("gameState", "Announced");
        element.set("unjoiningAllowed", true);
        Json indexes = Json::array();
        for (const int64_t entry : entries) {
            indexes.push(entry);
        }
        element.set("entryIndexes", indexes);
        list.push(element);
    }
    return list;
}

} // namespace localnet
