// The cash list's rules on data-set rows.
#include "lobby/CashGameRules.h"

#include "core/ClampedMath.h"
#include "core/Common.h"
#include "core/Format.h"
#include "core/FormatError.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <limits>

namespace {

using engine::Json;

constexpr std::string_view kFixedLimit = "Fixed Limit";
constexpr std::string_view kAllinOrFold = "All-in or Fold Limit";

bool isOn(const Json& document, std::string_view key)
{
    // A real boolean is taken as it is. Anything else goes through Format::ToBool, whose
    // FormatError is left to the callers, since each of them decides what an unreadable document
    // means.
    const Json value = document[key];
    return value.isBool() ? value.asBool() : Format::ToBool(value);
}

// A member is "on" in a filter document only when it is there and true; a document written by an
// older client may lack a member.
bool isOnOrOff(const Json& document, std::string_view key)
{
    // The presence test must come first: a missing member is then off and is never handed to the
    // conversion.
    return document.has(key) && isOn(document, key);
}

std::string textOf(const Json& value)
{
    return value.isString() ? value.asString() : Format::ToString(value);
}

bool holds(const Json& list, std::string_view word)
{
    return Format::indexOf(list, word) >= 0;
}

// The buy-in range of a row in big blinds.
struct BuyInRange {
    int64_t min = 0;
    int64_t max = 0;
    int64_t bigBlind = 0;

    bool within(int64_t lowBlinds, int64_t highBlinds) const
    {
        // Both ends of the buy-in must fit. With a big blind of 100, within(20, 50) accepts 2000
        // to 5000 but refuses 2000 to 10000, because the maximum lies above 5000. The products go
        // through ClampedMath because the blind comes from row data and may be of any size.
        return min >= ClampedMath::times(bigBlind, lowBlinds) && max <= ClampedMath::times(bigBlind, highBlinds);
    }
};

BuyInRange buyInRangeOf(const Json& row, int64_t bigBlind)
{
    const Json methods = row["buyInMethods"];
    // Uses requireLong, not optionalLong, so a FormatError from an unreadable bound leaves this
    // function; detailFilterAll turns it into keeping the row.
    return {CashGameRules::requireLong(methods["min"]), CashGameRules::requireLong(methods["max"]), bigBlind};
}

// A number of the row, or none when it is missing or no integer.
std::optional<int64_t> optionalLong(const Json& value)
{
    if (value.isInt()) {
        return value.asInt();
    }
    // Missing and null are answered before the conversion, so callers can rely on none for them
    // whatever Format::ToLong makes of such values.
    if (value.isEmpty() || value.isNull()) {
        return std::nullopt;
    }
    try {
        return Format::ToLong(value);
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

// The title's short mark: a buy-in of 20 to 50 big blinds; a row without a readable range is not
// marked.
bool isShortForTitle(const Json& row)
{
    const Json methods = row["buyInMethods"];
    const std::optional<int64_t> min = optionalLong(methods["min"]);
    const std::optional<int64_t> max = optionalLong(methods["max"]);
    const std::optional<int64_t> bigBlind
        = optionalLong(textOf(row["betLimitType"]) == kFixedLimit ? row["maxStakes"] : row["bigBlind"]);
    // For a big blind of 100 the mark covers buy-ins from 2000 to 5000. This is wider than the 20
    // to 40 big blinds detailFilterFormat calls short, so a table can carry the mark without
    // matching that format.
    return min && max && bigBlind && BuyInRange{*min, *max, *bigBlind}.within(20, 50);
}

// The members of a data-set row the rebuild reads, found in one pass over the row. Each points
// into the row, which must not change while the view is in use; a member the row lacks is the
// empty handle, as a lookup gives it.
class RowFields {
public:
    // Only collects pointers. The limit text and the two flags stay empty and false until settle()
    // has run, so no test may use the object before that.
    explicit RowFields(const Json& row)
    {
        for (const auto& [key, value] : row.members()) {
            take(key, value);
        }
        // Every value is its own node, most often far from the row's: touching them all at once,
        // with nothing depending on the answers, lets their loads run side by side.
        int touched = 0;
        for (const Json* value : m_values) {
            touched += value != nullptr && value->isInt() ? 1 : 0;
        }
        // Kept, so the touches are not left out as unused.
        m_integerValues = touched;
    }

    // Reads the values the tests share; called before any test of the row.
    void settle()
    {
        // Kept apart from the constructor so that sortedForDisplay can first collect the members
        // of a whole block and only then start reading their text.
        m_limit = textOf(betLimitType());
        m_isFleetor = holds(displayGroup(), "Zone");
        m_isSevenDayNoRathole = optionalLong(ratholingExpiryTime()) == CashGameRules::kSevenDaysSeconds;
    }

    const Json& displayGroup() const { return at(Field::DisplayGroup); }
    const Json& ratholingExpiryTime() const { return at(Field::RatholingExpiryTime); }
    const Json& gameType() const { return at(Field::GameType); }
    const Json& betLimitType() const { return at(Field::BetLimitType); }
    const Json& buyInToPayout() const { return at(Field::BuyInToPayout); }
    const Json& minStakes() const { return at(Field::MinStakes); }
    const Json& smallBlind() const { return at(Field::SmallBlind); }
    const Json& sitters() const { return at(Field::Sitters); }
    const Json& seats() const { return at(Field::Seats); }
    const Json& gameNumber() const { return at(Field::GameNumber); }
    const Json& tableNumber() const { return at(Field::TableNumber); }
    bool hasMinStakes() const { return has(Field::MinStakes); }
    bool hasSitters() const { return has(Field::Sitters); }
    bool hasTableNumber() const { return has(Field::TableNumber); }

    // "betLimitType" as text.
    const std::string& limit() const { return m_limit; }
    bool isFleetor() const { return m_isFleetor; }
    bool isSevenDayNoRathole() const { return m_isSevenDayNoRathole; }
    bool isFixedLimit() const { return m_limit == kFixedLimit; }

private:
    // The enumerators index m_values, and Count must stay last because it sizes that array. A new
    // member also needs its name in fieldOf, or it will read as missing.
    enum class Field {
        DisplayGroup,
        RatholingExpiryTime,
        GameType,
        BetLimitType,
        BuyInToPayout,
        MinStakes,
        SmallBlind,
        Sitters,
        Seats,
        GameNumber,
        TableNumber,
        Count
    };

    static const Json& missing()
    {
        // Static, so that at() can return a reference that outlives the call; all rows share this
        // one empty value.
        static const Json kMissing;
        return kMissing;
    }

    const Json& at(Field field) const
    {
        const Json* value = m_values[static_cast<std::size_t>(field)];
        return value != nullptr ? *value : missing();
    }

    // Asks whether the name occurs in the row, not whether its value is usable: a member that is
    // there but null still counts as present.
    bool has(Field field) const { return m_values[static_cast<std::size_t>(field)] != nullptr; }

    // The first member of a name counts, as for a lookup.
    void take(std::string_view key, const Json& value)
    {
        const std::optional<Field> field = fieldOf(key);
        if (field && m_values[static_cast<std::size_t>(*field)] == nullptr) {
            m_values[static_cast<std::size_t>(*field)] = &value;
        }
    }

    static std::optional<Field> fieldOf(std::string_view key)
    {
        // Sorting by length first leaves at most two comparisons for each name. A name must stand
        // under its exact length, as "ratholingExpiryTime" does under 19; under another case it
        // would never match.
        switch (key.size()) {
        case 5:
            return key == "seats" ? std::optional(Field::Seats) : std::nullopt;
        case 7:
            return key == "sitters" ? std::optional(Field::Sitters) : std::nullopt;
        case 8:
            return key == "gameType" ? std::optional(Field::GameType) : std::nullopt;
        case 9:
            return key == "minStakes" ? std::optional(Field::MinStakes) : std::nullopt;
        case 10:
            if (key == "smallBlind") {
                return Field::SmallBlind;
            }
            return key == "gameNumber" ? std::optional(Field::GameNumber) : std::nullopt;
        case 11:
            return key == "tableNumber" ? std::optional(Field::TableNumber) : std::nullopt;
        case 12:
            if (key == "displayGroup") {
                return Field::DisplayGroup;
            }
            return key == "betLimitType" ? std::optional(Field::BetLimitType) : std::nullopt;
        case 13:
            return key == "buyInToPayout" ? std::optional(Field::BuyInToPayout) : std::nullopt;
        case 19:
            return key == "ratholingExpiryTime" ? std::optional(Field::RatholingExpiryTime) : std::nullopt;
        default:
            return std::nullopt;
        }
    }

    // Pointers into the row, not owned here; null marks a member the row lacks.
    std::array<const Json*, static_cast<std::size_t>(Field::Count)> m_values{};
    std::string m_limit;
    int m_integerValues = 0;
    bool m_isFleetor = false;
    bool m_isSevenDayNoRathole = false;
};

// The stakes chips of the basic filter document for one list type, read once per rebuild. A chip
// whose value is no boolean cannot be evaluated; consulting it raises FormatError, as reading it
// from the document does.
class StakesChips {
public:
    StakesChips(const Json& filter, std::string_view cashType)
    {
        const Json types = filter["stakesTypeV2"];
        // A type the document does not name is kept apart from a type whose chips are all off: the
        // first passes every row, the second passes none.
        m_named = filter.has("stakesTypeV2") && types.has(cashType);
        if (!m_named) {
            return;
        }
        const Json chips = types[cashType];
        for (std::size_t index = 0; index < kNames.size(); ++index) {
            try {
                // A chip that cannot be read is stored as none instead of failing here, so it
                // raises only if a row's test gets as far as that chip.
                m_on[index] = isOnOrOff(chips, kNames[index]);
            } catch (const FormatError&) {
                m_on[index] = std::nullopt;
            }
        }
    }

    // The document names no chips for the list type.
    bool passesEverything() const { return !m_named; }

    bool passes(int64_t stakes) const
    {
        // Stakes are in cents, and the bands meet without a gap: 24 is micro, 25 low, 99 low, 100
        // medium, 499 medium, 500 high. Each chip is consulted before its band is compared, from
        // high down to micro, until one passes. An unreadable "high" therefore raises for a row at
        // 50 too, whereas a row at 600 passes on a lit "high" without the others being looked at.
        return (on(0) && stakes >= 500) || (on(1) && stakes >= 100 && stakes <= 499) || (on(2) && stakes >= 25 && stakes <= 99)
            || (on(3) && stakes <= 24);
    }

private:
    // The order is tied to the indexes used in passes(), so the two must change together.
    static constexpr std::array<std::string_view, 4> kNames = {"high", "medium", "low", "micro"};

    bool on(std::size_t index) const
    {
        if (!m_on[index]) {
            throw FormatError(std::string("the stakes chip \"") + std::string(kNames[index]) + "\" is no boolean");
        }
        return *m_on[index];
    }

    bool m_named = false;
    std::array<std::optional<bool>, 4> m_on{};
};

// The fields of a row, settled.
RowFields fieldsOf(const Json& row)
{
    // The pointers lead into the row and not into this object, so the result may be returned by
    // value, but it is good only as long as the row lives.
    RowFields fields(row);
    fields.settle();
    return fields;
}

// The hold'em and Omaha lists are told apart by the game type; a row without one cannot be judged.
void requireGameType(const RowFields& row)
{
    const Json& gameType = row.gameType();
    if (gameType.isEmpty() || gameType.isNull()) {
        // passesBasicFiltersOf catches this and keeps the row listed; isBasicFilter lets it
        // through to its caller.
        throw FormatError("the row has no game type");
    }
}

bool isBasicFilterOf(const RowFields& row, std::string_view cashType)
{
    // Zone rows belong to the rush list alone, whatever their game type, which is why this test
    // needs none. Hold'em and Omaha share out the remaining rows and both refuse seven-day tables;
    // any other list type takes every row.
    if (cashType == CashGameRules::kRush) {
        return row.isFleetor();
    }
    if (cashType == CashGameRules::kHoldem || cashType == CashGameRules::kOmaha) {
        requireGameType(row);
    }
    if (cashType == CashGameRules::kHoldem) {
        return !row.isFleetor() && !row.isSevenDayNoRathole() && textOf(row.gameType()) == "Holdem";
    }
    if (cashType == CashGameRules::kOmaha) {
        // Accepts every game type other than hold'em; passesBasicFiltersOf then narrows to the one
        // variant selected.
        return !row.isFleetor() && textOf(row.gameType()) != "Holdem" && !row.isSevenDayNoRathole();
    }
    return true;
}

bool filterStakesTypeOf(const RowFields& row, const StakesChips& chips)
{
    // Must come before the play-money test: a list type without chips shows play-money rows too,
    // while one with chips never does.
    if (chips.passesEverything()) {
        return true;
    }
    if (textOf(row.buyInToPayout()) == "PlayToPlay") {
        return false;
    }
    // Here the presence of "minStakes" decides, not the limit type. A row with a minimum of 100 is
    // judged as medium even if its small blind is 50.
    return chips.passes(CashGameRules::requireLong(row.hasMinStakes() ? row.minStakes() : row.smallBlind()));
}

bool passesBasicFiltersOf(const RowFields& row, const StakesChips& chips, const CashGameRules::Selection& selection)
{
    try {
        if (!isBasicFilterOf(row, selection.cashType)) {
            return false;
        }
        const std::string& limit = row.limit();
        if (selection.cashType == CashGameRules::kOmaha) {
            // Omaha lists are chosen by game type and leave the selection's limit type unread;
            // all-in or fold tables do not appear in them.
            if (limit == kAllinOrFold || textOf(row.gameType()) != selection.gameType) {
                return false;
            }
        } else if (selection.cashType != CashGameRules::kRush) {
            // All-in or fold rows join the No Limit list only for accounts with this flag. In
            // every other case the row's limit must equal the selected one exactly. The rush list
            // skips the limit test altogether.
            const bool allInOrFoldForNoLimit
                = selection.isNextPhaseAccount && selection.limitType == "No Limit" && limit == kAllinOrFold;
            if (limit != selection.limitType && !allInOrFoldForNoLimit) {
                return false;
            }
        }
        return filterStakesTypeOf(row, chips);
    } catch (const FormatError&) {
        // A row that cannot be judged stays listed instead of vanishing, for instance a row
        // without a game type in the hold'em list. Rows turned down before the unreadable part is
        // reached stay out.
        return true;
    }
}

// Appends the decimal number, zero-padded on the left to `width` characters.
void appendPadded(std::string& key, int64_t number, std::size_t width)
{
    // Keys are compared as text, where "25" would rank above "100"; padded to one width,
    // non-negative numbers compare by value. A number longer than the width is written in full,
    // never cut.
    const std::string digits = std::to_string(number);
    if (digits.size() < width) {
        key.append(width - digits.size(), '0');
    }
    key += digits;
}

std::string orderKeyOf(const RowFields& row)
{
    // A part the row lacks counts as 0, so every row still gets its place.
    const auto number = [](const Json& value) { return optionalLong(value).value_or(0); };
    const bool hasSitters = row.hasSitters();
    const Json& seatsValue = row.seats();
    const bool isSeatsInt = seatsValue.isInt();
    const int64_t seatCount = number(seatsValue);
    // The seat count compared as text: an integer prints as its digits.
    const auto seatsAre = [&](int64_t count, std::string_view text) {
        return isSeatsInt ? seatCount == count : textOf(seatsValue) == text;
    };
    // The parts run from the most to the least important, and the list is sorted by descending
    // key. Seated players come first, then tables of three or more seats, higher stakes, table
    // kind, table size, sitters, game and table number. A plain six-seat table with 3 sitters, a
    // small blind of 100, game 42 and table 1 gives
    // "1-1-00000000000000000100-0-4-3-000000000042-001".
    std::string key;
    key.reserve(64);
    key += hasSitters && number(row.sitters()) > 0 ? "1" : "0";
    key += seatCount < 3 ? "-0" : "-1";
    key += "-";
    // Fixed-limit rows are ranked by their minimum stakes and all others by the small blind, the
    // same choice smallBlindOf makes.
    appendPadded(key, number(row.isFixedLimit() ? row.minStakes() : row.smallBlind()), 20);
    key += row.isFleetor() ? "-2" : row.isSevenDayNoRathole() ? "-1" : "-0";
    // The digits set the order of sizes within equal stakes and kind: six seats first, then eight,
    // nine, two, and any other size last.
    key += seatsAre(6, "6") ? "-4" : seatsAre(8, "8") ? "-3" : seatsAre(9, "9") ? "-2" : seatsAre(2, "2") ? "-1" : "-0";
    if (hasSitters) {
        key += "-";
        key += textOf(row.sitters());
    }
    key += "-";
    appendPadded(key, number(row.gameNumber()), 12);
    key += "-";
    if (row.hasTableNumber()) {
        appendPadded(key, number(row.tableNumber()), 3);
    } else {
        // A row without a table number counts as table 1. If all other parts agree too, it shares
        // a key with table 1, and sortedForDisplay keeps just one of them.
        key += "001";
    }
    return key;
}

} // namespace

int64_t CashGameRules::requireLong(const Json& value)
{
    if (value.isInt()) {
        return value.asInt();
    }
    // A FormatError from the conversion is passed on; callers that can do without the number use
    // optionalLong instead.
    return Format::ToLong(value);
}

bool CashGameRules::isFleetor(const Json& row)
{
    return holds(row["displayGroup"], "Zone");
}

bool CashGameRules::isSevenDayNoRathole(const Json& row)
{
    // A missing or unreadable expiry gives none, which equals no number, so such a row is simply
    // not a seven-day table.
    return optionalLong(row["ratholingExpiryTime"]) == kSevenDaysSeconds;
}

bool CashGameRules::isPlayMoney(const Json& row)
{
    return textOf(row["buyInToPayout"]) == "PlayToPlay";
}

bool CashGameRules::isFixedLimit(const Json& row)
{
    return textOf(row["betLimitType"]) == kFixedLimit;
}

int64_t CashGameRules::smallBlindOf(const Json& row)
{
    return requireLong(isFixedLimit(row) ? row["minStakes"] : row["smallBlind"]);
}

int64_t CashGameRules::bigBlindOf(const Json& row)
{
    return requireLong(isFixedLimit(row) ? row["maxStakes"] : row["bigBlind"]);
}

int64_t CashGameRules::pureMaxStakesOf(const Json& row)
{
    // Goes by the presence of "maxStakes", where bigBlindOf goes by the limit type, so the two can
    // differ for a row that carries both members. updateFilteredItem stores this same choice as
    // "pureMaxStakes".
    return requireLong(row.has("maxStakes") ? row["maxStakes"] : row["bigBlind"]);
}

bool CashGameRules::isBasicFilter(const Json& row, std::string_view cashType)
{
    return isBasicFilterOf(fieldsOf(row), cashType);
}

std::string_view CashGameRules::stakesChipOf(int64_t smallStakes)
{
    // The limits repeat those in StakesChips::passes. Change both together, or a row would be
    // named after one chip and filtered by another.
    if (smallStakes >= 500) {
        return "high";
    }
    if (smallStakes >= 100) {
        return "medium";
    }
    return smallStakes >= 25 ? "low" : "micro";
}

bool CashGameRules::filterStakesType(const Json& row, const Json& filter, std::string_view cashType)
{
    return filterStakesTypeOf(fieldsOf(row), StakesChips(filter, cashType));
}

bool CashGameRules::passesBasicFilters(const Json& row, const Json& filter, const Selection& selection)
{
    // Reads the chips from the document on each call, which suits a single row; sortedForDisplay
    // reads them once for the whole list.
    return passesBasicFiltersOf(fieldsOf(row), StakesChips(filter, selection.cashType), selection);
}

std::vector<CashGameRules::ListEntry> CashGameRules::sortedForDisplay(
    const std::vector<Json>& rows, const Json& filter, const Selection& selection)
{
    const StakesChips chips(filter, selection.cashType);
    std::vector<ListEntry> entries;
    entries.reserve(rows.size());
    // The rows go in blocks: the members of a block's rows are found first, so the loads of their
    // values are under way together, and the block is judged while they are still in the cache.
    constexpr std::size_t kBlockRows = 32;
    // One buffer serves all blocks. Its elements point into `rows`, which must stay unchanged
    // until the block has been judged.
    std::vector<RowFields> block;
    block.reserve(kBlockRows);
    for (std::size_t start = 0; start < rows.size(); start += kBlockRows) {
        const std::size_t end = std::min(rows.size(), start + kBlockRows);
        block.clear();
        for (std::size_t index = start; index < end; ++index) {
            block.emplace_back(rows[index]);
        }
        for (std::size_t index = start; index < end; ++index) {
            RowFields& fields = block[index - start];
            // Has to come before the filter and the order key, as both use the limit text and
            // flags it sets.
            fields.settle();
            if (passesBasicFiltersOf(fields, chips, selection)) {
                entries.push_back({orderKeyOf(fields), rows[index]});
            }
        }
    }
    // Descending keys; the stable sort keeps rows of one key in the order they came. The positions
    // are sorted, not the entries, so the sort moves four bytes where it would move a key and a row.
    std::vector<uint32_t> order(entries.size());
    for (std::size_t index = 0; index < order.size(); ++index) {
        order[index] = static_cast<uint32_t>(index);
    }
    std::stable_sort(order.begin(), order.end(), [&entries](uint32_t a, uint32_t b) { return entries[a].key > entries[b].key; });
    // Of rows with one key the one that came last stands, in the place of the key.
    std::vector<ListEntry> unique;
    unique.reserve(entries.size());
    for (std::size_t index = 0; index < order.size(); ++index) {
        // Equal keys are neighbours after the sort and still in order of arrival. An entry is
        // skipped when the next one has its key, so of two rows with one key the first is dropped
        // and the second kept.
        if (index + 1 < order.size() && entries[order[index + 1]].key == entries[order[index]].key) {
            continue;
        }
        // Moving is possible because each position occurs once in `order` and the comparison above
        // looks only at this entry and the next, never at one already moved.
        unique.push_back(std::move(entries[order[index]]));
    }
    return unique;
}

std::optional<Json> CashGameRules::checkRunningGameWithType(
    const Registered& registered, std::string_view type, int32_t gameNumber, int32_t tableNumber)
{
    const auto sameNumber = [](const Json& value, int32_t number) {
        try {
            // A number that is missing or unreadable matches nothing, so one bad entry does not
            // stop the search through the others.
            return !value.isEmpty() && requireLong(value) == number;
        } catch (const FormatError&) {
            return false;
        }
    };
    const Json* list = nullptr;
    bool withTable = true;
    if (type == "fleetor") {
        list = &registered.fleetorGames;
        // Entries of this kind are matched by game number alone; the table number passed in is
        // ignored.
        withTable = false;
    } else if (type == "cash") {
        list = &registered.cashGames;
    } else if (type == "cash-wait") {
        list = &registered.waitCashGames;
    } else {
        return std::nullopt;
    }
    for (const Json& entry : list->items()) {
        if (sameNumber(entry["gameNumber"], gameNumber) && (!withTable || sameNumber(entry["tableNumber"], tableNumber))) {
            return entry;
        }
    }
    return std::nullopt;
}

void CashGameRules::updateFilteredItem(Json row, const Registered& registered)
{
    const bool isReal = textOf(row["buyInToPayout"]) == "RealToReal";
    const bool fixedLimit = isFixedLimit(row);
    const bool fleetor = isFleetor(row);
    // A display field whose amount the row lacks is left out; the row shows the rest.
    const auto setMoney = [&row](std::string_view key, const Json& cents, bool withSign) {
        // optionalLong keeps an unreadable amount from raising, so the remaining display fields
        // are still set.
        if (const std::optional<int64_t> amount = optionalLong(cents)) {
            row.set(key, Format::CentLongFlexFormatWithCent(*amount, withSign));
        }
    };
    // The sign is asked for on real-money rows and on every fixed-limit row, even one that is not
    // real money.
    setMoney("displayMinStakes", fixedLimit ? row["minStakes"] : row["smallBlind"], isReal || fixedLimit);
    setMoney("displayMaxStakes", fixedLimit ? row["maxStakes"] : row["bigBlind"], isReal || fixedLimit);
    // Stored as text; detailFilterStakes reads it back as a number, so this step must run before
    // the detail filter.
    row.set("pureMaxStakes", textOf(row.has("maxStakes") ? row["maxStakes"] : row["bigBlind"]));
    row.set("isFleetor", fleetor);
    row.set("isBombPot", row.has("bombPotMultiplier"));
    if (std::optional<int64_t> pot = optionalLong(row["averagePot"])) {
        // From 1000 cents upward the pot is cut down to whole hundreds: 12345 becomes 12300, while
        // 999 stays as it is.
        if (*pot >= 1000) {
            *pot = *pot / 100 * 100;
        }
        row.set("displayAveragePot", Format::CentLongFlexFormatWithCent(*pot, isReal));
    }
    const std::optional<int64_t> game = optionalLong(row["gameNumber"]);
    const std::optional<int64_t> table = optionalLong(row["tableNumber"]);
    // -1 stands in for a missing number. Without a game number no lookup is made at all; a missing
    // table number still goes into the waiting-list lookup as -1.
    const int32_t gameNumber = game ? static_cast<int32_t>(*game) : -1;
    const int32_t tableNumber = table ? static_cast<int32_t>(*table) : -1;
    if (fleetor) {
        row.set("displayWaitingRank", "N/A");
    } else {
        std::string rank = "0";
        if (const std::optional<Json> waiting
            = game ? checkRunningGameWithType(registered, "cash-wait", gameNumber, tableNumber) : std::nullopt) {
            const int64_t position = optionalLong((*waiting)["waitingRank"]).value_or(0);
            // The upper limit guards the cast to 32 bits below. A position that is missing, zero,
            // negative or too large leaves the rank at "0".
            if (position >= 1 && position <= std::numeric_limits<int32_t>::max()) {
                rank = Common::getOrdinal(static_cast<int32_t>(position));
            }
        }
        row.set("displayWaitingRank", rank);
    }
    // The first lookup needs only the game number, so it also works for a row without a table
    // number; the cash lookup is made only when the row has both.
    const bool isRegistered = game
        && (checkRunningGameWithType(registered, "fleetor", gameNumber, tableNumber).has_value()
            || (table && checkRunningGameWithType(registered, "cash", gameNumber, tableNumber).has_value()));
    row.set("isRegisteredGame", isRegistered);
}

void CashGameRules::enrichForDisplay(Json row, const Registered& registered)
{
    // Both steps prepare the row for detailFilterAll, whose tests read "pureMaxStakes" from the
    // first and "displayTitle" from the second.
    updateFilteredItem(row, registered);
    setDisplayTitle(row);
}

void CashGameRules::setDisplayTitle(Json row)
{
    const Json titleText = row["title"]["text"];
    std::string displayTitle = isFleetor(row) ? std::string("Fleetor Poker") : textOf(titleText);
    // Replaces the title chosen above, also for a Zone row: if that row has a title text and a
    // short buy-in, it shows its own text with the mark.
    if (!titleText.isEmpty() && isShortForTitle(row)) {
        displayTitle = textOf(titleText) + " (Short)";
    }
    row.set("displayTitle", displayTitle);
}

std::string CashGameRules::getOrderKeyForCash(Json row)
{
    setDisplayTitle(row);
    return orderKeyOf(fieldsOf(row));
}

bool CashGameRules::detailFilterAll(const Json& row, const Json& filterDetail)
{
    // Without a usable document there is nothing to filter by, so the row stays.
    if (filterDetail.isEmpty() || !filterDetail.isObject()) {
        return true;
    }
    try {
        // The tests stop at the first refusal. A row refused by its title is out even if its seats
        // are unreadable, because that later test never runs.
        return detailFilterTitle(row, filterDetail) && detailFilterStakes(row, filterDetail)
            && detailHideTables(row, filterDetail) && detailFilterPlayersPerTable(row, filterDetail)
            && detailFilterAnte(row, filterDetail) && detailFilterFormat(row, filterDetail);
    } catch (const FormatError&) {
        // One unreadable value ends the whole check in the row's favour, so the tests after it no
        // longer count.
        return true;
    }
}

bool CashGameRules::detailFilterNarrows(const Json& filterDetail)
{
    if (!filterDetail.isObject()) {
        return false;
    }
    const auto anyOff = [&](std::string_view section, std::initializer_list<std::string_view> keys) {
        // A section that is absent narrows nothing, but a choice absent from a section that is
        // there counts as off and so does narrow, in line with the tests on the rows.
        if (!filterDetail.has(section)) {
            return false;
        }
        const Json choices = filterDetail[section];
        return std::any_of(keys.begin(), keys.end(), [&](std::string_view key) { return !isOnOrOff(choices, key); });
    };
    const Json stakes = filterDetail["stakes"];
    const Json hide = filterDetail["hideTables"];
    try {
        // The defaults set by initFilter give false here. For the ante only "show" is asked, since
        // with it on detailFilterAnte passes every row whatever the other two say.
        return !textOf(filterDetail["title"]).empty() || isOnOrOff(stakes, "Min") || isOnOrOff(stakes, "Max")
            || isOnOrOff(hide, "FullTable") || isOnOrOff(hide, "EmptyTable")
            || anyOff("playersPerTable", {"HeadsUp", "4Max", "6Max", "8Max", "9Max"}) || anyOff("ante", {"show"})
            || anyOff("format", {"7DaysNoRathole", "AllinorFold", "BombPot", "Cap", "Short", "Standard"});
    } catch (const FormatError&) {
        // A document the list cannot read filters nothing (see detailFilterAll).
        return false;
    }
}

bool CashGameRules::detailFilterTitle(const Json& row, const Json& filterDetail)
{
    const std::string wanted = Format::ToLowerAscii(textOf(filterDetail["title"]));
    if (wanted.empty()) {
        return true;
    }
    // Finds the wanted text anywhere in the shown title, ignoring ASCII case. As the title
    // includes the mark, typing "short" also finds tables marked "(Short)".
    return Format::ToLowerAscii(textOf(row["displayTitle"])).find(wanted) != std::string::npos;
}

bool CashGameRules::detailFilterStakes(const Json& row, const Json& filterDetail)
{
    const Json stakes = filterDetail["stakes"];
    if (!filterDetail.has("stakes")) {
        return true;
    }
    // Read before the switches are looked at, so an unreadable value raises even with both bounds
    // off.
    const int64_t bigBlind = requireLong(row["pureMaxStakes"]);
    // Both bounds are inclusive: with 100 and 200 switched on, big blinds of 100 and 200 stay,
    // while 50 and 400 go.
    if (isOnOrOff(stakes, "Min") && bigBlind < requireLong(stakes["MinValue"])) {
        return false;
    }
    return !(isOnOrOff(stakes, "Max") && bigBlind > requireLong(stakes["MaxValue"]));
}

bool CashGameRules::detailHideTables(const Json& row, const Json& filterDetail)
{
    const Json hide = filterDetail["hideTables"];
    const bool full = isOnOrOff(hide, "FullTable");
    const bool empty = isOnOrOff(hide, "EmptyTable");
    // Leaves before any count is read, so rows without seat numbers cause no error while nothing
    // is to be hidden.
    if (!full && !empty) {
        return true;
    }
    // A Zone row without "sitters" is counted by its "players" instead; any other row needs
    // "sitters".
    const int64_t occupancy
        = requireLong(!row.has("sitters") && isFleetor(row) ? row["players"] : row["sitters"]);
    if (full && occupancy == requireLong(row["seats"])) {
        return false;
    }
    return !(empty && occupancy <= 0);
}

bool CashGameRules::detailFilterPlayersPerTable(const Json& row, const Json& filterDetail)
{
    if (!filterDetail.has("playersPerTable")) {
        return true;
    }
    const Json sizes = filterDetail["playersPerTable"];
    static constexpr std::array<std::pair<std::string_view, int64_t>, 5> kSizes
        = {{{"HeadsUp", 2}, {"4Max", 4}, {"6Max", 6}, {"8Max", 8}, {"9Max", 9}}};
    bool everySizeOn = true;
    for (const auto& [key, seats] : kSizes) {
        everySizeOn = everySizeOn && isOnOrOff(sizes, key);
    }
    // With every size chosen nothing is narrowed: tables of other sizes (3, 5 or 7 seats) stay.
    if (everySizeOn) {
        return true;
    }
    const int64_t seats = requireLong(row["seats"]);
    // Once a single size is off, only the five named sizes can pass, so a table with 7 seats is
    // then dropped even if the other four are on.
    for (const auto& [key, size] : kSizes) {
        if (seats == size && isOnOrOff(sizes, key)) {
            return true;
        }
    }
    return false;
}

bool CashGameRules::detailFilterAnte(const Json& row, const Json& filterDetail)
{
    if (!filterDetail.has("ante")) {
        return true;
    }
    const Json ante = filterDetail["ante"];
    const bool hasAnte = row.has("ante");
    // "hide" keeps rows without an ante and "only" keeps rows with one. If a document has none of
    // the three on, no row passes.
    if (isOnOrOff(ante, "show") || (isOnOrOff(ante, "hide") && !hasAnte)) {
        return true;
    }
    return isOnOrOff(ante, "only") && hasAnte;
}

bool CashGameRules::detailFilterFormat(const Json& row, const Json& filterDetail)
{
    if (!filterDetail.has("format")) {
        return true;
    }
    const Json format = filterDetail["format"];
    const bool sevenDaysOn = isOnOrOff(format, "7DaysNoRathole");
    const bool allinOrFoldOn = isOnOrOff(format, "AllinorFold");
    const bool bombPotOn = isOnOrOff(format, "BombPot");
    const bool capOn = isOnOrOff(format, "Cap");
    const bool shortOn = isOnOrOff(format, "Short");
    const bool standardOn = isOnOrOff(format, "Standard");
    // With every format chosen nothing is narrowed: tables of no named format stay listed.
    if (sevenDaysOn && allinOrFoldOn && bombPotOn && capOn && shortOn && standardOn) {
        return true;
    }
    // Takes the flag set by updateFilteredItem and falls back on the multiplier's presence for a
    // row that does not have it yet.
    const bool bombPot = row["isBombPot"].asBool(row.has("bombPotMultiplier"));
    const bool allinOrFold = textOf(row["betLimitType"]) == kAllinOrFold;
    const bool cap = row.has("capAmount");
    const bool sevenDays = isSevenDayNoRathole(row);
    // A table that is both fits neither format alone, so it is listed only while all six are on.
    // The tests from here on run in a fixed order, and the first kind that fits decides which
    // switch counts.
    if (allinOrFold && bombPot) {
        return false;
    }
    if (allinOrFold) {
        return allinOrFoldOn;
    }
    if (bombPot) {
        return bombPotOn;
    }
    if (sevenDays && !cap) {
        return sevenDaysOn;
    }
    if (cap) {
        // A capped table that is also a seven-day one is refused here, so it too shows only while
        // every format is on.
        return !sevenDays && capOn;
    }
    // The buy-in is read this late so that the kinds decided above never need a readable range.
    const BuyInRange range = buyInRangeOf(row, pureMaxStakesOf(row));
    const bool shortRange = range.within(20, 40);
    // A fixed-limit table outside Zone is standard whatever its buy-in, unless that is short.
    // Other limits need 40 to 100 big blinds: at a big blind of 200, 4000 to 8000 is short and
    // 8000 to 20000 standard. A no-limit range of 4000 to 20000 is neither, and is dropped once
    // any format is off.
    const bool standard = isFixedLimit(row) && !isFleetor(row) && !shortRange
        ? !bombPot && !sevenDays
        : !isFixedLimit(row) && range.within(40, 100);
    return (shortOn && shortRange) || (standardOn && standard);
}
