// The jackpot multipliers and deal rates of a jackpot game's details: texts such as "10/1" and
// "1/2" turned into a multiplier and into prize amounts.
#pragma once

#include "platform/json/Json.h"

#include <cstdint>
#include <optional>
#include <string_view>

class JackpotDealRates {
public:
    // The multiplier of a text of two 32-bit whole numbers split at "/" (white space ignored):
    // their integer quotient, 0 when the divisor is 0; none when the text is not of that form.
    static std::optional<int32_t> multiplierOf(std::string_view text);

    // Turns the rates object {"1": share, "2": share, "3": share} of a deal into prize amounts,
    // in place. A share is a text of two decimal numbers split at "/"; anything else, and a
    // missing "3", counts as 0. Each share of the prize is computed exactly; "2" and "3" get the
    // whole parts of theirs, and "1" its whole part plus the sum of the three fractions rounded
    // to a whole number, halves to even, so the three always add up to the prize. The amounts
    // are written as decimal texts. Returns true when the three amounts are equal.
    static bool toPrizeAmounts(engine::Json& rates, int64_t prize);
};
