// The automatic fast-fold buy-in amount.
#include "lobby/FleetorBuyIn.h"

#include "core/ClampedMath.h"
#include "core/Format.h"
#include "lobby/CashGameRules.h"

#include <string>

namespace {

using engine::Json;

// A missing or null setting counts as off, so an incomplete preference leads to the sheet and not
// to an automatic join.
bool isTrue(const Json& value)
{
    return value.isBool() ? value.asBool() : (!value.isEmpty() && !value.isNull() && Format::ToBool(value));
}

// A target of so many big blinds (or big bets) within the pool's range: the whole balance when it
// lies between the minimum and the target, else the target, and never more than the maximum.
std::optional<int64_t> towardTarget(int64_t target, int64_t min, int64_t max, int64_t balance)
{
    // With a range of 1000 to 5000, a target of 500 gives no amount, so the sheet opens. A target
    // of 3000 gives 2000 for a balance of 2000, and 3000 for a balance of 8000. A target of 6000
    // gives 4000 for a balance of 4000, and 5000 for a balance of 8000.
    if (target < min) {
        return std::nullopt;
    }
    if (target >= max) {
        return balance < max ? balance : max;
    }
    return min <= balance && balance < target ? balance : target;
}

} // namespace

std::optional<int64_t> FleetorBuyIn::automaticAmount(const Json& buyInTopUp, const Json& row, int64_t balance)
{
    if (!isTrue(buyInTopUp["isAutoBuyIn"]) || !buyInTopUp.has("buyIn")) {
        return std::nullopt;
    }
    const Json rules = buyInTopUp["buyIn"];
    const Json methods = row["buyInMethods"];
    const std::string limit = Format::ToString(row["betLimitType"]);
    const bool hasRange = methods.has("min") && methods.has("max") && row.has("pureMaxStakes");
    // The amounts are read through lambdas so that a field is required only by the rule that uses
    // it.
    const auto min = [&methods] { return CashGameRules::requireLong(methods["min"]); };
    const auto max = [&methods] { return CashGameRules::requireLong(methods["max"]); };
    const auto bigBlind = [&row] { return CashGameRules::requireLong(row["pureMaxStakes"]); };

    if (isTrue(rules["isNLPL"]) && (limit == "No Limit" || limit == "Pot Limit")) {
        const std::string type = Format::ToString(rules["NLPLType"]);
        if (type == "Min") {
            // Returned without looking at the balance; the caller compares the two.
            return min();
        }
        if (type == "Max") {
            // With a range of 1000 to 5000, a balance of 3000 is used whole. A balance of 500
            // yields 5000, which the caller then refuses as unaffordable.
            return min() <= balance && balance < max() ? balance : max();
        }
        if (hasRange && rules.has("NLPLBlinds") && balance > min()) {
            // A big blind of 100 and a setting of 30 make a target of 3000.
            return towardTarget(ClampedMath::times(bigBlind(), CashGameRules::requireLong(rules["NLPLBlinds"])), min(), max(), balance);
        }
        return std::nullopt;
    }
    if (isTrue(rules["isFixedLimit"]) && limit == "Fixed Limit" && hasRange && rules.has("FixedLimitBets")
        && balance > min()) {
        return towardTarget(ClampedMath::times(bigBlind(), CashGameRules::requireLong(rules["FixedLimitBets"])), min(), max(), balance);
    }
    return std::nullopt;
}
