// The self-exclusion page's copy and view model.
#include "settings/BanGamesModel.h"

#include "core/ClampedMath.h"
#include "core/DateFormat.h"
#include "core/Format.h"
#include "platform/log/Log.h"
#include "server/PlayRestrictionCheck.h"

#include <limits>

namespace {

// Turns the play-restriction answer into a view model per group and kind, and builds the request
// bodies for new exclusions. The constructor creates the group objects once; a bind then stores
// the answer's games section, works each group out from it through bindEntry and takes a snapshot
// of the result. _ban and _unBan change the live view model, and rollBack returns it to the last
// snapshot. These changes go into the existing objects, so a reference to a group stays current.
constexpr int64_t kDayMillis = 86'400'000;
constexpr std::string_view kLog = "self-exclusion: ";

engine::Json groupModel()
{
    engine::Json group = engine::Json::object();
    group.set(BanGamesModel::RESTRICT_TEMPORARY, engine::Json::object());
    group.set(BanGamesModel::RESTRICT_PERMANENT, engine::Json::object());
    return group;
}

// Copies the members of `from` into `into`, which keeps its identity.
void replaceMembers(engine::Json into, const engine::Json& from)
{
    // Clearing first drops members that the source lacks; a source that is no object leaves the
    // target empty.
    into.clear();
    if (from.isObject()) {
        into.setAll(from.clone());
    }
}

} // namespace

BanGamesModel::BanGamesModel()
    : playRestrictionData(engine::Json::object())
    , banGames(engine::Json::object())
{
    playRestrictionData.set("games", engine::Json::object());
    for (std::string_view group : kGroups) {
        banGames.set(group, groupModel());
        // Gives the members their open values, so a reader finds them before the first answer is
        // bound.
        _unBan(group, RESTRICT_TEMPORARY);
        _unBan(group, RESTRICT_PERMANENT);
    }
    // A clone, so that a later _ban on the live model cannot reach the snapshot.
    originalBanGames = banGames.clone();
}

std::string BanGamesModel::daysDuration(int64_t days)
{
    return "P" + std::to_string(days) + "D";
}

engine::Json BanGamesModel::exclusionBody(std::string_view group, std::string_view duration)
{
    engine::Json entry = engine::Json::object();
    entry.set("duration", duration);
    engine::Json games = engine::Json::object();
    games.set(group, entry);
    engine::Json body = engine::Json::object();
    body.set("games", games);
    return body;
}

int64_t BanGamesModel::daysRoundedUp(int64_t millis)
{
    if (millis <= 0) {
        return 0;
    }
    // Rounds up without adding to the span first, which could overflow: 90,000,000 ms is one day
    // with a remainder, so 2, while 86,400,000 ms is exactly 1.
    return millis / kDayMillis + (millis % kDayMillis != 0 ? 1 : 0);
}

std::optional<int64_t> BanGamesModel::durationMillis(std::string_view duration)
{
    const engine::Json parts = DateFormat::getPTValue(duration);
    // One of the three parts is enough and a missing one counts as 0: D = 2 with H = 12 gives
    // 172,800,000 + 43,200,000 = 216,000,000 ms.
    if (!parts.has("D") && !parts.has("H") && !parts.has("M")) {
        return std::nullopt;
    }
    const std::pair<const char*, int64_t> units[] = {{"D", kDayMillis}, {"H", 3'600'000}, {"M", 60'000}};
    int64_t total = 0;
    for (const auto& [key, millis] : units) {
        int64_t part = 0;
        // A span too long to count ends after every date rather than wrapping into the past.
        if (__builtin_mul_overflow(parts[key].asInt(0), millis, &part) || __builtin_add_overflow(total, part, &total)) {
            return std::numeric_limits<int64_t>::max();
        }
    }
    return total < 0 ? std::nullopt : std::optional<int64_t>(total);
}

void BanGamesModel::_ban(std::string_view group, std::string_view kind, int64_t banDays, int64_t duration)
{
    engine::Json target = banGames[group][kind];
    if (!target.isObject()) {
        return;
    }
    // The permanent kind ignores both numbers, so the -1 values that bindEntry passes are never
    // stored.
    if (kind == RESTRICT_TEMPORARY) {
        target.set("banDays", banDays);
        target.set("duration", duration);
    }
    target.set("isBanned", true);
}

void BanGamesModel::_unBan(std::string_view group, std::string_view kind)
{
    engine::Json target = banGames[group][kind];
    if (!target.isObject()) {
        return;
    }
    target.set("banDays", "");
    target.set("duration", "");
    target.set("isBanned", false);
}

void BanGamesModel::rollBack()
{
    for (std::string_view group : kGroups) {
        for (std::string_view kind : {RESTRICT_TEMPORARY, RESTRICT_PERMANENT}) {
            replaceMembers(banGames[group][kind], originalBanGames[group][kind]);
        }
    }
}

bool BanGamesModel::bindEntry(std::string_view group, const engine::Json& entry, int64_t serverNowMillis)
{
    if (!entry.isObject() || !entry.has("duration")) {
        return false;
    }
    const std::string duration = Format::ToString(entry["duration"]);
    if (duration == PERMANENT_BAN) {
        _unBan(group, RESTRICT_TEMPORARY);
        _ban(group, RESTRICT_PERMANENT, -1, -1);
        return true;
    }
    const std::optional<int64_t> length = durationMillis(duration);
    // The checks come before the first write, so a refused temporary entry leaves both kinds
    // untouched.
    if (!length || !entry.has("dateTime")) {
        return false;
    }
    // The start is an instant: a text with a zone designator or an offset is taken at that
    // offset, a text without one as UTC, whatever the device's own time zone is.
    const std::optional<int64_t> start = PlayRestrictionCheck::parseBeginning(Format::ToString(entry["dateTime"]));
    if (!start) {
        return false;
    }
    _unBan(group, RESTRICT_PERMANENT);
    const int64_t end = ClampedMath::plus(*start, *length);
    int64_t remaining = 0;
    // When the difference does not fit, a positive end counts as endlessly far off and any other
    // as long past.
    if (__builtin_sub_overflow(end, serverNowMillis, &remaining)) {
        remaining = end > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    }
    if (remaining < 0) {
        _unBan(group, RESTRICT_TEMPORARY);
        return true;
    }
    // The seconds of the span left are not counted; its milliseconds are.
    const int64_t seconds = (remaining / 1000) % 60;
    // With 86,430,000 ms left, the 30 seconds are dropped and 1 day remains; with 86,400,500 ms
    // the 500 ms stay and round up to 2 days.
    const int64_t counted = remaining - seconds * 1000;
    // A 7-day exclusion that began a day and a half ago is stored as 7 days long with 6 to run.
    _ban(group, RESTRICT_TEMPORARY, daysRoundedUp(*length), daysRoundedUp(counted));
    return true;
}

engine::Json BanGamesModel::_migratePlayRestriction(const engine::Json& restrictionPayload, int64_t serverNowMillis)
{
    const engine::Json games = restrictionPayload["games"];
    if (!games.isObject()) {
        // An answer that does not speak of the exclusions leaves them as the last one did.
        return playRestrictionData;
    }
    playRestrictionData.set("games", games.clone());
    const engine::Json copy = playRestrictionData["games"];
    for (std::string_view group : kGroups) {
        if (!copy.has(group)) {
            _unBan(group, RESTRICT_TEMPORARY);
            _unBan(group, RESTRICT_PERMANENT);
        } else if (!bindEntry(group, copy[group], serverNowMillis)) {
            engine::log::warn(std::string(kLog) + "unreadable exclusion of " + std::string(group) + " kept as it was");
        }
    }
    // Groups without a row are only logged; their entries still stay in the copy.
    for (const auto& [group, entry] : copy.members()) {
        if (!banGames.has(group)) {
            engine::log::debug(std::string(kLog) + "no row for the group " + group);
        }
    }
    // Taken after the last group is bound, so rollBack returns to the state this answer produced.
    originalBanGames = banGames.clone();
    return playRestrictionData;
}
