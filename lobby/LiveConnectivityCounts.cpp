// Reading the live player counts.
#include "lobby/LiveConnectivityCounts.h"

#include "core/Format.h"
#include "core/FormatError.h"

#include <array>
#include <optional>
#include <string>

namespace {

using engine::Json;
using Label = LiveConnectivityCounts::Label;

// The child node at an index, or none when the node has no such child.
std::optional<Json> childOf(const Json& node, size_t index)
{
    // Every step down the tree goes through here, so a missing list, an index past its end and a
    // child that is not an object all end as "none".
    const Json details = node["details"];
    if (!details.isArray() || index >= details.size()) {
        return std::nullopt;
    }
    const Json child = details[index];
    if (!child.isObject()) {
        return std::nullopt;
    }
    return child;
}

// Turns an absent node, an absent field and a value that does not convert into the same empty
// result, so a conversion error never leaves the reader.
std::optional<int32_t> playersOf(const std::optional<Json>& node)
{
    if (!node || !node->has("livePlayers")) {
        return std::nullopt;
    }
    try {
        return Format::ToInt((*node)["livePlayers"]);
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

// Collects counts until the first node that cannot be read.
class Collector {
public:
    // The first empty count closes the collector for good. If Fleetor cannot be read, Tourney and
    // Sng are dropped as well, while the counts collected before it are kept; the order of the
    // calls in read() therefore decides what survives.
    bool add(Label label, std::optional<int32_t> count)
    {
        if (m_stopped || !count) {
            m_stopped = true;
            return false;
        }
        m_counts.emplace_back(label, *count);
        return true;
    }
    bool stopped() const { return m_stopped; }
    std::vector<LiveConnectivityCounts::Count> take() { return std::move(m_counts); }

private:
    std::vector<LiveConnectivityCounts::Count> m_counts;
    bool m_stopped = false;
};

} // namespace

bool LiveConnectivityCounts::carriesCounts(const Json& packet)
{
    // Both the packet type and a "details" entry are required, so other packets and a reply
    // without data read as no counts.
    return Format::ToString(packet["header"]["type"]) == "LiveConnectivity" && packet["payload"]["datum"].has("details");
}

// Tells the two packet layouts apart by the second ring node, details[0], details[0], details[1].
// It is the combined form when that node's classification lists at least two entries and one of
// them contains "Omaha".
bool LiveConnectivityCounts::isCombinedForm(const Json& datum)
{
    const std::optional<Json> cash = childOf(datum, 0);
    const std::optional<Json> ring = cash ? childOf(*cash, 0) : std::nullopt;
    const std::optional<Json> second = ring ? childOf(*ring, 1) : std::nullopt;
    if (!second) {
        return false;
    }
    const Json classification = (*second)["classification"];
    if (!classification.isArray() || classification.size() < 2) {
        return false;
    }
    for (size_t index = 0; index < classification.size(); ++index) {
        if (Format::ToString(classification[index]).find("Omaha") != std::string::npos) {
            return true;
        }
    }
    return false;
}

std::vector<LiveConnectivityCounts::Count> LiveConnectivityCounts::read(const Json& packet)
{
    if (!carriesCounts(packet)) {
        return {};
    }
    const Json datum = packet["payload"]["datum"];
    const std::optional<Json> cash = childOf(datum, 0);
    const std::optional<Json> ring = cash ? childOf(*cash, 0) : std::nullopt;
    Collector counts;
    // Children of the ring node by position: 0 is hold'em, and what 1 and up mean depends on the
    // form tested below.
    const auto ringNode = [&ring](size_t index) { return ring ? childOf(*ring, index) : std::nullopt; };

    counts.add(Label::Holdem, playersOf(ringNode(0)));
    if (isCombinedForm(datum)) {
        // In the combined form one node already holds the total, and the six separate rows get no
        // count.
        counts.add(Label::OmahaStud, playersOf(ringNode(1)));
    } else {
        // The tile counts the four Omaha types; the stud games have rows of their own only.
        std::optional<int32_t> sum = 0;
        for (size_t index = 1; index <= 4; ++index) {
            const std::optional<int32_t> part = playersOf(ringNode(index));
            int32_t total = 0;
            // A missing part or a sum beyond int32_t clears the total, which then stops the
            // collector instead of showing a wrong number. Parts of 10, 20, 5 and 3 give 38.
            if (!part || __builtin_add_overflow(*sum, *part, &total)) {
                sum.reset();
                break;
            }
            sum = total;
        }
        counts.add(Label::OmahaStud, sum);
        constexpr std::array<Label, 6> kRows
            = {Label::Omaha, Label::OmahaHL, Label::FiveOmaha, Label::FiveOmahaHL, Label::SevenStud, Label::SevenStudHL};
        for (size_t index = 0; index < kRows.size(); ++index) {
            // Rows start at ring index 1, after hold'em: Omaha is 1 and SevenStudHL is 6. Nodes 1
            // to 4 are thus read twice, once for the sum and once for their own rows.
            counts.add(kRows[index], playersOf(ringNode(index + 1)));
        }
    }
    const std::optional<Json> holdem = ringNode(0);
    constexpr std::array<Label, 3> kLimits = {Label::NoLimit, Label::PotLimit, Label::FixedLimit};
    for (size_t index = 0; index < kLimits.size(); ++index) {
        // The limit counts are children of the hold'em node, in the order of kLimits.
        counts.add(kLimits[index], playersOf(holdem ? childOf(*holdem, index) : std::nullopt));
    }
    counts.add(Label::Fleetor, playersOf(cash ? childOf(*cash, 1) : std::nullopt));
    // A branch that is absent or has no "details" is passed over without closing the collector, so
    // Sng can still be read. A branch whose first child is unreadable does close it.
    if (const std::optional<Json> tournaments = childOf(datum, 1); tournaments && tournaments->has("details")) {
        counts.add(Label::Tourney, playersOf(childOf(*tournaments, 0)));
    }
    if (const std::optional<Json> sitAndGo = childOf(datum, 2); sitAndGo && sitAndGo->has("details")) {
        counts.add(Label::Sng, playersOf(childOf(*sitAndGo, 0)));
    }
    return counts.take();
}

// The names match the label fields of IntroViewController, including the spelling
// "toruneyPlayers". A value outside the enum gives an empty name.
std::string_view LiveConnectivityCounts::nameOf(Label label)
{
    switch (label) {
    case Label::Holdem:
        return "holdemPlayers";
    case Label::OmahaStud:
        return "omahaStudPlayers";
    case Label::Omaha:
        return "omahaPlayers";
    case Label::OmahaHL:
        return "omahaHLPlayers";
    case Label::FiveOmaha:
        return "fiveOmahaPlayers";
    case Label::FiveOmahaHL:
        return "fiveOmahaHLPlayers";
    case Label::SevenStud:
        return "sevenStudPlayers";
    case Label::SevenStudHL:
        return "sevenStudHLPlayers";
    case Label::NoLimit:
        return "noLimitPlayers";
    case Label::PotLimit:
        return "potLimitPlayers";
    case Label::FixedLimit:
        return "fixedLimitPlayers";
    case Label::Fleetor:
        return "fleetorPlayers";
    case Label::Tourney:
        return "toruneyPlayers";
    case Label::Sng:
        return "sngPlayers";
    }
    return {};
}
