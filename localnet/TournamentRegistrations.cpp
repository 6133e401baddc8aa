// The local game server's tournament registrations.
#include "localnet/TournamentRegistrations.h"

#include "localnet/PacketFrame.h"
#include "localnet/TournamentGames.h"

#include <algorithm>
#include <string_view>

namespace localnet {

using engine::Json;

namespace {

// The failure the client reports as its general join or unjoin error.
constexpr std::string_view kRefused = "630 the registration was refused";

// A payload built here carries "result", one from failureFor carries "failure" instead; neither
// function sets both, so a reader can tell success from refusal by the key alone.
Json answerFor(std::string_view type, int64_t gameNumber, const Json& result)
{
    Json payload = Json::object();
    payload.set("gameNumber", static_cast<long long>(gameNumber));
    payload.set("result", result);
    return packetFrame(type, payload);
}

Json failureFor(std::string_view type, int64_t gameNumber, std::string_view failure)
{
    Json payload = Json::object();
    payload.set("gameNumber", static_cast<long long>(gameNumber));
    payload.set("failure", failure);
    return packetFrame(type, payload);
}

Json indexList(const std::vector<int64_t>& indexes)
{
    Json list = Json::array();
    for (int64_t index : indexes) {
        list.push(static_cast<long long>(index));
    }
    return list;
}

// Both fields are tested because a cancelled tournament could still have "Registering" in
// registrationState, and joins, spins and re-entry states must all be refused for it.
bool isRegistering(const Json& element)
{
    return element.member("registrationState").stringView() == "Registering"
        && element.member("state").stringView() != "Cancelled";
}

// The whole price is the buy-in plus the fee: a buyIn of 500 with a buyInFee of 50 gives 550. A
// part that is missing counts as 0, so a result of 0 means a free tournament to join.
int64_t priceOf(const Json& element)
{
    const Json& methods = element.member("buyInMethods");
    return methods.member("buyIn").asInt(0) + methods.member("buyInFee").asInt(0);
}

std::string lowerCase(std::string text)
{
    // Only A to Z are changed, whatever the locale: 'A' (65) becomes 'a' (97). Taking the letter
    // as unsigned char keeps bytes above 127 positive, so they pass through unchanged.
    std::transform(text.begin(), text.end(), text.begin(),
        [](unsigned char letter) { return static_cast<char>(letter >= 'A' && letter <= 'Z' ? letter + 32 : letter); });
    return text;
}

} // namespace

TournamentRegistrations::TournamentRegistrations(const Json& settings)
    : m_password(settings.member("password").isString() ? settings.member("password").asString() : "harbour")
    , m_maxReEntries(settings.member("maxReEntries").asInt(2147483647))
{
    for (const Json& game : settings.member("bustedOut").items()) {
        m_bustedOut.push_back(game.asInt(0));
    }
    // Entries that are not strings are skipped. A string other than "win" or "loss" is kept as it
    // is, and spin sends it back as the failure text.
    for (const Json& outcome : settings.member("spinOutcomes").items()) {
        if (outcome.isString()) {
            m_spinOutcomes.push_back(outcome.asString());
        }
    }
    // The list must not stay empty, because spin takes the turn modulo its size. With this
    // default, the third, sixth and ninth accepted spins of an account win.
    if (m_spinOutcomes.empty()) {
        m_spinOutcomes = {"loss", "loss", "win"};
    }
}

// An account is set up when it is first seen. The busted-out games are copied in only then, so an
// entry that unjoin erases later does not come back. The reference stays valid while other
// accounts are added, since a std::map does not move its elements.
TournamentRegistrations::Entries& TournamentRegistrations::entriesOf(const std::string& account)
{
    auto found = m_byAccount.find(account);
    if (found != m_byAccount.end()) {
        return found->second;
    }
    Entries& entries = m_byAccount[account];
    for (int64_t game : m_bustedOut) {
        entries[game] = Entry{};
    }
    return entries;
}

// Picks the answer by packet type. An empty vector means the packet was not answered here, while a
// refused request still gets one packet with a "failure". The tournament is looked up before the
// account's entries are touched, so a request for an unlisted game leaves no trace. join, unjoin
// and spin then change the entries in place, and later requests of the same account see the
// change.
std::vector<Json> TournamentRegistrations::answer(
    const Json& request, const std::string& account, TournamentGames& games, int64_t nowMillis)
{
    const std::string_view type = request.member("header").member("type").stringView();
    const Json& payload = request.member("payload");
    if (games.isEmpty()) {
        return {};
    }
    if (type == "RegisteredGames") {
        Json elements = Json::object();
        elements.set("elements", registeredGames(entriesOf(account), games, nowMillis));
        return {packetFrame("RegisteredGames", elements)};
    }
    if (type != "TryJoin" && type != "Unjoin" && type != "ReentranceState" && type != "TrySpinToJoin") {
        return {};
    }
    // A request without a game number looks up -1. The methods below take the number from the
    // element found, not from the request.
    const Json element = games.find(payload.member("gameNumber").asInt(-1), nowMillis);
    if (element.isEmpty()) {
        return {};
    }
    Entries& entries = entriesOf(account);
    if (type == "TryJoin") {
        return {join(payload, entries, element)};
    }
    if (type == "Unjoin") {
        return {unjoin(entries, element)};
    }
    if (type == "TrySpinToJoin") {
        return {spin(payload, account, entries, element)};
    }
    return {reentranceState(entries, element)};
}

Json TournamentRegistrations::registeredGames(const Entries& entries, TournamentGames& games, int64_t nowMillis) const
{
    Json list = Json::array();
    // Entries whose tournament is no longer found are left out of the answer but stay in the
    // account's map. Busted-out games are listed too, with an empty entryIndexes.
    for (const auto& [gameNumber, entry] : entries) {
        const Json element = games.find(gameNumber, nowMillis);
        if (element.isEmpty()) {
            continue;
        }
        const std::string state(element.member("state").stringView());
        Json registered = Json::object();
        registered.set("gameNumber", static_cast<long long>(gameNumber));
        registered.set("playType", element.member("playType").clone());
        registered.set("redefinedPlayType", element.member("playType").clone());
        registered.set("gameState", state);
        registered.set("state", state);
        registered.set("entryIndexes", indexList(entry.entryIndexes));
        // This is the same condition unjoin tests, so the two must change together or the client
        // would be offered an unjoin that is then refused.
        registered.set("unjoiningAllowed", state == "Announced" && !entry.entryIndexes.empty());
        registered.set("displayGroup", element.member("displayGroup").clone());
        registered.set("title", element.member("title").clone());
        if (element.has("startTime")) {
            registered.set("startTime", element.member("startTime").clone());
        }
        list.push(registered);
    }
    return list;
}

// The checks run from the tournament to the player: registration open, password, currency, then
// the player's own entry. Nothing is stored until they have passed, so a refused join leaves the
// entries as they were.
Json TournamentRegistrations::join(const Json& payload, Entries& entries, const Json& element) const
{
    const int64_t gameNumber = element.member("gameNumber").asInt(-1);
    const Json& request = payload.member("request");
    if (!isRegistering(element)) {
        return failureFor("JoinResult", gameNumber, kRefused);
    }
    // Only the configured password is lower-cased; the request's text is compared as it came. A
    // setting of "Harbour" is therefore met by "harbour".
    if (element.member("passwordProtected").asBool()
        && (!request.member("password").isString() || request.member("password").asString() != lowerCase(m_password))) {
        return failureFor("JoinResult", gameNumber, "614 wrong password");
    }
    const bool isFree = request.member("currency").isString() && request.member("currency").asString() == "Free";
    // Paying with "Free" is refused only when there is a price and at least one buy-in method is
    // listed. A tournament priced at 0 accepts it.
    if (isFree && priceOf(element) > 0 && element.member("buyInMethods").member("methods").size() > 0) {
        return failureFor("JoinResult", gameNumber, kRefused);
    }
    auto found = entries.find(gameNumber);
    if (found != entries.end() && !found->second.entryIndexes.empty()) {
        return failureFor("JoinResult", gameNumber, kRefused);
    }
    // This creates the entry on a first join. The iterator found keeps its value, because
    // inserting into a std::map invalidates none, so the next test still tells a first join from a
    // re-entry.
    Entry& entry = entries[gameNumber];
    if (found != entries.end()) {
        // An entry that exists but holds no indexes is a busted-out one, so this join is a
        // re-entry and counts against the limit. With a limit of 2, the first two re-entries raise
        // the count to 1 and 2 and the third is refused.
        if (entry.reenteredCount >= m_maxReEntries) {
            return failureFor("JoinResult", gameNumber, kRefused);
        }
        ++entry.reenteredCount;
    }
    entry.entryIndexes = {1};
    Json result = Json::object();
    result.set("entryIndexes", indexList(entry.entryIndexes));
    return answerFor("JoinResult", gameNumber, result);
}

Json TournamentRegistrations::unjoin(Entries& entries, const Json& element) const
{
    const int64_t gameNumber = element.member("gameNumber").asInt(-1);
    auto found = entries.find(gameNumber);
    if (found == entries.end() || found->second.entryIndexes.empty()
        || element.member("state").stringView() != "Announced") {
        return failureFor("UnjoinResult", gameNumber, kRefused);
    }
    // The whole entry goes, not just its indexes. An entry left with no indexes would read as
    // busted out, and the next join would be counted as a re-entry.
    entries.erase(found);
    return answerFor("UnjoinResult", gameNumber, Json::object());
}

Json TournamentRegistrations::spin(const Json& payload, const std::string& account, Entries& entries, const Json& element)
{
    const int64_t gameNumber = element.member("gameNumber").asInt(-1);
    if (!isRegistering(element)) {
        return failureFor("SpinToJoinResult", gameNumber, "609 registration closed");
    }
    auto found = entries.find(gameNumber);
    if (found != entries.end() && !found->second.entryIndexes.empty()) {
        return failureFor("SpinToJoinResult", gameNumber, "615 already registered");
    }
    const int64_t bet = payload.member("currency").member("value").asInt(0);
    // The bet may be at most half the price: at a price of 500, 250 is accepted and 251 is
    // refused, since 502 is more than 500. At a price of 0 no bet is accepted.
    if (bet <= 0 || bet * 2 > priceOf(element)) {
        return failureFor("SpinToJoinResult", gameNumber, "615 bet not allowed");
    }
    // The turn is taken only after the checks above, so a refused bet does not use up an outcome.
    // An outcome that is itself a failure text does use one. A new account starts at turn 0.
    const std::size_t turn = m_spinsByAccount[account]++;
    const std::string& outcome = m_spinOutcomes[turn % m_spinOutcomes.size()];
    if (outcome != "win" && outcome != "loss") {
        return failureFor("SpinToJoinResult", gameNumber, outcome);
    }
    static constexpr std::string_view kRanks = "KQJTA";
    static constexpr std::string_view kSuits = "shdc";
    Json cards = Json::array();
    Json result = Json::object();
    if (outcome == "win") {
        const char rank = kRanks[turn % kRanks.size()];
        for (std::size_t reel = 0; reel < 3; ++reel) {
            // One rank in three suits; three neighbouring places out of four cannot repeat a suit.
            // Turn 2 gives "Jd", "Jc" and "Js".
            cards.push(std::string{rank, kSuits[(turn + reel) % kSuits.size()]});
        }
        entries[gameNumber].entryIndexes = {1};
        Json joined = Json::object();
        joined.set("entryIndexes", indexList(entries[gameNumber].entryIndexes));
        result.set("joiningResult", joined);
    } else {
        // Three different ranks: never three of a kind.
        for (std::size_t reel = 0; reel < 3; ++reel) {
            // Turn 0 gives "Ks", "Qh" and "Jd"; turn 1 gives "Qc", "Js" and "Th".
            cards.push(std::string{kRanks[(turn + reel) % kRanks.size()], kSuits[(turn * 3 + reel) % kSuits.size()]});
        }
    }
    result.set("cards", cards);
    return answerFor("SpinToJoinResult", gameNumber, result);
}

Json TournamentRegistrations::reentranceState(const Entries& entries, const Json& element) const
{
    const int64_t gameNumber = element.member("gameNumber").asInt(-1);
    auto found = entries.find(gameNumber);
    // Only a busted-out entry, one that exists with no indexes, has a re-entry state. The limit is
    // not tested here but in join; this answer just reports the count beside the maximum.
    if (found == entries.end() || !found->second.entryIndexes.empty() || !isRegistering(element)) {
        return failureFor("ReentranceStateResult", gameNumber, kRefused);
    }
    Json currency = Json::object();
    currency.set("type", "Cash");
    currency.set("value", static_cast<long long>(priceOf(element)));
    Json result = Json::object();
    result.set("reenteredCount", static_cast<long long>(found->second.reenteredCount));
    result.set("maxCount", static_cast<long long>(m_maxReEntries));
    result.set("rank", static_cast<long long>(37));
    result.set("currency", currency);
    return answerFor("ReentranceStateResult", gameNumber, result);
}

} // namespace localnet
