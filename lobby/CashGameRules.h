// The cash list's rules on data-set rows: which list a row belongs to, the stakes chips, the
// derived display fields, the sort key and the tests of the detail filter.
#pragma once

#include "platform/json/Json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Stateless; every rule reads one row (a JSON object of the "tables"/"cash" or "games"/"zone-cash"
// data set, amounts in cents) and the documents the caller passes. A rule that needs a number the
// row does not carry raises FormatError; the list keeps such a row (see `passesBasicFilters`).
class CashGameRules {
public:
    // The ratholing expiry of a table that keeps a leaving player's stack for seven days.
    static constexpr int64_t kSevenDaysSeconds = 604800;
    // What the list of each type shows.
    static constexpr std::string_view kHoldem = "holdem";
    static constexpr std::string_view kOmaha = "omaha";
    static constexpr std::string_view kRush = "rush";

    // The player's entries from the registered-games tracker; each an array (or empty).
    struct Registered {
        engine::Json fleetorGames;
        engine::Json cashGames;
        engine::Json waitCashGames;
    };

    // What the hold'em and Omaha lists are narrowed to.
    struct Selection {
        std::string cashType;
        std::string limitType;
        std::string gameType;
        bool isNextPhaseAccount = false;
    };

    // "displayGroup" has an element "Zone": a fast-fold pool.
    static bool isFleetor(const engine::Json& row);
    static bool isSevenDayNoRathole(const engine::Json& row);
    static bool isPlayMoney(const engine::Json& row);
    static bool isFixedLimit(const engine::Json& row);

    // The list-type test of a row.
    static bool isBasicFilter(const engine::Json& row, std::string_view cashType);
    // The stakes chips of the basic filter document for the list type; true when the document
    // names no chips for it. Play money never passes.
    static bool filterStakesType(const engine::Json& row, const engine::Json& filter, std::string_view cashType);
    // The stakes chip ("high", "medium", "low" or "micro") whose range holds a table's small blind
    // ("minStakes" at fixed limit), in cents.
    static std::string_view stakesChipOf(int64_t smallStakes);
    // Every basic test of the list (type, limit or game type, stakes chips). A row on which a test
    // cannot be evaluated passes, so no table is lost to a field the server left out.
    static bool passesBasicFilters(const engine::Json& row, const engine::Json& filter, const Selection& selection);

    // One row of the list in display order: its sort key and the data-set row.
    struct ListEntry {
        std::string key;
        engine::Json row;
    };
    // The rows that pass the basic filters, keyed and sorted for display (descending keys). Of
    // rows with one key the one that comes last stands. Each row is read in one pass over its
    // members, and nothing is written into it: the display fields are written only into the rows
    // that are bound (`enrichForDisplay`).
    static std::vector<ListEntry> sortedForDisplay(
        const std::vector<engine::Json>& rows, const engine::Json& filter, const Selection& selection);

    // Writes the derived display fields into the row (the row is shared with the list's merged
    // data, so every holder of it sees them).
    static void updateFilteredItem(engine::Json row, const Registered& registered);
    // "displayTitle": the title, "Fleetor Poker" for a fast-fold pool, marked "(Short)" for a
    // buy-in of 20 to 50 big blinds.
    static void setDisplayTitle(engine::Json row);
    // The display fields and "displayTitle", as a row is bound and pressed with them.
    static void enrichForDisplay(engine::Json row, const Registered& registered);
    // The composite key the list sorts by (descending, compared as text); also sets "displayTitle".
    static std::string getOrderKeyForCash(engine::Json row);

    // The first registration of the type ("fleetor", "cash" or "cash-wait") for the game (and, but
    // for "fleetor", the table); none when there is none.
    static std::optional<engine::Json> checkRunningGameWithType(
        const Registered& registered, std::string_view type, int32_t gameNumber, int32_t tableNumber);

    // The detail filter ("pokerCashFilter7"); an empty document passes every row. A row on which
    // a test cannot be evaluated is shown.
    static bool detailFilterAll(const engine::Json& row, const engine::Json& filterDetail);
    // Whether the detail filter can leave a row out: a title, a stakes bound, hidden full or empty
    // tables, or a section with one of its choices off.
    static bool detailFilterNarrows(const engine::Json& filterDetail);
    static bool detailFilterTitle(const engine::Json& row, const engine::Json& filterDetail);
    static bool detailFilterStakes(const engine::Json& row, const engine::Json& filterDetail);
    static bool detailHideTables(const engine::Json& row, const engine::Json& filterDetail);
    static bool detailFilterPlayersPerTable(const engine::Json& row, const engine::Json& filterDetail);
    static bool detailFilterAnte(const engine::Json& row, const engine::Json& filterDetail);
    static bool detailFilterFormat(const engine::Json& row, const engine::Json& filterDetail);

    // The small blind and the big blind of the row ("minStakes" and "maxStakes" at fixed limit).
    static int64_t smallBlindOf(const engine::Json& row);
    static int64_t bigBlindOf(const engine::Json& row);
    // "pureMaxStakes": "maxStakes" when the row has it, else "bigBlind".
    static int64_t pureMaxStakesOf(const engine::Json& row);
    // A number the row must carry: an integer member, or a text or other value that prints as
    // one; FormatError otherwise.
    static int64_t requireLong(const engine::Json& value);
};
