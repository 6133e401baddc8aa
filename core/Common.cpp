// Small helpers shared by screens.
#include "core/Common.h"

#include "core/Format.h"
#include "core/Global.h"
#include "core/InvariantNumber.h"
#include "platform/device/DeviceInfo.h"
#include "platform/engine/Services.h"
#include "platform/ui/Utf8.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace {

// Changes only the ASCII letters A to Z, whatever the locale; the bytes of other UTF-8 characters
// stay as they are.
std::string lowerAscii(std::string text)
{
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

bool compareObjects(const engine::Json& source, const engine::Json& target)
{
    // Two values that are not objects count as different, even when they are equal. The recursion
    // relies on this when only the source's member is an object.
    if (!source.isObject() || !target.isObject() || source.size() != target.size()) {
        return false;
    }
    std::vector<std::string> sourceKeys = source.keys();
    std::vector<std::string> targetKeys = target.keys();
    std::sort(sourceKeys.begin(), sourceKeys.end());
    std::sort(targetKeys.begin(), targetKeys.end());
    // Once the sorted keys agree, each source key is known to exist in the target, so the lookups
    // below find a member.
    if (sourceKeys != targetKeys) {
        return false;
    }
    for (const auto& [key, value] : source.members()) {
        const engine::Json other = target[key];
        if (value.isObject()) {
            if (!compareObjects(value, other)) {
                return false;
            }
        } else if (Format::ToString(value) != Format::ToString(other)) {
            return false;
        }
    }
    return true;
}

} // namespace

std::string Common::getOrdinal(int32_t number)
{
    if (Global::global != nullptr && Global::global->profile.has("language")
        && Format::ToString(Global::global->profile["language"]) == "zho") {
        return std::to_string(number);
    }
    const std::string digits = std::to_string(number);
    // Zero and negative numbers leave here, so the remainders below are taken of positive numbers
    // only.
    if (number <= 0) {
        return digits + "th";
    }
    const int32_t lastTwo = number % 100;
    // The teens are tested before the last digit: 112 gives "112th", while 122 gives "122nd".
    if (lastTwo >= 11 && lastTwo <= 13) {
        return digits + "th";
    }
    switch (number % 10) {
    case 1: return digits + "st";
    case 2: return digits + "nd";
    case 3: return digits + "rd";
    default: return digits + "th";
    }
}

std::string Common::pad(std::string_view text, int32_t width, char padCharacter)
{
    if (width < 0) {
        return std::string(text);
    }
    // Counts characters rather than bytes, so a text with multi-byte characters is filled to the
    // same visible count.
    const auto length = static_cast<int64_t>(engine::utf8::length(text));
    if (length >= width) {
        return std::string(text);
    }
    return std::string(static_cast<size_t>(width - length), padCharacter) + std::string(text);
}

std::string Common::getRationalToPercentage(std::string_view ratio, bool skipZero)
{
    constexpr std::string_view kSeparator = " / ";
    const size_t split = ratio.find(kSeparator);
    if (split == std::string_view::npos) {
        return "";
    }
    const std::string_view left = ratio.substr(0, split);
    const std::string_view right = ratio.substr(split + kSeparator.size());
    // A second separator makes the form ambiguous, so "1 / 2 / 3" gives an empty text.
    if (right.find(kSeparator) != std::string_view::npos) {
        return "";
    }
    const std::optional<double> numerator = InvariantNumber::parseFloat(left);
    const std::optional<double> divisor = InvariantNumber::parseFloat(right);
    if (!numerator || !divisor || *divisor == 0) {
        return "";
    }
    const double percentage = *numerator * 100 / *divisor;
    using Grouping = InvariantNumber::Grouping;
    // A whole percentage has no decimals whatever skipZero says: "1 / 4" gives 25.
    if (std::floor(percentage) == percentage) {
        return InvariantNumber::fixed(percentage, 0, Grouping::Thousands);
    }
    // Only fractional percentages get here, such as 12.5 from "1 / 8". Thousands are grouped only
    // when skipZero is false.
    return skipZero ? InvariantNumber::upTo(percentage, 2, Grouping::None)
                    : InvariantNumber::fixed(percentage, 2, Grouping::Thousands);
}

// Builds the joined text and the cash sum in one pass, and decides only at the end which of them
// to return.
std::string Common::getPrizes(const engine::Json& prize, std::string_view mode)
{
    const bool isReal = mode == "real";
    std::vector<engine::Json> items;
    // A single prize is handled as a list of one.
    if (prize.isArray()) {
        items = prize.items();
    } else {
        items.push_back(prize);
    }
    std::string text;
    // The total is 64-bit and held to its range, so large cash prizes never wrap around.
    int64_t cashTotal = 0;
    bool isCashOnly = true;
    for (size_t index = 0; index < items.size(); ++index) {
        if (index > 0) {
            text += " + ";
        }
        const engine::Json& item = items[index];
        const std::string type = lowerAscii(Format::ToString(item["type"]));
        const engine::Json value = item["value"];
        if (type == "cash") {
            const int64_t cents = Format::ToLong(value);
            text += Format::CentLongFlexFormatWithCent(cents, isReal, -1);
            // On overflow the builtin stores the wrapped sum, so it is replaced at once. Both
            // operands then have the same sign, and the sign of cents tells which bound was
            // passed.
            if (__builtin_add_overflow(cashTotal, cents, &cashTotal)) {
                cashTotal = cents > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
            }
        } else if (type == "tournament dollars") {
            text += Format::centToTournamentDollor(Format::ToLong(value));
            isCashOnly = false;
        } else if (type == "point") {
            text += Format::ToString(value) + " pts";
            isCashOnly = false;
        } else if (type == "ticket") {
            const engine::Json name = value["name"]["text"];
            text += name.isEmpty() || name.isNull() ? std::string("Ticket") : "Ticket(" + Format::ToString(name) + ")";
            isCashOnly = false;
        }
    }
    // Cash items of 500 and 250 cents show as one amount of 750 cents. A total of zero or less
    // keeps the joined text.
    if (isCashOnly && cashTotal > 0) {
        return Format::CentLongFlexFormatWithCent(cashTotal, isReal, -1);
    }
    return text;
}

std::string Common::getOauthTokenType(bool isTicket)
{
    // The trailing blank is part of the result.
    return isTicket ? "Legacy " : "Bearer ";
}

// Each side is filled in separately, so a caller may give only one. The ratio is height over
// width: 1080 by 1920 gives about 1.78.
float Common::screenRatio(float width, float height)
{
    if (width <= 0 || height <= 0) {
        // The device's own size stands in for what the caller did not give.
        const engine::ScreenSize screen = engine::Services::current().device().screenSize();
        width = width > 0 ? width : static_cast<float>(screen.width);
        height = height > 0 ? height : static_cast<float>(screen.height);
    }
    return height / width;
}

float Common::pickWidth(float ratio, float bigTabletWidth, float smallTabletWidth, float phoneWidth)
{
    const float bigTablet = Global::global != nullptr ? Global::global->referenceRateForBigTablet : 1.5F;
    const float smallTablet = Global::global != nullptr ? Global::global->referenceRateForSmallTablet : 1.75F;
    if (ratio <= bigTablet) {
        return bigTabletWidth;
    }
    if (ratio <= smallTablet) {
        return smallTabletWidth;
    }
    return phoneWidth;
}

float Common::getCanvasReferenceWidthFromRate(float width, float height)
{
    return pickWidth(screenRatio(width, height), 1400, 1000, 800);
}

float Common::getCanvasReferenceWidth()
{
    // Two zeros make screenRatio take both sides from the device.
    return getCanvasReferenceWidthFromRate(0, 0);
}

float Common::getCanvasReferenceWidthForGC()
{
    // Uses the same limits as getCanvasReferenceWidth, with each width 1.25 times as large (1750
    // against 1400).
    return pickWidth(screenRatio(0, 0), 1750, 1250, 1000);
}

bool Common::CompareJSONObject(const engine::Json& source, const engine::Json& target)
{
    return compareObjects(source, target);
}
