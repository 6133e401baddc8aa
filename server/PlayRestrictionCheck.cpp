// The play-restriction check.
#include "server/PlayRestrictionCheck.h"

#include "core/CivilTime.h"
#include "core/ClampedMath.h"
#include "core/DateFormat.h"
#include "core/Format.h"
#include "core/Global.h"
#include "core/PacketFields.h"
#include "lobby/RestrictionCopy.h"
#include "platform/log/Log.h"
#include "popups/CommonUiPopup.h"
#include "server/RestConfiguration.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <memory>
#include <utility>

namespace {

// Builds the restrictions document, whose "games" object holds a "temporary" and a "permanent" map
// of flags by game group. The run method starts from the stored document or an empty one, checks
// the notice, clears the flags of a "disabled" list and, for an "enabled" list, asks
// RestConfiguration for details. The answer goes to evaluate, which works out when each period
// ends and compares that with the server time. Flags are written through values read out of the
// working document, so the code relies on such a value referring to the same data as its parent.
constexpr std::string_view kLog = "restrictions: ";

// Elements are compared as text, exactly and with case, so "casino" does not match "Casino".
bool holdsName(const engine::Json& list, std::string_view name)
{
    for (const engine::Json& element : list.items()) {
        if (Format::ToString(element) == name) {
            return true;
        }
    }
    return false;
}

// This only decides whether a list is acted on. Once one of the three names is in it, the
// "disabled" branch clears every listed element, whatever its name.
bool namesGameGroup(const engine::Json& list)
{
    return holdsName(list, "Casino") || holdsName(list, "Poker") || holdsName(list, "Sports");
}

// The evaluation may find a stored document without one of the two maps; it adds the map so
// that the flag it sets is kept.
engine::Json mapOf(engine::Json& working, const char* key)
{
    // A "games" value of another kind, such as a list or null, is replaced as well; otherwise the
    // later set would have no object to write to.
    if (!working["games"].isObject()) {
        working.set("games", engine::Json::object());
    }
    engine::Json games = working["games"];
    if (!games[key].isObject()) {
        games.set(key, engine::Json::object());
    }
    return games[key];
}

int64_t readWhole(const engine::Json& record, const char* key)
{
    return PacketFields::longOr(record[key], 0);
}

// The days, hours and minutes of a period as milliseconds. A period too long to count is held at
// the 64-bit limit, so it ends after every date rather than wrapping into the past.
int64_t periodMillis(const engine::Json& period)
{
    constexpr int64_t kLongest = std::numeric_limits<int64_t>::max();
    // One day, two hours and 30 minutes give 86,400,000 + 7,200,000 + 1,800,000 = 95,400,000. A
    // part the period lacks counts as 0.
    const std::pair<const char*, int64_t> parts[] = {{"D", 86'400'000}, {"H", 3'600'000}, {"M", 60'000}};
    int64_t total = 0;
    for (const auto& [key, millis] : parts) {
        int64_t part = 0;
        if (__builtin_mul_overflow(readWhole(period, key), millis, &part) || __builtin_add_overflow(total, part, &total)) {
            return kLongest;
        }
    }
    return total;
}

// Empty text is refused and signs do not pass, so std::stoi in parseBeginning gets plain digits
// and cannot throw.
bool isDigits(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

// The date and time are first read as if they were UTC, then the zone offset is taken off.
// "2024-05-01T12:00:00.250+02:00" is read as 12:00:00, loses its fraction and 120 minutes, and
// gives 10:00:00 UTC.
std::optional<int64_t> PlayRestrictionCheck::parseBeginning(std::string_view text)
{
    if (text.size() < 19) {
        return std::nullopt;
    }
    std::optional<CivilTime> fields = CivilTime::parseServerTime(std::string(text.substr(0, 19)) + "Z");
    if (!fields) {
        return std::nullopt;
    }
    std::string_view rest = text.substr(19);
    if (!rest.empty() && rest.front() == '.') {
        // Counting starts at 1 to include the dot itself, so what remains is just the zone
        // designator.
        std::size_t digits = 1;
        while (digits < rest.size() && std::isdigit(static_cast<unsigned char>(rest[digits])) != 0) {
            ++digits;
        }
        rest.remove_prefix(digits);
    }
    int64_t offsetMinutes = 0;
    if (rest == "Z" || rest.empty()) {
        offsetMinutes = 0;
    } else if (rest.size() == 6 && (rest[0] == '+' || rest[0] == '-') && rest[3] == ':' && isDigits(rest.substr(1, 2))
        && isDigits(rest.substr(4, 2))) {
        // "-05:30" gives 5 * 60 + 30 = 330, then -330; subtracting that below moves the instant
        // 330 minutes later.
        offsetMinutes = std::stoi(std::string(rest.substr(1, 2))) * 60 + std::stoi(std::string(rest.substr(4, 2)));
        if (rest[0] == '-') {
            offsetMinutes = -offsetMinutes;
        }
    } else {
        return std::nullopt;
    }
    const int64_t millis = (fields->ticks() - CivilTime::kUnixEpochTicks) / CivilTime::kTicksPerMillisecond;
    return millis - offsetMinutes * 60000;
}

// Flags are only ever set to true here; clearing them is left to the "disabled" branch of run. An
// entry that cannot be used is skipped without stopping the others.
bool PlayRestrictionCheck::evaluate(engine::Json& working, const engine::Json& answer, int64_t serverNowMillis)
{
    const engine::Json games = answer["games"];
    if (!answer.has("games")) {
        return false;
    }
    for (const auto& [group, entry] : games.members()) {
        if (!entry.has("duration")) {
            continue;
        }
        const std::string duration = Format::ToString(entry["duration"]);
        if (duration == "Inf") {
            // An endless restriction needs no beginning, so "dateTime" is not looked at.
            mapOf(working, "permanent").set(group, true);
            continue;
        }
        const engine::Json period = DateFormat::getPTValue(duration);
        if (!entry.has("dateTime")) {
            continue;
        }
        const std::optional<int64_t> beginning = parseBeginning(Format::ToString(entry["dateTime"]));
        if (!beginning) {
            engine::log::warn(std::string(kLog) + "unreadable beginning of the " + group + " restriction");
            continue;
        }
        const int64_t end = ClampedMath::plus(*beginning, periodMillis(period));
        int64_t left = 0;
        if (__builtin_sub_overflow(end, serverNowMillis, &left)) {
            left = end > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
        }
        // Clamping keeps the sign, so the test below is unaffected: 30 days left are 2,592,000,000
        // ms, held at 2,147,483,647 and still at least 1. A period ending exactly now leaves 0 and
        // sets no flag.
        const int64_t remaining = std::clamp<int64_t>(left, std::numeric_limits<int32_t>::min(),
            std::numeric_limits<int32_t>::max());
        if (remaining >= 1) {
            mapOf(working, "temporary").set(group, true);
        }
    }
    return true;
}

engine::Promise<engine::Json> PlayRestrictionCheck::run(const engine::Json& payload, Options options)
{
    engine::Promise<engine::Json> promise;
    Global* state = Global::global;
    const bool hasStored = state != nullptr && !state->playerRestrictions.isEmpty() && !state->playerRestrictions.isNull();
    engine::Json working = hasStored ? state->playerRestrictions : RestrictionCopy::empty();
    if (payload.isEmpty() || payload.isNull()) {
        return promise;
    }
    if (!payload.isObject()) {
        engine::log::warn(std::string(kLog) + "a notice that is not an object was ignored");
        return promise;
    }
    // Both lists are checked before any flag changes, so a malformed notice leaves the stored
    // document untouched.
    for (const auto& [key, list] : payload.members()) {
        if ((key == "disabled" || key == "enabled") && !list.isArray()) {
            engine::log::warn(std::string(kLog) + "the notice's \"" + key + "\" is not a list; ignored");
            return promise;
        }
    }
    // Set once details are requested. It prevents a second request and keeps the end of the method
    // from resolving the promise before the answer has been applied.
    bool waiting = false;
    for (const auto& [key, list] : payload.members()) {
        if (key == "disabled" && namesGameGroup(list)) {
            for (const engine::Json& element : list.items()) {
                if (!working.has("games")) {
                    break;
                }
                const std::string group = Format::ToString(element);
                engine::Json games = working["games"];
                if (games.has("permanent")) {
                    games["permanent"].set(group, false);
                }
                if (games.has("temporary")) {
                    games["temporary"].set(group, false);
                }
            }
        } else if (key == "enabled" && namesGameGroup(list) && !waiting) {
            waiting = true;
            RestConfiguration* rest = RestConfiguration::restConfiguration;
            // Without the component a rejected promise stands in, so the failure handler below
            // still settles the result.
            engine::Promise<engine::Json> details = rest != nullptr
                ? rest->getPlayRestriction()
                : engine::Promise<engine::Json>::rejected(engine::Error("http", "503"));
            details.then([promise, working, options](const engine::Json& answer) mutable {
                // The server time is read when the answer arrives, not when it was requested.
                // Without a clock function it is 0, so a period ending after 1 January 1970 counts
                // as still running.
                if (evaluate(working, answer, options.serverNowMillis ? options.serverNowMillis() : 0)) {
                    promise.resolve(working);
                } else {
                    engine::log::warn(std::string(kLog) + "the restriction details have no \"games\"");
                }
            });
            details.catchError([promise, working, options](const engine::Error& error) {
                engine::log::warn(std::string(kLog) + "the restriction details failed (" + error.describe() + ")");
                if (options.showErrorPopup && CommonUiPopup::popup != nullptr) {
                    CommonUiPopup::popup->onErrorPopupRequest(error.message, [] {}, false);
                }
                // A failed request still resolves, with the flags as they stood after any
                // "disabled" list was applied.
                promise.resolve(working);
            });
        }
    }
    if (!waiting) {
        promise.resolve(working);
    }
    return promise;
}
