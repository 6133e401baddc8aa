// Money and number texts and the number readers of Format.
#include "core/Format.h"

#include "core/CoreHooks.h"
#include "core/InvariantNumber.h"

#include <cmath>
#include <limits>
#include <regex>

namespace {

using Grouping = InvariantNumber::Grouping;
using Cents = InvariantNumber::Cents;

// The dollar sign goes in front of the finished text, so grouping and decimals must be done before
// this call.
std::string withPrefix(bool isCurrency, std::string text)
{
    return isCurrency ? "$" + text : text;
}

// Keeps error messages short; the text comes from a packet or document.
std::string quoted(const std::string& text)
{
    constexpr size_t kShown = 40;
    // A text of exactly 40 bytes is shown whole; from 41 on, the first 40 are followed by three
    // dots.
    return "'" + (text.size() > kShown ? text.substr(0, kShown) + "..." : text) + "'";
}

} // namespace

// Answers true only when the table's facts are found and name the currency "TOURN". A negative
// channel, an unset hook or an unknown table gives false, so the money texts keep their dollar
// sign in those cases.
bool Format::isTournamentCurrency(int32_t channel)
{
    if (channel < 0) {
        return false;
    }
    const CoreHooks& hooks = CoreHooks::current();
    const TableFacts* table = hooks.tableFacts ? hooks.tableFacts(channel) : nullptr;
    return table != nullptr && table->currencyType == "TOURN";
}

std::string Format::CentFixFormatWithCent(int32_t amount, bool isCurrency, int32_t channel)
{
    return CentFixFormatWithCent(static_cast<int64_t>(amount), isCurrency, channel);
}

std::string Format::CentFixFormatWithCent(int64_t amount, bool isCurrency, int32_t channel)
{
    const std::string text = InvariantNumber::centsAsDollars(amount, Cents::Always, Grouping::Thousands);
    return withPrefix(isCurrency && !isTournamentCurrency(channel), text);
}

std::string Format::CentFlexFormatWithCent(int32_t amount, bool isCurrency, int32_t channel)
{
    return CentLongFlexFormatWithCent(static_cast<int64_t>(amount), isCurrency, channel);
}

std::string Format::CentLongFlexFormatWithCent(int64_t amount, bool isCurrency, int32_t channel)
{
    const std::string text = InvariantNumber::centsAsDollars(amount, Cents::WhenNeeded, Grouping::Thousands);
    return withPrefix(isCurrency && !isTournamentCurrency(channel), text);
}

std::string Format::CentToTournamentDollorCurrencyFlexed(int64_t amount, int32_t channel)
{
    // Passing false for the currency flag already rules out the dollar sign, so the channel is not
    // looked up and does not change the text.
    return CentLongFlexFormatWithCent(amount, false, channel) + "TB";
}

std::string Format::centToTournamentDollor(int32_t amount)
{
    return centToTournamentDollor(static_cast<int64_t>(amount));
}

std::string Format::centToTournamentDollor(int64_t amount)
{
    return InvariantNumber::centsAsDollars(amount, Cents::WhenNeeded, Grouping::Thousands) + "TB";
}

std::string Format::CentFixFormat(int32_t amount, bool isCurrency)
{
    return CentFixFormat(static_cast<int64_t>(amount), isCurrency);
}

std::string Format::CentFixFormat(int64_t amount, bool isCurrency)
{
    // The same text as toFlexed of the dollars with two places, taken from the exact cents.
    return withPrefix(isCurrency, InvariantNumber::centsAsDollars(amount, Cents::WhenNeeded, Grouping::None));
}

// Cents are cut off, not rounded: 123456 becomes 1234 and then "1,234".
std::string Format::playMoneyCurrencyFlex(int32_t amount)
{
    return appendComma(centToDollar(amount));
}

// Finds the thousands level of the dollars, then cuts the text out of the decimal digits of the
// cents, so nothing is rounded. 123456789 cents are 1234567 dollars: the count rises from 0 to 3,
// one leading digit is kept, and the text is "1.2M". A caller's starting count above 0 forces at
// least that level.
std::string Format::ToDollarFormat(int64_t amount, int32_t recursiveCount, bool isCurrency)
{
    if (recursiveCount >= 7) {
        return "error";
    }
    const int64_t dollars = amount / 100;
    int64_t scale = 1;
    for (int32_t level = 0; level < recursiveCount; ++level) {
        scale *= 1000;
    }
    // Each level up divides by another thousand; 1000^6 is the largest scale that fits 64 bits.
    while (scale <= dollars) {
        ++recursiveCount;
        if (recursiveCount >= 7) {
            return "error";
        }
        scale *= 1000;
    }
    const std::string prefix = isCurrency ? "$" : "";
    // Amounts below one dollar, negative ones included, leave here. The digit text below therefore
    // has no sign and at least three digits, which the cuts at size - 2 rely on.
    if (amount < 100) {
        return prefix + InvariantNumber::centsAsDollarsShortest(amount);
    }
    const std::string digits = std::to_string(amount);
    if (recursiveCount <= 1) {
        return prefix + digits.substr(0, digits.size() - 2) + "." + digits.substr(digits.size() - 2);
    }
    static constexpr const char* kSuffixes[] = {"K", "M", "G", "T", "P"};
    // The digits still include the two cent digits. At level 2 the dollars run from 1000 to
    // 999999, so there are 6 to 8 digits and 1 to 3 of them go before the point: 12345678 cents
    // give 8 - 6 + 1 = 3, hence "123.4K".
    const int leading = static_cast<int>(digits.size()) - 3 * recursiveCount + 1;
    if (leading < 1 || static_cast<size_t>(leading) >= digits.size()) {
        // Only a caller that starts above level 1 with a small amount gets here.
        return prefix + "0.0" + kSuffixes[recursiveCount - 2];
    }
    return prefix + digits.substr(0, static_cast<size_t>(leading)) + "." + digits[static_cast<size_t>(leading)]
        + kSuffixes[recursiveCount - 2];
}

std::string Format::ToDollarFormatPrizePoolTrim(int64_t amount, bool isCurrency)
{
    // Worked in whole cents rather than through a double, so 0.29 dollars stays 0.29.
    const std::string prefix = isCurrency ? "$" : "";
    if (amount < 0) {
        return prefix + "0";
    }
    // Below 1000 dollars the amount is written out in full, with cents only if there are some:
    // 25000 gives "250".
    if (amount < 100000) {
        if (amount % 100 != 0) {
            return prefix + InvariantNumber::centsAsDollars(amount, Cents::Always, Grouping::None);
        }
        return prefix + std::to_string(amount / 100);
    }
    // Hundredths of a thousand dollars are amount / 1000 cents; of a million, amount / 1e6.
    const bool thousands = amount < 100000000;
    // The division truncates, so a pool is never shown larger than it is: 199999 cents give 199
    // hundredths, "1.99K" and not "2K". Millions are the last step, so larger pools just get more
    // digits before the M.
    const int64_t hundredths = thousands ? amount / 1000 : amount / 1000000;
    std::string text = InvariantNumber::centsAsDollars(hundredths, Cents::WhenNeeded, Grouping::None);
    // Drops one closing zero of a fraction, so "1.50" becomes "1.5"; the search for a point
    // protects whole numbers such as "10".
    if (text.size() > 1 && text.find('.') != std::string::npos && text.back() == '0') {
        text.pop_back();
    }
    return prefix + text + (thousands ? "K" : "M");
}

std::string Format::nFormmtter(double num, bool digits)
{
    // Written as a negated comparison so that NaN is refused along with amounts below one dollar
    // (100 cents).
    if (!(num >= 100)) {
        return "ERROR";
    }
    static const SI kScale[] = {{1, ""}, {1e3, "K"}, {1e6, "Mil"}, {1e9, "G"}, {1e12, "T"}, {1e15, "P"}};
    const double dollars = num / 100;
    const SI* step = &kScale[0];
    // Up to 9999 dollars the amount stays unscaled; suffixes start at 10000. The loop has no early
    // exit and the last match wins, so the table must stay in ascending order. 1234500 cents are
    // 12345 dollars, which matches 1 and 1e3 and gives "12K" without digits.
    if (dollars >= 10000) {
        for (const SI& candidate : kScale) {
            if (dollars >= candidate.value) {
                step = &candidate;
            }
        }
    }
    const double scaled = dollars / step->value;
    // Without digits the fraction is cut off, not rounded; a text that has no point is kept whole,
    // since the search then yields npos.
    if (!digits) {
        const std::string text = InvariantNumber::shortest(scaled);
        return text.substr(0, text.find('.')) + step->symbol;
    }
    return InvariantNumber::upTo(scaled, 2, Grouping::Thousands) + step->symbol;
}

std::string Format::FormatChipsAsBigBlinds(int64_t chips, int64_t bigBlind, bool addBbSuffix)
{
    // A big blind of 0 or less would make the division meaningless, so it yields an empty text,
    // without the suffix, as do negative chips.
    if (chips < 0 || bigBlind <= 0) {
        return "";
    }
    // More than two decimals are floored, so a stack is not overstated: 1000 chips at a big blind
    // of 300 read as "3.33BB", and 250 at 100 as "2.5BB".
    const double value = numberFormatFlex(static_cast<double>(chips) / static_cast<double>(bigBlind));
    std::string text = InvariantNumber::shortest(value);
    if (text.size() > 2 && text.ends_with(".0")) {
        text.resize(text.size() - 2);
    }
    return addBbSuffix ? text + "BB" : text;
}

std::string Format::KeyPadCommmaFormat(std::string text, bool isCurrency, int32_t channel, bool isShowChipsBB)
{
    static const std::regex kLeadingGroup(R"(^([+-]?\d+)(\d{3}))");
    std::smatch match;
    // The greedy first group leaves just the last three digits of the leading run, so each pass
    // adds one comma, from the right: "1234567.89" becomes "1234,567.89", then "1,234,567.89". The
    // anchor keeps digits after the point ungrouped, and the loop ends once fewer than four digits
    // lead the text.
    while (std::regex_search(text, match, kLeadingGroup)) {
        // The match refers into the text, so the new value is built completely before it replaces
        // the old one; the next search then fills the match again.
        text = match.format("$1,$2") + match.suffix().str();
    }
    // The sign is added after the grouping because the pattern expects digits, or a plus or minus,
    // at the very start.
    if (isCurrency && !isTournamentCurrency(channel)) {
        text = "$" + text;
    }
    if (isShowChipsBB) {
        text += " BB";
    }
    return text;
}

int64_t Format::dollarToCent(int32_t value)
{
    // Widened first, so amounts above 21,474,836 dollars keep their cents.
    return value > 0 ? static_cast<int64_t>(value) * 100 : value;
}

// Positive amounts lose their cents, 199 giving 1. Zero and negative values are returned
// unchanged, so -1 stays -1 instead of being divided to 0.
int32_t Format::centToDollar(int32_t value)
{
    return value > 0 ? value / 100 : value;
}

int64_t Format::centToDollar(int64_t value)
{
    return value > 0 ? value / 100 : value;
}

// Everything below 1000 skips the grouping, negative values included.
std::string Format::appendComma(int32_t value)
{
    return value < 1000 ? std::to_string(value) : toLocaleStringForENUS(value);
}

std::string Format::toLocaleStringForENUS(int32_t value)
{
    return InvariantNumber::integer(value, Grouping::Thousands);
}

// Works on the shortest text of the value instead of rounding it: with two places, 2.345 gives
// "2.34" and 2.5 gives "2.50". A text without a point is returned as it is, with no zeros added.
std::string Format::toFlexed(double value, int32_t point)
{
    const std::string text = InvariantNumber::shortest(value);
    const size_t dot = text.find('.');
    if (dot == std::string::npos) {
        return text;
    }
    const std::string integerPart = text.substr(0, dot);
    std::string fraction = text.substr(dot + 1);
    if (point <= 0) {
        return integerPart;
    }
    // This one resize both cuts surplus digits and pads missing ones with zeros.
    fraction.resize(static_cast<size_t>(point), '0');
    return integerPart + "." + fraction;
}

double Format::numberFormatFlex(double value)
{
    // Zero, negative values and NaN all end up as 0.
    if (!(value > 0)) {
        return 0;
    }
    // Only a value with more than two decimals is floored; one that already fits is returned
    // untouched.
    return InvariantNumber::decimalCount(value) > 2 ? InvariantNumber::floorToDecimals(value, 2) : value;
}

// Takes one decimal off a value that has one or two: 2.37 becomes 2.3 and 2.5 becomes 2. Longer
// fractions are also cut to one decimal, so 2.375 gives 2.3.
double Format::spliceLastNumber(double num)
{
    const int decimals = InvariantNumber::decimalCount(num);
    if (decimals == 0) {
        return num;
    }
    if (decimals == 1) {
        return std::floor(num);
    }
    return InvariantNumber::floorToDecimals(num, 1);
}

int32_t Format::ToInt(const engine::Json& node)
{
    const std::string text = ToString(node);
    const std::optional<int64_t> value = InvariantNumber::parseInteger(text);
    // Parsing in 64 bits first lets an oversized value be refused instead of wrapping in the cast:
    // 3000000000 throws.
    if (!value || *value < std::numeric_limits<int32_t>::min() || *value > std::numeric_limits<int32_t>::max()) {
        throw FormatError("ToInt: " + quoted(text) + " is not a 32-bit integer");
    }
    return static_cast<int32_t>(*value);
}

int64_t Format::ToLong(const engine::Json& node)
{
    const std::string text = ToString(node);
    const std::optional<int64_t> value = InvariantNumber::parseInteger(text);
    if (!value) {
        throw FormatError("ToLong: " + quoted(text) + " is not a 64-bit integer");
    }
    return *value;
}

float Format::ToFloat(const engine::Json& node)
{
    const std::string text = ToString(node);
    const std::optional<double> value = InvariantNumber::parseFloat(text);
    if (!value) {
        throw FormatError("ToFloat: " + quoted(text) + " is not a number");
    }
    // The narrowing to float keeps about seven significant digits, so 16777217 comes back as
    // 16777216; ToDecimal returns the double itself.
    return static_cast<float>(*value);
}

double Format::ToDecimal(const engine::Json& node)
{
    const std::string text = ToString(node);
    const std::optional<double> value = InvariantNumber::parseAny(text);
    if (!value) {
        throw FormatError("ToDecimal: " + quoted(text) + " is not a number");
    }
    return *value;
}

// Trims the text and lowers ASCII letters, so " True " is accepted. Just the two words count; "1",
// "0" and an empty text throw, and the message quotes the text as it was before trimming.
bool Format::ToBool(const engine::Json& node)
{
    const std::string text = ToString(node);
    std::string lowered(InvariantNumber::trim(text));
    for (char& c : lowered) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    if (lowered == "true") {
        return true;
    }
    if (lowered == "false") {
        return false;
    }
    throw FormatError("ToBool: " + quoted(text) + " is not a boolean");
}

bool Format::IsExponentialFormat(std::string_view text)
{
    // The letter alone is not enough, since "Hello" contains one too; the whole text must also
    // parse as a number. A plain "2500" is a number but has no exponent, so it gives false.
    const bool hasExponent = text.find_first_of("Ee") != std::string_view::npos;
    return hasExponent && InvariantNumber::parseFloat(text).has_value();
}
