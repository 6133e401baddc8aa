// The cash list's rules on data-set rows.
#include "lobby/CashGameRules.h"

#include "core/ClampedMath.h"
#include "core/Common.h"
#include "core/Format.h"
#include "core/FormatError.h"

#include <array>
#include <limits>

namespace {

using engine::Json;

constexpr std::string_view kFixedLimit = "Fixed Limit";
constexpr std::string_view kAllinOrFold = "All-in or Fold Limit";

bool isOn(const Json& document, std::string_view key)
{
    const Json value = document[key];
    return value.isBool() ? value.asBool() : Format::ToBool(value);
}

// A member is "on" in a filter document only when it is there and true; a document written by an
// older client may lack a member.
bool isOnOrOff(const Json& document, std::string_view key)
{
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
        return min >= ClampedMath::times(bigBlind, lowBlinds) && max <= ClampedMath::times(bigBlind, highBlinds);
    }
};

BuyInRange buyInRangeOf(const Json& row, int64_t bigBlind)
{
    const Json methods = row["buyInMethods"];
    return {CashGameRules::requireLong(methods["min"]), CashGameRules::requireLong(methods["max"]), bigBlind};
}

// A number of the row, or none when it is missing or no integer.
std::optional<int64_t> optionalLong(const Json& value)
{
    if (value.isInt()) {
        return value.asInt();
    }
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
    return min && max && bigBlind && BuyInRange{*min, *max, *bigBlind}.within(20, 50);
}

} // namespace

int64_t CashGameRules::requireLong(const Json& value)
{
    if (value.isInt()) {
        return value.asInt();
    }
    return Format::ToLong(value);
}

bool CashGameRules::isFleetor(const Json& row)
{
    return holds(row["displayGroup"], "Zone");
}

bool CashGameRules::isSevenDayNoRathole(const Json& row)
{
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
    return requireLong(row.has("maxStakes") ? row["maxStakes"] : row["bigBlind"]);
}

bool CashGameRules::isBasicFilter(const Json& row, std::string_view cashType)
{
    if (cashType == kRush) {
        return isFleetor(row);
    }
    if (cashType == kHoldem) {
        return !isFleetor(row) && !isSevenDayNoRathole(row) && textOf(row["gameType"]) == "Holdem";
    }
    if (cashType == kOmaha) {
        return !isFleetor(row) && textOf(row["gameType"]) != "Holdem" && !isSevenDayNoRathole(row);
    }
    return true;
}

bool CashGameRules::filterStakesType(const Json& row, const Json& filter, std::string_view cashType)
{
    const Json chips = filter["stakesTypeV2"][cashType];
    if (!filter.has("stakesTypeV2") || !filter["stakesTypeV2"].has(cashType)) {
        return true;
    }
    if (isPlayMoney(row)) {
        return false;
    }
    const int64_t stakes = requireLong(row.has("minStakes") ? row["minStakes"] : row["smallBlind"]);
    return (isOnOrOff(chips, "high") && stakes >= 500) || (isOnOrOff(chips, "medium") && stakes >= 100 && stakes <= 499)
        || (isOnOrOff(chips, "low") && stakes >= 25 && stakes <= 99) || (isOnOrOff(chips, "micro") && stakes <= 24);
}

bool CashGameRules::passesBasicFilters(const Json& row, const Json& filter, const Selection& selection)
{
    try {
        if (!isBasicFilter(row, selection.cashType)) {
            return false;
        }
        const std::string limit = textOf(row["betLimitType"]);
        if (selection.cashType == kOmaha) {
            if (limit == kAllinOrFold || textOf(row["gameType"]) != selection.gameType) {
                return false;
            }
        } else if (selection.cashType != kRush) {
            const bool allInOrFoldForNoLimit
                = selection.isNextPhaseAccount && selection.limitType == "No Limit" && limit == kAllinOrFold;
            if (limit != selection.limitType && !allInOrFoldForNoLimit) {
                return false;
            }
        }
        return filterStakesType(row, filter, selection.cashType);
    } catch (const FormatError&) {
        return true;
    }
}

std::optional<Json> CashGameRules::checkRunningGameWithType(
    const Registered& registered, std::string_view type, int32_t gameNumber, int32_t tableNumber)
{
    const auto sameNumber = [](const Json& value, int32_t number) {
        try {
            return !value.isEmpty() && requireLong(value) == number;
        } catch (const FormatError&) {
            return false;
        }
    };
    const Json* list = nullptr;
    bool withTable = true;
    if (type == "fleetor") {
        list = &registered.fleetorGames;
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
        if (const std::optional<int64_t> amount = optionalLong(cents)) {
            row.set(key, Format::CentLongFlexFormatWithCent(*amount, withSign));
        }
    };
    setMoney("displayMinStakes", fixedLimit ? row["minStakes"] : row["smallBlind"], isReal || fixedLimit);
    setMoney("displayMaxStakes", fixedLimit ? row["maxStakes"] : row["bigBlind"], isReal || fixedLimit);
    row.set("pureMaxStakes", textOf(row.has("maxStakes") ? row["maxStakes"] : row["bigBlind"]));
    row.set("isFleetor", fleetor);
    row.set("isBombPot", row.has("bombPotMultiplier"));
    if (std::optional<int64_t> pot = optionalLong(row["averagePot"])) {
        if (*pot >= 1000) {
            *pot = *pot / 100 * 100;
        }
        row.set("displayAveragePot", Format::CentLongFlexFormatWithCent(*pot, isReal));
    }
    const std::optional<int64_t> game = optionalLong(row["gameNumber"]);
    const std::optional<int64_t> table = optionalLong(row["tableNumber"]);
    const int32_t gameNumber = game ? static_cast<int32_t>(*game) : -1;
    const int32_t tableNumber = table ? static_cast<int32_t>(*table) : -1;
    if (fleetor) {
        row.set("displayWaitingRank", "N/A");
    } else {
        std::string rank = "0";
        if (const std::optional<Json> waiting
            = game ? checkRunningGameWithType(registered, "cash-wait", gameNumber, tableNumber) : std::nullopt) {
            const int64_t position = optionalLong((*waiting)["waitingRank"]).value_or(0);
            if (position >= 1 && position <= std::numeric_limits<int32_t>::max()) {
                rank = Common::getOrdinal(static_cast<int32_t>(position));
            }
        }
        row.set("displayWaitingRank", rank);
    }
    const bool isRegistered = game
        && (checkRunningGameWithType(registered, "fleetor", gameNumber, tableNumber).has_value()
            || (table && checkRunningGameWithType(registered, "cash", gameNumber, tableNumber).has_value()));
    row.set("isRegisteredGame", isRegistered);
}

std::string CashGameRules::getOrderKeyForCash(Json row)
{
    const Json titleText = row["title"]["text"];
    std::string displayTitle = isFleetor(row) ? std::string("Fleetor Poker") : textOf(titleText);
    if (!titleText.isEmpty() && isShortForTitle(row)) {
        displayTitle = textOf(titleText) + " (Short)";
    }
    row.set("displayTitle", displayTitle);

    // A part the row lacks counts as 0, so every row still gets its place.
    const auto number = [](const Json& value) { return optionalLong(value).value_or(0); };
    const bool hasSitters = row.has("sitters");
    const std::string seats = textOf(row["seats"]);
    std::string key;
    key.reserve(64);
    key += hasSitters && number(row["sitters"]) > 0 ? "1" : "0";
    key += number(row["seats"]) < 3 ? "-0" : "-1";
    key += "-";
    key += Common::pad(std::to_string(number(isFixedLimit(row) ? row["minStakes"] : row["smallBlind"])), 20, '0');
    key += isFleetor(row) ? "-2" : isSevenDayNoRathole(row) ? "-1" : "-0";
    key += seats == "6" ? "-4" : seats == "8" ? "-3" : seats == "9" ? "-2" : seats == "2" ? "-1" : "-0";
    if (hasSitters) {
        key += "-";
        key += textOf(row["sitters"]);
    }
    key += "-";
    key += Common::pad(std::to_string(number(row["gameNumber"])), 12, '0');
    key += "-";
    key += row.has("tableNumber") ? Common::pad(std::to_string(number(row["tableNumber"])), 3, '0') : std::string("001");
    return key;
}

bool CashGameRules::detailFilterAll(const Json& row, const Json& filterDetail)
{
    if (filterDetail.isEmpty() || !filterDetail.isObject()) {
        return true;
    }
    try {
        return detailFilterTitle(row, filterDetail) && detailFilterStakes(row, filterDetail)
            && detailHideTables(row, filterDetail) && detailFilterPlayersPerTable(row, filterDetail)
            && detailFilterAnte(row, filterDetail) && detailFilterFormat(row, filterDetail);
    } catch (const FormatError&) {
        return true;
    }
}

bool CashGameRules::detailFilterTitle(const Json& row, const Json& filterDetail)
{
    const std::string wanted = Format::ToLowerAscii(textOf(filterDetail["title"]));
    if (wanted.empty()) {
        return true;
    }
    return Format::ToLowerAscii(textOf(row["displayTitle"])).find(wanted) != std::string::npos;
}

bool CashGameRules::detailFilterStakes(const Json& row, const Json& filterDetail)
{
    const Json stakes = filterDetail["stakes"];
    if (!filterDetail.has("stakes")) {
        return true;
    }
    const int64_t bigBlind = requireLong(row["pureMaxStakes"]);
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
    if (!full && !empty) {
        return true;
    }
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
    const bool bombPot = row["isBombPot"].asBool(row.has("bombPotMultiplier"));
    const bool allinOrFold = textOf(row["betLimitType"]) == kAllinOrFold;
    const bool cap = row.has("capAmount");
    const bool sevenDays = isSevenDayNoRathole(row);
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
        return !sevenDays && capOn;
    }
    const BuyInRange range = buyInRangeOf(row, pureMaxStakesOf(row));
    const bool shortRange = range.within(20, 40);
    const bool standard = isFixedLimit(row) && !isFleetor(row) && !shortRange
        ? !bombPot && !sevenDays
        : !isFixedLimit(row) && range.within(40, 100);
    return (shortOn && shortRange) || (standardOn && standard);
}
