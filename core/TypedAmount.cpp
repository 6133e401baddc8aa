// A number the player typed, kept as exact decimal digits.
#include "core/TypedAmount.h"

#include "core/InvariantNumber.h"

#include <limits>

namespace {

// Keeps a typed number as a sign and two digit strings, so no binary rounding touches it. `read`
// fills them, dropping leading zeros of the integer part, and the other methods work from these
// digits. Conversions to hundredths share magnitudeHundredths, which stops at this limit and marks
// the result as saturated.
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Appends a digit to a non-negative whole number; false when it would leave the 64-bit range.
bool appendDigit(int64_t& number, char digit)
{
    const int64_t value = digit - '0';
    // Tested before multiplying, so the product cannot overflow: after 922337203685477580 a 7
    // still fits and an 8 is refused.
    if (number > (kMax - value) / 10) {
        return false;
    }
    number = number * 10 + value;
    return true;
}

} // namespace

std::optional<TypedAmount> TypedAmount::read(std::string_view text)
{
    text = InvariantNumber::trim(text);
    TypedAmount amount;
    std::size_t index = 0;
    if (index < text.size() && (text[index] == '-' || text[index] == '+')) {
        amount.m_negative = text[index] == '-';
        ++index;
    }
    bool hasDigit = false;
    for (; index < text.size() && text[index] != '.'; ++index) {
        const char c = text[index];
        if (c == ',') {
            continue;
        }
        if (!isDigit(c)) {
            return std::nullopt;
        }
        hasDigit = true;
        // "007" is stored as "7" and "0" as no digits at all, which is why an empty integer part
        // means zero elsewhere.
        if (!(amount.m_integer.empty() && c == '0')) {
            amount.m_integer += c;
        }
    }
    if (index < text.size()) {
        for (++index; index < text.size(); ++index) {
            // This also refuses a second point and a comma among the decimals.
            if (!isDigit(text[index])) {
                return std::nullopt;
            }
            hasDigit = true;
            amount.m_fraction += text[index];
        }
    }
    if (!hasDigit) {
        return std::nullopt;
    }
    return amount;
}

bool TypedAmount::isZero() const
{
    return m_integer.empty() && m_fraction.find_first_not_of('0') == std::string::npos;
}

TypedAmount::Hundredths TypedAmount::magnitudeHundredths() const
{
    Hundredths result;
    int64_t whole = 0;
    // Padding gives exactly two digits, so 12.345 is read as 1234 with a remainder, and 12.5 as
    // 1250.
    const std::string cents = (m_fraction + "00").substr(0, 2);
    for (char digit : m_integer + cents) {
        if (!appendDigit(whole, digit)) {
            result.whole = kMax;
            result.saturated = true;
            return result;
        }
    }
    result.whole = whole;
    result.hasRemainder = m_fraction.size() > 2 && m_fraction.find_first_not_of('0', 2) != std::string::npos;
    return result;
}

int64_t TypedAmount::hundredthsTruncated() const
{
    const Hundredths magnitude = magnitudeHundredths();
    return isNegative() ? -magnitude.whole : magnitude.whole;
}

int64_t TypedAmount::hundredthsHalfEven() const
{
    Hundredths magnitude = magnitudeHundredths();
    if (!magnitude.saturated && magnitude.hasRemainder) {
        const char first = m_fraction[2];
        // A remainder means at least three decimals, so index 2 exists; a search from 3 on finds
        // nothing when there are no more.
        const bool restIsZero = m_fraction.find_first_not_of('0', 3) == std::string::npos;
        const bool isTie = first == '5' && restIsZero;
        // A tie goes to the even hundredth: 0.125 stays at 12 and 0.135 rises from 13 to 14, while
        // 0.1251 is past the tie and gives 13.
        const bool roundsUp = first > '5' || (first == '5' && !restIsZero) || (isTie && magnitude.whole % 2 != 0);
        if (roundsUp && magnitude.whole < kMax) {
            ++magnitude.whole;
        }
    }
    return isNegative() ? -magnitude.whole : magnitude.whole;
}

int TypedAmount::compareMagnitude(int64_t hundredths) const
{
    if (hundredths < 0) {
        return 1;
    }
    const Hundredths magnitude = magnitudeHundredths();
    if (magnitude.saturated || magnitude.whole > hundredths) {
        return 1;
    }
    if (magnitude.whole < hundredths) {
        return -1;
    }
    // With equal hundredths the dropped decimals decide: 12.345 is greater than 1234.
    return magnitude.hasRemainder ? 1 : 0;
}

int TypedAmount::compareHundredths(int64_t hundredths) const
{
    if (!isNegative()) {
        return compareMagnitude(hundredths);
    }
    // -m against h is m against -h turned round; -INT64_MIN does not exist, and every negative
    // value lies above it.
    if (hundredths == std::numeric_limits<int64_t>::min()) {
        return 1;
    }
    return -compareMagnitude(-hundredths);
}

int TypedAmount::decimalCount() const
{
    // Trailing zeros do not count, so "1.250" has two decimals.
    const std::size_t last = m_fraction.find_last_not_of('0');
    return last == std::string::npos ? 0 : static_cast<int>(last + 1);
}

std::string TypedAmount::truncatedText(int decimals) const
{
    std::string fraction = m_fraction.substr(0, static_cast<std::size_t>(decimals > 0 ? decimals : 0));
    const std::size_t last = fraction.find_last_not_of('0');
    fraction.resize(last == std::string::npos ? 0 : last + 1);
    // Decided after the cut, so -0.004 at two decimals gives "0" without a sign.
    const bool isZeroText = m_integer.empty() && fraction.empty();
    std::string text = (m_negative && !isZeroText ? "-" : "") + (m_integer.empty() ? std::string("0") : m_integer);
    if (!fraction.empty()) {
        text += "." + fraction;
    }
    return text;
}

std::string TypedAmount::plainText() const
{
    // Asking for all stored decimals cuts nothing but trailing zeros: "1,234.50" gives "1234.5".
    return truncatedText(static_cast<int>(m_fraction.size()));
}
