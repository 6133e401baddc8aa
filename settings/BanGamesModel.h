// The self-exclusion page's copy of the play-restriction document and its view model per
// product group; no view code, so it is tested on its own.
#pragma once

#include "platform/json/Json.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The copy holds only the "games" section. An answer that carries a "games" object replaces the
// copy's section whole, and every group's view model is then worked out again from it, so an
// exclusion that the back-end no longer holds is no longer shown. An entry that cannot be read
// (no "duration", an unreadable duration, a temporary one without a readable start) keeps the
// group's view model as it was.
//
// The view model: {"Casino": {"temporary": {...}, "permanent": {...}}, "Poker": ..., "Sports": ...}.
// "temporary" holds "banDays" (the exclusion's length in days), "duration" (whole days still to
// run) and "isBanned"; an open group holds "" in both numbers. "permanent" holds "isBanned". The
// group objects are never replaced, so a row may hold one across bindings.
class BanGamesModel {
public:
    static constexpr std::string_view RESTRICT_TEMPORARY = "temporary";
    static constexpr std::string_view RESTRICT_PERMANENT = "permanent";
    static constexpr std::string_view BANTYPE_CASINO = "Casino";
    static constexpr std::string_view BANTYPE_POKER = "Poker";
    static constexpr std::string_view BANTYPE_SPORTS = "Sports";
    static constexpr std::array<std::string_view, 3> kGroups = {BANTYPE_CASINO, BANTYPE_POKER, BANTYPE_SPORTS};
    // The duration of an exclusion for ever.
    static constexpr std::string_view PERMANENT_BAN = "Inf";

    engine::Json playRestrictionData;
    engine::Json banGames;
    // The view model as the last answer left it.
    engine::Json originalBanGames;

    BanGamesModel();

    // Binds a GET or PUT answer against the server's now (UTC milliseconds); returns the copy.
    engine::Json _migratePlayRestriction(const engine::Json& restrictionPayload, int64_t serverNowMillis);
    void _ban(std::string_view group, std::string_view kind, int64_t banDays, int64_t duration);
    void _unBan(std::string_view group, std::string_view kind);
    // Puts the view model back as the last answer left it (after a request that failed).
    void rollBack();

    // The request body of one exclusion: {"games": {group: {"duration": duration}}}.
    static engine::Json exclusionBody(std::string_view group, std::string_view duration);
    // "P{days}D".
    static std::string daysDuration(int64_t days);
    // Whole days, rounded up, of a span of milliseconds that is not negative.
    static int64_t daysRoundedUp(int64_t millis);
    // The span of a duration's days, hours and minutes; none when the text is no duration.
    static std::optional<int64_t> durationMillis(std::string_view duration);

private:
    // Binds one entry of the copy; false when it cannot be read.
    bool bindEntry(std::string_view group, const engine::Json& entry, int64_t serverNowMillis);
};
