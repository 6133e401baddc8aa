// Reading the live player counts of a "LiveConnectivity" answer for the home view's labels.
#pragma once

#include "platform/json/Json.h"

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

// The answer's payload "datum" is a tree of nodes, each with "livePlayers" and perhaps
// "classification" and "details" (its child nodes). Under datum the first child holds the cash
// games, whose first child holds the ring games: hold'em first, then either one combined
// Omaha-and-stud node or one node per Omaha and stud game type.
class LiveConnectivityCounts {
public:
    enum class Label {
        Holdem,
        OmahaStud,
        Omaha,
        OmahaHL,
        FiveOmaha,
        FiveOmahaHL,
        SevenStud,
        SevenStudHL,
        NoLimit,
        PotLimit,
        FixedLimit,
        Fleetor,
        Tourney,
        Sng,
    };

    using Count = std::pair<Label, int32_t>;

    // True for a "LiveConnectivity" packet whose payload has "datum" with "details".
    static bool carriesCounts(const engine::Json& packet);
    // True when the ring games have one combined Omaha-and-stud node: the second ring node's
    // "classification" is a list of two or more entries of which one names Omaha.
    static bool isCombinedForm(const engine::Json& datum);
    // The counts in the order the labels are written. A node that is missing or whose
    // "livePlayers" is not a 32-bit integer ends the list there, so the labels before it take
    // their new counts and the rest keep theirs. The tournament and sit-and-go counts are read
    // only when the tree has their branches.
    static std::vector<Count> read(const engine::Json& packet);

    // The label's member name on the home view ("holdemPlayers").
    static std::string_view nameOf(Label label);
};
