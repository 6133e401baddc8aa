// A finishing place's share of a tournament's prize pool, in exact integer steps.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A share is held in hundredths of a basis point (1,000,000 is the whole pool), so "1 / 3" is
// 333,333 and its rate text "33.3333%". Amounts are whole cents; nothing passes through a float,
// so half of a $500,000 pool is exactly 25,000,000 cents.
class PrizeShares {
public:
    static constexpr int64_t kWhole = 1000000;

    // The share of a text "num / den" of whole numbers, rounded to the nearest step with ties to
    // the even one; none for another form or a divisor of 0. Decimal parts are read as well.
    static std::optional<int64_t> scaledShare(std::string_view ratio);
    // The rate as a short decimal percentage: "50%", "12.5%", "33.3333%".
    static std::string rateText(int64_t scaled);
    // The share of the pool in cents, truncated towards zero and held to the 64-bit range.
    static int64_t amountOf(int64_t scaled, int64_t poolCents);
};
