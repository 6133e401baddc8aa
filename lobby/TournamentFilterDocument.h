// The stored detail-filter documents of the scheduled and sit-and-go tournament lists and the
// entries of their buy-in drop-downs.
#pragma once

#include "platform/json/Json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Both documents hold "title", "tournamentId", "buyin", "gameType", "speed" and
// "playersPerTable"; the scheduled one adds "gameFormat" and "entryFormat", the sit-and-go one
// "type". Buy-in bounds are dollars, stored as numbers at first and as decimal texts after a
// save; in code they are whole cents.
class TournamentFilterDocument {
public:
    enum class Tab { Scheduled, SitAndGo };

    static constexpr std::string_view kScheduledKey = "pokerScheduledFilter9";
    static constexpr std::string_view kSngKey = "pokerSngFilter10";
    // The upper bound that means "no upper bound", in cents.
    static constexpr int64_t kNoUpperBound = 100000;
    static constexpr int64_t kDefaultLower = 10000;
    static constexpr int64_t kDefaultUpper = 20000;

    static std::string_view keyOf(Tab tab);
    // The document's sections with their defaults, in their order.
    static engine::Json defaults(Tab tab);
    // Replaces the tab's sections of the document with their defaults.
    static void initFilter(engine::Json& filter, Tab tab);
    // The stored text as a document: none for an empty, broken or non-object text; a section or
    // a switch that is missing or of the wrong kind takes its default, so every reader finds
    // what it reads.
    static std::optional<engine::Json> parse(std::string_view text, Tab tab);

    // A stored bound: a JSON number or a decimal text, in dollars. None when it does not read or
    // is negative or beyond a million dollars; digits past the cents are dropped.
    static std::optional<int64_t> boundCents(const engine::Json& value);
    // The decimal text a bound is saved as ("100", "5.5").
    static std::string decimalText(int64_t cents);

    // The drop-down entries for the listed buy-ins and the stored bounds: the listed values, the
    // lower bound unless it is 0, the upper bound, and one "no upper bound" entry, without
    // repeats and ascending; the values at and above 1000 dollars are folded into that entry.
    struct BuyInEntries {
        std::vector<int64_t> values;
        std::vector<std::string> labels;
        // The entries of the stored bounds, when they are among them.
        std::optional<int> lowerIndex;
        std::optional<int> upperIndex;
    };
    // No entries at all when nothing is listed.
    static BuyInEntries buyInEntries(std::vector<int64_t> listed, int64_t lower, int64_t upper);
    // "$1000+" for the no-upper-bound entry, else "$" and the dollars with two decimals when
    // there are cents ("$5.50", "$11").
    static std::string labelOf(int64_t cents);
    // An entry's label read back ("$", "+" and "," dropped), in cents.
    static std::optional<int64_t> valueOfLabel(std::string_view label);
};
