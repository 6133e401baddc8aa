// Number texts in the client's one culture.
#include "core/InvariantNumber.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace {

// Enough digits beyond the rounding position that a double just below a tie is never taken
// for the tie itself.
constexpr int kGuardDigits = 40;

// Two bytes in UTF-8, so the symbol is matched as a piece of text and not as a single char.
constexpr std::string_view kGenericCurrency = "\xC2\xA4";

std::string nonFinite(double value)
{
    // NaN is asked for first because it compares false with 0 and would otherwise come out as
    // "Infinity".
    if (std::isnan(value)) {
        return "NaN";
    }
    return value < 0 ? "-Infinity" : "Infinity";
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Adds one unit in the last digit of a plain non-negative decimal text ("9.99" gives "10.00").
std::string incrementLastDigit(std::string text)
{
    int index = static_cast<int>(text.size()) - 1;
    while (index >= 0) {
        char& c = text[static_cast<size_t>(index)];
        if (c == '.') {
            --index;
            continue;
        }
        // A nine turns to zero and the carry moves left, stepping over the point; the first
        // smaller digit takes the carry and ends the work.
        if (c == '9') {
            c = '0';
            --index;
            continue;
        }
        ++c;
        return text;
    }
    // The carry has left the leftmost digit: "99" is "00" by now and becomes "100".
    return "1" + text;
}

// The magnitude rounded half away from zero to `decimals` decimals, as a plain text.
std::string roundedMagnitude(double magnitude, int decimals)
{
    char buffer[512];
    // The digits are cut from a longer expansion instead of letting to_chars round at `decimals`,
    // because it settles an exact tie toward the even digit: 0.125 at two decimals would give
    // "0.12", and here gives "0.13".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed,
        decimals + kGuardDigits);
    std::string exact(buffer, result.ec == std::errc() ? result.ptr : buffer);
    const size_t point = exact.find('.');
    std::string integerPart = exact.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : exact.substr(point + 1);
    // One digit past the kept ones decides the rounding. The double nearest to 2.675 expands to
    // 2.67499..., so at two decimals that digit is 4 and the result is "2.67".
    fraction.resize(static_cast<size_t>(decimals) + 1, '0');
    const bool roundUp = fraction[static_cast<size_t>(decimals)] >= '5';
    fraction.resize(static_cast<size_t>(decimals));
    std::string kept = decimals > 0 ? integerPart + "." + fraction : integerPart;
    return roundUp ? incrementLastDigit(kept) : kept;
}

bool isAllZero(std::string_view text)
{
    for (char c : text) {
        if (isDigit(c) && c != '0') {
            return false;
        }
    }
    return true;
}

// Digits with group separators in the integer part, an optional point with digits and an
// optional exponent; the result is the text without separators, ready for from_chars.
std::optional<std::string> cleanFloatBody(std::string_view body)
{
    std::string integerDigits;
    std::string fractionDigits;
    std::string exponent;
    size_t index = 0;
    // A comma needs a digit before it, but the size of the groups is not checked: "1,234" and
    // "12,34" both give "1234", while ",5" is refused.
    while (index < body.size() && (isDigit(body[index]) || body[index] == ',')) {
        if (body[index] != ',') {
            integerDigits += body[index];
        } else if (integerDigits.empty()) {
            return std::nullopt;
        }
        ++index;
    }
    if (index < body.size() && body[index] == '.') {
        ++index;
        while (index < body.size() && isDigit(body[index])) {
            fractionDigits += body[index++];
        }
    }
    // Digits on one side of the point are enough, so ".5" and "5." pass; a lone point or an empty
    // body does not.
    if (integerDigits.empty() && fractionDigits.empty()) {
        return std::nullopt;
    }
    if (index < body.size() && (body[index] == 'e' || body[index] == 'E')) {
        ++index;
        exponent = "e";
        if (index < body.size() && (body[index] == '+' || body[index] == '-')) {
            exponent += body[index++];
        }
        const size_t digitsStart = index;
        while (index < body.size() && isDigit(body[index])) {
            exponent += body[index++];
        }
        // An exponent mark needs at least one digit after it, so "1e" and "1e+" are refused as a
        // whole and not read as 1.
        if (index == digitsStart) {
            return std::nullopt;
        }
    }
    if (index != body.size()) {
        return std::nullopt;
    }
    std::string cleaned = integerDigits.empty() ? "0" : integerDigits;
    if (!fractionDigits.empty()) {
        cleaned += "." + fractionDigits;
    }
    return cleaned + exponent;
}

std::optional<double> readDouble(const std::string& cleaned, bool negative)
{
    double value = 0;
    const char* end = cleaned.data() + cleaned.size();
    const auto result = std::from_chars(cleaned.data(), end, value);
    if (result.ptr != end) {
        return std::nullopt;
    }
    if (result.ec == std::errc::result_out_of_range) {
        // A value too large for a double reads as infinity; an underflow reads as zero.
        value = std::fabs(value) < 1.0 ? 0.0 : std::numeric_limits<double>::infinity();
    } else if (result.ec != std::errc()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

bool stripPrefix(std::string_view& text, std::string_view prefix)
{
    if (text.substr(0, prefix.size()) == prefix) {
        text.remove_prefix(prefix.size());
        return true;
    }
    return false;
}

bool stripSuffix(std::string_view& text, std::string_view suffix)
{
    // The length is tested first; with a shorter text the unsigned subtraction would wrap and
    // substr would throw.
    if (text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix) {
        text.remove_suffix(suffix.size());
        return true;
    }
    return false;
}

// Takes at most one symbol off the chosen end. The symbol is optional, so parseAny ignores the
// answer and reads on either way.
bool stripCurrency(std::string_view& text, bool atStart)
{
    if (atStart) {
        return stripPrefix(text, "$") || stripPrefix(text, kGenericCurrency);
    }
    return stripSuffix(text, "$") || stripSuffix(text, kGenericCurrency);
}

} // namespace

bool InvariantNumber::isWhiteSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Narrows the view without copying, so the result points into the caller's text and must not
// outlive it; an all-blank text gives an empty view.
std::string_view InvariantNumber::trim(std::string_view text)
{
    while (!text.empty() && isWhiteSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isWhiteSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::string InvariantNumber::groupDigits(std::string_view plainNumber)
{
    size_t start = 0;
    if (!plainNumber.empty() && (plainNumber[0] == '-' || plainNumber[0] == '+')) {
        start = 1;
    }
    size_t end = start;
    while (end < plainNumber.size() && isDigit(plainNumber[end])) {
        ++end;
    }
    std::string out(plainNumber.substr(0, start));
    const size_t count = end - start;
    for (size_t index = 0; index < count; ++index) {
        // Looks at how many digits are still to come: in "1234567" six are left at index 1 and
        // three at index 4, giving "1,234,567". The index test prevents a leading comma.
        if (index > 0 && (count - index) % 3 == 0) {
            out += ',';
        }
        out += plainNumber[start + index];
    }
    out += plainNumber.substr(end);
    return out;
}

std::string InvariantNumber::integer(int64_t value, Grouping grouping)
{
    std::string text = std::to_string(value);
    return grouping == Grouping::Thousands ? groupDigits(text) : text;
}

std::string InvariantNumber::centsAsDollars(int64_t cents, Cents decimals, Grouping grouping)
{
    // The magnitude is taken as unsigned so the most negative amount keeps its digits.
    const bool negative = cents < 0;
    const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(cents) : static_cast<uint64_t>(cents);
    const uint64_t dollars = magnitude / 100;
    const uint64_t rest = magnitude % 100;
    std::string text = std::to_string(dollars);
    if (grouping == Grouping::Thousands) {
        text = groupDigits(text);
    }
    if (decimals == Cents::Always || rest != 0) {
        text += '.';
        // The tens digit is written even when it is zero, so 1205 cents read "12.05" and not
        // "12.5".
        text += static_cast<char>('0' + rest / 10);
        text += static_cast<char>('0' + rest % 10);
    }
    return negative ? "-" + text : text;
}

std::string InvariantNumber::centsAsDollarsShortest(int64_t cents)
{
    std::string text = centsAsDollars(cents, Cents::WhenNeeded, Grouping::None);
    // WhenNeeded has already left out a ".00", so at most one zero can go: 50 gives "0.5" and 5
    // stays "0.05". Looking for the point protects the zero of "10".
    if (text.find('.') != std::string::npos && text.back() == '0') {
        text.pop_back();
    }
    return text;
}

std::string InvariantNumber::shortest(double value)
{
    if (!std::isfinite(value)) {
        return nonFinite(value);
    }
    // Negative zero also equals 0, so it loses the sign that to_chars would print.
    if (value == 0) {
        return "0";
    }
    char buffer[512];
    // Without an exponent the smallest doubles need more than 300 zeros after the point and the
    // largest 309 digits; the buffer has room for both.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return std::string(buffer, result.ec == std::errc() ? result.ptr : buffer);
}

std::string InvariantNumber::fixed(double value, int decimals, Grouping grouping)
{
    if (!std::isfinite(value)) {
        return nonFinite(value);
    }
    // Rounding the magnitude makes both signs round alike, so -2.5 without decimals gives "-3".
    // The sign goes in front last, after the grouping.
    std::string text = roundedMagnitude(std::fabs(value), decimals);
    if (grouping == Grouping::Thousands) {
        text = groupDigits(text);
    }
    // A value that rounds to zero shows no sign.
    return value < 0 && !isAllZero(text) ? "-" + text : text;
}

std::string InvariantNumber::upTo(double value, int maxDecimals, Grouping grouping)
{
    std::string text = fixed(value, maxDecimals, grouping);
    // Without a point the trailing zeros belong to the integer part and must stay: "100" is kept,
    // while "2.50" becomes "2.5" and "3.00" becomes "3".
    if (text.find('.') != std::string::npos) {
        while (!text.empty() && text.back() == '0') {
            text.pop_back();
        }
        if (!text.empty() && text.back() == '.') {
            text.pop_back();
        }
    }
    return text;
}

int InvariantNumber::decimalCount(double value)
{
    const std::string text = shortest(value);
    const size_t point = text.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

double InvariantNumber::floorToDecimals(double value, int decimals)
{
    // Besides keeping such a value exactly as it is, this makes sure there are digits to drop
    // below; the cut at the point and the step away from zero rely on that.
    if (!std::isfinite(value) || decimalCount(value) <= decimals) {
        return value;
    }
    const bool negative = value < 0;
    std::string text = shortest(std::fabs(value));
    const size_t point = text.find('.');
    std::string kept = text.substr(0, decimals > 0 ? point + 1 + static_cast<size_t>(decimals) : point);
    // Digits were dropped, so a negative value moves one unit further from zero.
    if (negative) {
        // At two decimals -1.234 is cut to "1.23" and raised to "1.24", giving -1.24; a positive
        // 1.234 stays at the cut 1.23.
        kept = incrementLastDigit(kept);
    }
    double result = 0;
    std::from_chars(kept.data(), kept.data() + kept.size(), result);
    return negative ? -result : result;
}

std::optional<int64_t> InvariantNumber::parseInteger(std::string_view text)
{
    text = trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    // from_chars stops at the first foreign character and still reports success, so the digits are
    // checked beforehand; this refuses "12a" and "1,234".
    for (char c : text) {
        if (!isDigit(c)) {
            return std::nullopt;
        }
    }
    uint64_t magnitude = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (result.ec != std::errc()) {
        return std::nullopt;
    }
    constexpr uint64_t kMaxPositive = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    if (negative) {
        // The negative side reaches one further: 9223372036854775808 passes only with a minus, and
        // the unsigned subtraction then wraps to the bits of the lowest int64_t.
        if (magnitude > kMaxPositive + 1) {
            return std::nullopt;
        }
        return static_cast<int64_t>(0 - magnitude);
    }
    if (magnitude > kMaxPositive) {
        return std::nullopt;
    }
    return static_cast<int64_t>(magnitude);
}

std::optional<double> InvariantNumber::parseFloat(std::string_view text)
{
    text = trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const std::optional<std::string> cleaned = cleanFloatBody(text);
    if (!cleaned) {
        return std::nullopt;
    }
    return readDouble(*cleaned, negative);
}

std::optional<double> InvariantNumber::parseAny(std::string_view text)
{
    text = trim(text);
    bool negative = false;
    // Parentheses count as the one allowed sign, so "(5)" is -5 while "(-5)" and "(5-)" are
    // refused.
    if (text.size() >= 2 && text.front() == '(' && text.back() == ')') {
        negative = true;
        text = trim(text.substr(1, text.size() - 2));
    }
    bool signSeen = negative;
    // The symbol may stand on either side of a leading sign, hence the second attempt further
    // down: "$-5" and "-$5" both give -5.
    stripCurrency(text, true);
    text = trim(text);
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        if (signSeen) {
            return std::nullopt;
        }
        negative = text.front() == '-';
        signSeen = true;
        text.remove_prefix(1);
        text = trim(text);
        stripCurrency(text, true);
        text = trim(text);
    }
    // The trailing sign is taken before the trailing symbol, so "5$-" gives -5, while "5-$" keeps
    // its minus and is refused by cleanFloatBody.
    if (!text.empty() && (text.back() == '-' || text.back() == '+')) {
        if (signSeen) {
            return std::nullopt;
        }
        negative = text.back() == '-';
        text.remove_suffix(1);
        text = trim(text);
    }
    stripCurrency(text, false);
    text = trim(text);
    const std::optional<std::string> cleaned = cleanFloatBody(text);
    if (!cleaned) {
        return std::nullopt;
    }
    return readDouble(*cleaned, negative);
}
