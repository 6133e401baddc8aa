// The stored tournament detail-filter documents.
#include "lobby/TournamentFilterDocument.h"

#include "core/InvariantNumber.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

using engine::Json;
using Tab = TournamentFilterDocument::Tab;

// Builds, repairs and reads the stored filter documents and prepares the buy-in drop-down entries.
// parse checks a stored text against defaults(tab), which therefore serves both as the starting
// document and as the pattern for what is valid. Amounts arrive as dollars in numbers, texts or
// labels, and all go through boundCents or centsOfText into whole cents, with nothing above this
// limit accepted. buyInEntries then merges the listed amounts with the stored bounds, and
// valueOfLabel turns a chosen label back into cents.
constexpr int64_t kMaxBoundCents = 100000000;

Json switches(std::initializer_list<std::pair<const char*, bool>> entries)
{
    Json section = Json::object();
    for (const auto& [key, on] : entries) {
        section.set(key, on);
    }
    return section;
}

// Exact dollars text to cents: digits, an optional point and decimals (past the cents dropped).
std::optional<int64_t> centsOfText(std::string_view text)
{
    text = InvariantNumber::trim(text);
    if (text.empty()) {
        return std::nullopt;
    }
    int64_t cents = 0;
    // -1 means no point has been seen; from 0 up it counts the decimals taken.
    int decimals = -1;
    bool anyDigit = false;
    for (char c : text) {
        if (c == '.') {
            if (decimals >= 0) {
                return std::nullopt;
            }
            decimals = 0;
            continue;
        }
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        anyDigit = true;
        // Further decimals must still be digits but are not added, so "5.559" gives 555.
        if (decimals >= 2) {
            continue;
        }
        cents = cents * 10 + (c - '0');
        if (decimals >= 0) {
            ++decimals;
        }
        // A loose limit that stops long inputs before the next multiplication could overflow. The
        // exact limit is tested after scaling.
        if (cents > kMaxBoundCents * 100) {
            return std::nullopt;
        }
    }
    // A lone "." gets through the loop and is refused here.
    if (!anyDigit) {
        return std::nullopt;
    }
    // Scales to cents by the decimals still lacking: "5.5" is 55 with one decimal and becomes 550,
    // while "100" has none and becomes 10000.
    for (int shift = std::max(decimals, 0); shift < 2; ++shift) {
        cents *= 10;
    }
    if (cents > kMaxBoundCents) {
        return std::nullopt;
    }
    return cents;
}

} // namespace

std::string_view TournamentFilterDocument::keyOf(Tab tab)
{
    return tab == Tab::Scheduled ? kScheduledKey : kSngKey;
}

Json TournamentFilterDocument::defaults(Tab tab)
{
    Json document = Json::object();
    document.set("title", "");
    document.set("tournamentId", "");
    if (tab == Tab::Scheduled) {
        document.set("gameFormat",
            switches({{"Regular", true}, {"PKO", true}, {"MysteryBounty", true}, {"BountyKnockout", true}}));
        document.set("entryFormat", switches({{"ReEntry", true}, {"FreezeOut", true}, {"ReBuy", true}}));
    } else {
        // "Private" is the one switch here that starts off.
        document.set("type", switches({{"Regular", true}, {"Satellites", true}, {"On Demand", true}, {"Private", false}}));
    }
    Json buyIn = Json::object();
    buyIn.set("Min", false);
    // Dollars, unlike kDefaultLower and kDefaultUpper, which hold the same 100 and 200 as cents;
    // the two pairs need to stay equal.
    buyIn.set("MinValue", 100);
    buyIn.set("Max", false);
    buyIn.set("MaxValue", 200);
    document.set("buyin", buyIn);
    document.set("gameType", switches({{"Holdem", true}, {"Omaha", true}, {"OmahaH/L", true}, {"Other", true}}));
    document.set("speed", switches({{"Normal", true}, {"Turbo", true}, {"Hyper", true}}));
    document.set("playersPerTable", switches({{"4Max", true}, {"6Max", true}, {"8Max", true}, {"9Max", true}}));
    return document;
}

void TournamentFilterDocument::initFilter(Json& filter, Tab tab)
{
    const Json fresh = defaults(tab);
    // Only keys that have a default are overwritten; others already in the document stay.
    for (const auto& [key, value] : fresh.members()) {
        filter.set(key, value);
    }
}

std::optional<Json> TournamentFilterDocument::parse(std::string_view text, Tab tab)
{
    if (text.empty()) {
        return std::nullopt;
    }
    std::optional<Json> parsed = Json::parseStrict(text);
    if (!parsed || !parsed->isObject()) {
        return std::nullopt;
    }
    Json document = *parsed;
    const Json fallbacks = defaults(tab);
    for (const auto& [key, fallback] : fallbacks.members()) {
        Json stored = document[key];
        // The text defaults are the title and the tournament id. Every other default is a section
        // object.
        if (fallback.isString()) {
            if (!stored.isString()) {
                document.set(key, fallback);
            }
            continue;
        }
        if (!stored.isObject()) {
            document.set(key, fallback);
            continue;
        }
        for (const auto& [member, value] : fallback.members()) {
            const Json own = stored[member];
            // A switch has to be a real boolean. The remaining members are the buy-in bounds,
            // which may be a number or a text, so 5 and "5.5" both fit while "abc" does not.
            const bool fits = value.isBool() ? own.isBool() : boundCents(own).has_value();
            if (!fits) {
                stored.set(member, value);
            }
        }
    }
    return document;
}

std::optional<int64_t> TournamentFilterDocument::boundCents(const Json& value)
{
    if (value.isInt()) {
        const int64_t dollars = value.asInt(-1);
        // The range is tested in dollars, before the multiplication, so the product can't
        // overflow. The -1 fallback is refused here too.
        if (dollars < 0 || dollars > kMaxBoundCents / 100) {
            return std::nullopt;
        }
        return dollars * 100;
    }
    if (value.isDouble()) {
        const double dollars = value.asDouble(-1);
        if (!std::isfinite(dollars) || dollars < 0 || dollars > static_cast<double>(kMaxBoundCents / 100)) {
            return std::nullopt;
        }
        // Goes through the shortest text because multiplying a double can land just under the
        // cent: 1.15 * 100 gives 114.99999999999999, which would cut to 114.
        return centsOfText(InvariantNumber::shortest(dollars));
    }
    if (value.isString()) {
        return centsOfText(value.asString());
    }
    return std::nullopt;
}

std::string TournamentFilterDocument::decimalText(int64_t cents)
{
    return InvariantNumber::centsAsDollarsShortest(cents);
}

TournamentFilterDocument::BuyInEntries TournamentFilterDocument::buyInEntries(
    std::vector<int64_t> listed, int64_t lower, int64_t upper)
{
    BuyInEntries entries;
    if (listed.empty()) {
        return entries;
    }
    const auto holds = [&listed](int64_t value) { return std::find(listed.begin(), listed.end(), value) != listed.end(); };
    // A lower bound of 0 gets no entry of its own, so unless 0 is listed lowerIndex stays empty.
    if (lower != 0 && !holds(lower)) {
        listed.push_back(lower);
    }
    // The upper bound joins only beside a lower bound of its own.
    if (!holds(upper) && lower != 0 && lower != upper) {
        listed.push_back(upper);
    }
    // Every amount from the no-upper-bound entry up is that one entry.
    std::erase_if(listed, [](int64_t value) { return value >= kNoUpperBound; });
    listed.push_back(kNoUpperBound);
    std::sort(listed.begin(), listed.end());
    // unique removes only neighbouring repeats, so the sort has to come first.
    listed.erase(std::unique(listed.begin(), listed.end()), listed.end());
    for (size_t index = 0; index < listed.size(); ++index) {
        const int64_t value = listed[index];
        entries.values.push_back(value);
        entries.labels.push_back(labelOf(value));
        const int position = static_cast<int>(index);
        // With 1100, 5000 and 250000 listed and bounds 10000 and 20000, the values become 1100,
        // 5000, 10000, 20000, 100000, and the indexes are 2 and 3. A bound of 250000 would point
        // at the last entry.
        if (value == lower || (lower >= kNoUpperBound && value == kNoUpperBound)) {
            entries.lowerIndex = position;
        }
        if (value == upper || (upper >= kNoUpperBound && value == kNoUpperBound)) {
            entries.upperIndex = position;
        }
    }
    return entries;
}

std::string TournamentFilterDocument::labelOf(int64_t cents)
{
    if (cents >= kNoUpperBound) {
        return "$1000+";
    }
    return "$" + InvariantNumber::centsAsDollars(cents, InvariantNumber::Cents::WhenNeeded, InvariantNumber::Grouping::None);
}

std::optional<int64_t> TournamentFilterDocument::valueOfLabel(std::string_view label)
{
    // "$1000+" is reduced to "1000" and reads as 100000, which is kNoUpperBound again, so that
    // label survives the round trip.
    std::string plain;
    for (char c : label) {
        if (c != '$' && c != '+' && c != ',') {
            plain += c;
        }
    }
    return centsOfText(plain);
}
