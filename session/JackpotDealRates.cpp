// Jackpot multipliers and deal rates.
#include "session/JackpotDealRates.h"

#include "core/Format.h"
#include "core/InvariantNumber.h"
#include "platform/log/Log.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using Rational = boost::multiprecision::cpp_rational;
using Integer = boost::multiprecision::cpp_int;

// A deal text never needs more digits than this; a longer one is no number.
constexpr std::size_t kMaxDigits = 40;

// Removes white space everywhere, not just at the ends, so "1 0 / 2" is read as "10/2".
std::string withoutWhiteSpace(std::string_view text)
{
    std::string result;
    for (char c : text) {
        if (!InvariantNumber::isWhiteSpace(c)) {
            result.push_back(c);
        }
    }
    return result;
}

// The two parts of "a/b"; none unless there are exactly two.
std::optional<std::array<std::string, 2>> splitAtSlash(std::string_view text)
{
    const std::string compact = withoutWhiteSpace(text);
    const std::size_t slash = compact.find('/');
    // "10" and "1/2/3" give none. "/2" does pass, with an empty first part that parseDecimal then
    // refuses.
    if (slash == std::string::npos || compact.find('/', slash + 1) != std::string::npos) {
        return std::nullopt;
    }
    return std::array<std::string, 2>{compact.substr(0, slash), compact.substr(slash + 1)};
}

// A plain decimal number ("-12", "0.25", ".5") as an exact fraction.
std::optional<Rational> parseDecimal(std::string_view text)
{
    std::size_t position = 0;
    bool isNegative = false;
    if (position < text.size() && (text[position] == '-' || text[position] == '+')) {
        isNegative = text[position] == '-';
        ++position;
    }
    Integer digits = 0;
    Integer scale = 1;
    std::size_t digitCount = 0;
    bool isAfterPoint = false;
    for (; position < text.size(); ++position) {
        const char c = text[position];
        // Only the first point is accepted here. A second one, as in "1.2.3", falls through to the
        // digit check and ends the parse.
        if (c == '.' && !isAfterPoint) {
            isAfterPoint = true;
            continue;
        }
        // Leading zeros count towards the limit too, and so do digits after the point.
        if (c < '0' || c > '9' || ++digitCount > kMaxDigits) {
            return std::nullopt;
        }
        // The point is left out of the digits and kept in the scale: "0.25" ends with digits 25
        // and scale 100, which is exactly 1/4.
        digits = digits * 10 + (c - '0');
        if (isAfterPoint) {
            scale *= 10;
        }
    }
    // Refuses "", "-" and ".", while "5." is accepted as 5.
    if (digitCount == 0) {
        return std::nullopt;
    }
    Rational value(digits, scale);
    return isNegative ? Rational(-value) : value;
}

// Drops the fraction on either side of zero: 7/2 gives 3 and -7/2 gives -3.
Integer truncated(const Rational& value)
{
    // Integer division of numerator by denominator rounds toward zero.
    return boost::multiprecision::numerator(value) / boost::multiprecision::denominator(value);
}

// Rounds to a whole number, halves to the even neighbour.
Integer roundHalfToEven(const Rational& value)
{
    const Integer whole = truncated(value);
    // The rest has the sign of the value and lies strictly between -1 and 1, which is why both
    // directions are tested below.
    const Rational rest = value - Rational(whole);
    const Rational half(1, 2);
    // 2.5 stays at 2 because 2 is even, while 3.5 goes up to 4.
    if (rest > half || (rest == half && whole % 2 != 0)) {
        return whole + 1;
    }
    // For -1.5 the whole part is -1 and the rest -1/2, giving -2. The remainder of a negative odd
    // number is -1, so the test is "not 0" rather than "equal to 1".
    if (rest < -half || (rest == -half && whole % 2 != 0)) {
        return whole - 1;
    }
    return whole;
}

// Works out one exact share of the prize. A missing rate or a text without exactly one slash
// counts as 0 silently; a part that is no number, or a zero divisor, is also logged.
Rational shareOf(const engine::Json& rate, int64_t prize, std::string_view key)
{
    if (rate.isEmpty() || rate.isNull()) {
        return Rational(0);
    }
    const std::string text = Format::ToString(rate);
    const auto parts = splitAtSlash(text);
    if (!parts) {
        return Rational(0);
    }
    const std::optional<Rational> numerator = parseDecimal((*parts)[0]);
    const std::optional<Rational> denominator = parseDecimal((*parts)[1]);
    if (!numerator || !denominator || *denominator == 0) {
        engine::log::warn("jackpot deal: rate \"" + std::string(key) + "\" of \"" + text + "\" is no share; 0 is used");
        return Rational(0);
    }
    return Rational(prize) * *numerator / *denominator;
}

} // namespace

std::optional<int32_t> JackpotDealRates::multiplierOf(std::string_view text)
{
    const auto parts = splitAtSlash(text);
    if (!parts) {
        return std::nullopt;
    }
    const std::optional<int64_t> dividend = InvariantNumber::parseInteger((*parts)[0]);
    const std::optional<int64_t> divisor = InvariantNumber::parseInteger((*parts)[1]);
    const auto fits = [](const std::optional<int64_t>& value) {
        return value && *value >= INT32_MIN && *value <= INT32_MAX;
    };
    if (!fits(dividend) || !fits(divisor)) {
        return std::nullopt;
    }
    if (*divisor == 0) {
        return 0;
    }
    // The division is done in 64 bits and drops the fraction, so "10/4" gives 2. Only -2147483648
    // / -1 leaves the 32-bit range, and the next line turns it into none.
    const int64_t quotient = *dividend / *divisor;
    return quotient > INT32_MAX ? std::nullopt : std::optional<int32_t>(static_cast<int32_t>(quotient));
}

// With a prize of 100 and three rates of "1/3", each share is 33 1/3. The whole parts are 33 and
// the fractions add up to 1, so the texts become "34", "33" and "33". The result is false, because
// the final amounts are compared, not the rates.
bool JackpotDealRates::toPrizeAmounts(engine::Json& rates, int64_t prize)
{
    static constexpr std::array<std::string_view, 3> kKeys = {"1", "2", "3"};
    std::array<Integer, 3> wholes;
    Rational fractions = 0;
    for (std::size_t index = 0; index < kKeys.size(); ++index) {
        const Rational share = shareOf(rates[kKeys[index]], prize, kKeys[index]);
        wholes[index] = truncated(share);
        fractions += share - Rational(wholes[index]);
    }
    // The fractions are summed exactly and rounded once. When the shares add up to a whole number,
    // so do the fractions, and the rounding loses nothing.
    wholes[0] += roundHalfToEven(fractions);
    for (std::size_t index = 0; index < kKeys.size(); ++index) {
        rates.set(kKeys[index], wholes[index].str());
    }
    return wholes[0] == wholes[1] && wholes[1] == wholes[2];
}
