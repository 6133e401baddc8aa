// The local network's play-restriction document.
#include "localnet/PlayRestrictions.h"

#include "localnet/UtcText.h"

#include <array>
#include <charconv>

namespace localnet {

namespace {

using engine::Json;

// Checks a requested change to one account's play restrictions and, when the whole request passes,
// writes it into the account's JSON document. PlayRestrictions::apply drives it: the check
// functions read the request and answer an Outcome, whose default status 200 means passed, and the
// writing comes after the last check. The new* functions build their sections from values they do
// not test again, so they rely on the checks having run first. Amounts are whole cents and
// instants are UTC milliseconds, with -1 marking an unreadable one of either.
constexpr std::array<std::string_view, 3> kGroups = {"Casino", "Poker", "Sports"};
constexpr std::array<std::string_view, 3> kPeriods = {"P1D", "P7D", "P30D"};
constexpr std::array<std::string_view, 3> kPlayTypes = {"Scheduled", "SitGo", "Cash"};
constexpr int64_t kDayMillis = 86'400'000;

template <std::size_t N>
bool isOneOf(const std::array<std::string_view, N>& names, std::string_view name)
{
    for (std::string_view known : names) {
        if (known == name) {
            return true;
        }
    }
    return false;
}

PlayRestrictions::Outcome refused(int status, std::string why)
{
    return {status, std::move(why)};
}

// The days of "P{n}D"; 0 for any other text.
int64_t daysOf(std::string_view duration)
{
    // At least one character must stand between P and D, so "PD" gives 0. "P7D" leaves "7" as
    // digits and gives 7.
    if (duration.size() < 3 || duration.front() != 'P' || duration.back() != 'D') {
        return 0;
    }
    const std::string_view digits = duration.substr(1, duration.size() - 2);
    int64_t days = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), days);
    // The end test refuses trailing text such as "P7xD", and a number too large for int64_t sets
    // error, so both give 0. A minus sign is read, so callers must still test the lower bound.
    return error == std::errc() && end == digits.data() + digits.size() ? days : 0;
}

// Milliseconds since 1970 of a text written by utcText; -1 for any other text.
int64_t millisOf(std::string_view text)
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // The fixed form "yyyy-MM-ddTHH:mm:ssZ" is 20 characters long. An empty text, as for a group
    // without a running exclusion, ends here with -1.
    if (text.size() != 20 || std::sscanf(std::string(text).c_str(), "%4d-%2d-%2dT%2d:%2d:%2dZ", &year, &month, &day, &hour, &minute, &second) != 6) {
        return -1;
    }
    // Days from the civil date (proleptic Gregorian).
    year -= month <= 2 ? 1 : 0;
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yearOfEra = year - era * 400;
    // January and February were moved to the year before, so the year starts in March and a leap
    // day falls at its end. 1 March gives day 0, 1 January day 306 and 29 February day 365.
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 146097 is the days in 400 years, and 719468 shifts the count so that 1970-01-01 is day 0.
    // For that date era is 4 and dayOfEra 135080: 584388 + 135080 - 719468 = 0.
    const int64_t days = era * 146097 + dayOfEra - 719468;
    return ((days * 24 + hour) * 60 + minute) * 60000 + second * 1000LL;
}

// The cents of an amount object; -1 when it holds no whole number in range.
int64_t centsOf(const Json& amount, int64_t lowest)
{
    if (!amount.isObject() || !amount["value"].isInt()) {
        return -1;
    }
    const int64_t cents = amount["value"].asInt(-1);
    // Both bounds are included. The callers pass 1 as lowest for limits and 0 for the minimum
    // stake, so -1 can't be mistaken for an accepted amount.
    return cents >= lowest && cents <= PlayRestrictions::kHighestCents ? cents : -1;
}

Json realAmount(int64_t cents)
{
    Json amount = Json::object();
    amount.set("clazz", "Real");
    amount.set("value", cents);
    return amount;
}

PlayRestrictions::Outcome checkGames(const Json& games, const Json& current, int64_t nowMillis)
{
    if (!games.isObject()) {
        return refused(400, "games is not an object");
    }
    for (const auto& [group, entry] : games.members()) {
        if (!isOneOf(kGroups, group)) {
            return refused(400, "no group " + group);
        }
        const std::string duration = entry["duration"].asString();
        const bool forEver = duration == "Inf";
        const int64_t days = daysOf(duration);
        // The upper bound also keeps the later product of days and kDayMillis far inside int64_t.
        if (!forEver && (days < 1 || days > PlayRestrictions::kLongestDays)) {
            return refused(400, "the exclusion of " + group + " needs from 1 to 36500 days or Inf");
        }
        const Json running = current[group];
        // This has to come before the end is worked out: daysOf answers 0 for "Inf", which would
        // make a lasting exclusion look finished. Even a new request for "Inf" is refused here.
        if (running["duration"].asString() == "Inf") {
            return refused(409, group + " is excluded for ever");
        }
        const int64_t start = millisOf(running["dateTime"].asString());
        const int64_t end = start < 0 ? -1 : start + daysOf(running["duration"].asString()) * kDayMillis;
        // With a P30D exclusion begun 10 days ago, 20 days are left: P7D is refused, while P20D
        // ends at the same instant and passes. Without a readable start, end is -1 and nothing is
        // refused. "Inf" can't shorten anything, so it skips the comparison.
        if (!forEver && end > nowMillis + days * kDayMillis) {
            return refused(409, "the running exclusion of " + group + " cannot end sooner");
        }
    }
    return {};
}

PlayRestrictions::Outcome checkDebits(const Json& debits)
{
    if (!debits.isObject()) {
        return refused(400, "debits is not an object");
    }
    for (const auto& [period, entry] : debits.members()) {
        if (!isOneOf(kPeriods, period)) {
            return refused(400, "no period " + period);
        }
        if (centsOf(entry["max"], 1) < 0) {
            return refused(400, "the limit of " + period + " needs a whole amount of cents from 1 to 9999900");
        }
    }
    return {};
}

PlayRestrictions::Outcome checkStakes(const Json& stakes)
{
    if (!stakes.isObject()) {
        return refused(400, "stakes is not an object");
    }
    for (const auto& [playType, entry] : stakes.members()) {
        if (!isOneOf(kPlayTypes, playType)) {
            return refused(400, "no play type " + playType);
        }
        const bool isCash = playType == "Cash";
        // Cash needs maxStake and may leave out minStake, which may also be 0. The other play
        // types need buyIn.
        if (centsOf(entry[isCash ? "maxStake" : "buyIn"], 1) < 0 || (isCash && entry.has("minStake") && centsOf(entry["minStake"], 0) < 0)) {
            return refused(400, "the stake limit of " + playType + " needs a whole amount of cents from 1 to 9999900");
        }
    }
    return {};
}

Json newDebits(const Json& debits, const Json& old)
{
    Json section = Json::object();
    for (const auto& [period, entry] : debits.members()) {
        const int64_t max = centsOf(entry["max"], 1);
        const Json before = old[period];
        // What was spent in the running period stays spent under a new limit.
        const int64_t spent = before.isObject() ? std::max<int64_t>(0, before["max"]["value"].asInt(0) - before["available"]["value"].asInt(0)) : 0;
        Json limit = Json::object();
        Json playTypes = Json::array();
        playTypes.push("SitGo");
        playTypes.push("Scheduled");
        limit.set("playTypes", entry["playTypes"].isArray() ? entry["playTypes"].clone() : playTypes);
        limit.set("max", realAmount(max));
        limit.set("available", realAmount(std::max<int64_t>(0, max - spent)));
        // A running period keeps its remainDate, so changing the limit doesn't restart it. Without
        // one, the period's own name, such as "P7D", is written.
        limit.set("remainDate", before["remainDate"].isString() ? before["remainDate"].clone() : Json(period));
        section.set(period, limit);
    }
    return section;
}

Json newStakes(const Json& stakes)
{
    Json section = Json::object();
    for (const auto& [playType, entry] : stakes.members()) {
        Json limit = Json::object();
        if (playType == "Cash") {
            limit.set("minStake", realAmount(entry.has("minStake") ? centsOf(entry["minStake"], 0) : 0));
            limit.set("maxStake", realAmount(centsOf(entry["maxStake"], 1)));
        } else {
            limit.set("buyIn", realAmount(centsOf(entry["buyIn"], 1)));
        }
        section.set(playType, limit);
    }
    return section;
}

} // namespace

std::string PlayRestrictions::utcText(int64_t millis)
{
    // The namespace is spelled out because a plain utcText here would find this member and call
    // itself without end.
    return localnet::utcText(millis);
}

PlayRestrictions::Outcome PlayRestrictions::apply(Json& document, const Json& body, int64_t nowMillis)
{
    if (!body.isObject() || body.size() == 0) {
        return refused(400, "the body is not a play-restriction change");
    }
    for (const auto& [name, section] : body.members()) {
        if (name != "games" && name != "debits" && name != "stakes") {
            return refused(400, "no section " + name);
        }
    }
    if (!document.isObject()) {
        document = Json::object();
    }
    if (body.has("games")) {
        // All three sections are checked before the first write, so a good "games" isn't stored
        // when "stakes" in the same body is refused.
        if (Outcome checked = checkGames(body["games"], document["games"], nowMillis); checked.status != 200) {
            return checked;
        }
    }
    if (body.has("debits")) {
        if (Outcome checked = checkDebits(body["debits"]); checked.status != 200) {
            return checked;
        }
    }
    if (body.has("stakes")) {
        if (Outcome checked = checkStakes(body["stakes"]); checked.status != 200) {
            return checked;
        }
    }
    if (body.has("games")) {
        if (!document["games"].isObject()) {
            document.set("games", Json::object());
        }
        // Groups not named in the body keep their exclusions, unlike "debits" and "stakes", which
        // are replaced whole. The new exclusion counts from nowMillis, the same instant checkGames
        // compared with.
        for (const auto& [group, entry] : body["games"].members()) {
            Json exclusion = Json::object();
            exclusion.set("duration", entry["duration"].asString());
            exclusion.set("dateTime", utcText(nowMillis));
            document["games"].set(group, exclusion);
        }
    }
    if (body.has("debits")) {
        // newDebits needs the old section to work out what was spent, and it finishes before set
        // replaces that section.
        document.set("debits", newDebits(body["debits"], document["debits"]));
    }
    if (body.has("stakes")) {
        document.set("stakes", newStakes(body["stakes"]));
    }
    return {};
}

} // namespace localnet
