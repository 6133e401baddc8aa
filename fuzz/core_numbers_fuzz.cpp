// The core's number readers and the formatters that show what they read: the input is read as
// a JSON text value and, where it parses, as a JSON document, the way packet fields are.
#include "core/Common.h"
#include "core/Format.h"
#include "core/InvariantNumber.h"
#include "fuzz/FuzzInput.h"
#include "platform/json/Json.h"

#include <cmath>
#include <optional>
#include <string>

namespace {

// Turns a FormatError into an empty result, so a refused value just skips the formatters that
// depend on it. Other exceptions pass through and end the run. The result type follows from what
// the reader returns.
template <class Read>
auto tryRead(Read read) -> std::optional<decltype(read())>
{
    try {
        return read();
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

// Each reading is tried on its own: a value that one number type refuses can still be shown
// through another.
void readAndShow(const engine::Json& value)
{
    // The number read is used as an amount and, in the second big blind call, as the big blind
    // itself, so zero and negative big blinds are covered too.
    if (const auto whole = tryRead([&] { return Format::ToLong(value); })) {
        (void)Format::CentLongFlexFormatWithCent(*whole, true, -1);
        (void)Format::CentFixFormatWithCent(*whole, true, -1);
        (void)Format::CentToTournamentDollorCurrencyFlexed(*whole, -1);
        (void)Format::centToTournamentDollor(*whole);
        (void)Format::CentFixFormat(*whole, true);
        (void)Format::ToDollarFormat(*whole, 1, true);
        (void)Format::ToDollarFormatPrizePoolTrim(*whole, true);
        (void)Format::centToDollar(*whole);
        (void)Format::FormatChipsAsBigBlinds(*whole, 100, true);
        (void)Format::FormatChipsAsBigBlinds(1000, *whole, true);
        (void)Format::nFormmtter(static_cast<double>(*whole), true);
    }
    if (const auto small = tryRead([&] { return Format::ToInt(value); })) {
        (void)Format::CentFlexFormatWithCent(*small, true, -1);
        (void)Format::playMoneyCurrencyFlex(*small);
        (void)Format::dollarToCent(*small);
        (void)Format::appendComma(*small);
        (void)Format::toLocaleStringForENUS(*small);
        (void)Common::getOrdinal(*small);
    }
    if (const auto seconds = tryRead([&] { return Format::ToFloat(value); })) {
        (void)Format::TimeToString(Format::ConvertSSToMMSS(*seconds));
    }
    // Infinities and NaN, should the reader return them, still go through these formatters; only
    // the check of reading back leaves them out.
    if (const auto real = tryRead([&] { return Format::ToDecimal(value); })) {
        (void)Format::toFlexed(*real, 2);
        (void)Format::numberFormatFlex(*real);
        (void)Format::spliceLastNumber(*real);
        (void)Format::nFormmtter(*real, false);
        (void)InvariantNumber::shortest(*real);
        (void)InvariantNumber::fixed(*real, 2, InvariantNumber::Grouping::Thousands);
        (void)InvariantNumber::upTo(*real, 2, InvariantNumber::Grouping::None);
        // NaN is unequal even to itself, so it could never pass the comparison below.
        if (std::isfinite(*real)) {
            const std::optional<double> back = InvariantNumber::parseFloat(InvariantNumber::shortest(*real));
            // The comparison is exact, without tolerance: the shortest text for 0.1 has to give
            // the very same double.
            if (!back || *back != *real) {
                fuzz::fail("the shortest text must read back as the same number", InvariantNumber::shortest(*real));
            }
        }
    }
    (void)tryRead([&] { return Format::ToBool(value); });
}

} // namespace

// The raw text also goes straight to the readers that take text, apart from the two passes through
// readAndShow.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::quietLogs();
    const std::string_view text = fuzz::asText(data, size);
    readAndShow(engine::Json(text));
    (void)Format::IsExponentialFormat(text);
    (void)InvariantNumber::parseInteger(text);
    (void)InvariantNumber::parseAny(text);
    (void)InvariantNumber::groupDigits(text);
    (void)Format::KeyPadCommmaFormat(std::string(text), true, -1, true);
    (void)Common::getRationalToPercentage(text, true);
    // The input 12 is read above as the text "12" and here as the number 12, so both forms of a
    // packet field are covered. Text that is not valid JSON gets the first pass only.
    if (const std::optional<engine::Json> document = engine::Json::parseStrict(text)) {
        readAndShow(*document);
        (void)tryRead([&] { return Common::getPrizes(*document, "real"); });
    }
    return 0;
}
