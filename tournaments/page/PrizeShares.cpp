// A place's share of the prize pool.
#include "tournaments/page/PrizeShares.h"

#include "core/InvariantNumber.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

// Strips plain spaces only; tabs and other blanks stay and make the number unreadable later. The
// result is a view into the caller's text, which must outlive it.
std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

// Accepts a text only if it is a number to its last character. "12.5" stops at the point and gives
// none, as do an empty text, a leading plus and a value beyond 64 bits.
std::optional<int64_t> wholeNumber(std::string_view text)
{
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

int64_t clampToLong(__int128 value)
{
    if (value > std::numeric_limits<int64_t>::max()) {
        return std::numeric_limits<int64_t>::max();
    }
    if (value < std::numeric_limits<int64_t>::min()) {
        return std::numeric_limits<int64_t>::min();
    }
    return static_cast<int64_t>(value);
}

// numerator / divisor rounded to the nearest whole number, ties to even; divisor above 0.
__int128 roundedQuotient(__int128 numerator, __int128 divisor)
{
    __int128 quotient = numerator / divisor;
    __int128 remainder = numerator % divisor;
    // Division in C++ truncates towards zero, so a negative numerator leaves a negative remainder.
    // This step turns the pair into floor and positive remainder: -7 / 2 goes from -3 and -1 to -4
    // and 1.
    if (remainder < 0) {
        quotient -= 1;
        remainder += divisor;
    }
    // Doubling the remainder compares it with one half without fractions. 5 / 2 is a tie on an
    // even 2 and stays; 7 / 2 is a tie on an odd 3 and becomes 4.
    const __int128 twice = remainder * 2;
    if (twice > divisor || (twice == divisor && quotient % 2 != 0)) {
        quotient += 1;
    }
    return quotient;
}

} // namespace

std::optional<int64_t> PrizeShares::scaledShare(std::string_view ratio)
{
    const std::size_t split = ratio.find('/');
    // Exactly one slash is allowed, so "1/2/3" gives none.
    if (split == std::string_view::npos || ratio.find('/', split + 1) != std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view left = trimmed(ratio.substr(0, split));
    const std::string_view right = trimmed(ratio.substr(split + 1));
    const std::optional<int64_t> numerator = wholeNumber(left);
    const std::optional<int64_t> divisor = wholeNumber(right);
    if (numerator && divisor) {
        if (*divisor == 0) {
            return std::nullopt;
        }
        // The product is formed in 128 bits, since a large numerator times a million would
        // overflow 64. "2 / 3" becomes 2,000,000 / 3 and rounds to 666,667.
        __int128 top = static_cast<__int128>(*numerator) * kWhole;
        __int128 bottom = *divisor;
        // roundedQuotient needs a divisor above 0, so a negative sign moves to the numerator.
        if (bottom < 0) {
            top = -top;
            bottom = -bottom;
        }
        return clampToLong(roundedQuotient(top, bottom));
    }
    // Shares written with decimals are rare; they are read as the nearest double.
    const std::optional<double> top = InvariantNumber::parseFloat(left);
    const std::optional<double> bottom = InvariantNumber::parseFloat(right);
    if (!top || !bottom || *bottom == 0) {
        return std::nullopt;
    }
    // Under the default rounding mode ties go to even here too, matching the whole-number path.
    // "0.5 / 2" gives 250,000.
    const double scaled = std::nearbyint(*top / *bottom * static_cast<double>(kWhole));
    // The range is tested before the cast, which is undefined for larger values. This path answers
    // none where the whole-number path clamps.
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 9.0e18) {
        return std::nullopt;
    }
    return static_cast<int64_t>(scaled);
}

std::string PrizeShares::rateText(int64_t scaled)
{
    const bool isNegative = scaled < 0;
    // Negating in unsigned arithmetic also works for the lowest 64-bit value, whose positive
    // counterpart does not fit the signed type.
    const uint64_t magnitude = isNegative ? 0 - static_cast<uint64_t>(scaled) : static_cast<uint64_t>(scaled);
    std::string text = std::to_string(magnitude / 10000);
    uint64_t fraction = magnitude % 10000;
    if (fraction != 0) {
        std::string digits = std::to_string(fraction);
        // The fraction is below 10,000, so it has at most four digits and the padding count cannot
        // wrap. For 10,500 it is 500, padded to "0500" and trimmed to "05", giving "1.05%";
        // without the padding it would read "1.5%".
        digits.insert(0, 4 - digits.size(), '0');
        while (!digits.empty() && digits.back() == '0') {
            digits.pop_back();
        }
        text += "." + digits;
    }
    return (isNegative ? "-" : "") + text + "%";
}

// Multiplying before dividing keeps the cents: 333,333 of 50,000,000 cents is 16,666,650. The
// product of two 64-bit values fits in 128 bits, and the clamp handles a quotient that does not
// fit back.
int64_t PrizeShares::amountOf(int64_t scaled, int64_t poolCents)
{
    return clampToLong(static_cast<__int128>(scaled) * poolCents / kWhole);
}
