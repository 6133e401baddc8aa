// Display texts of amounts, numbers, server texts and clock records, and the JSON readers.
#pragma once

#include "core/FormatError.h"
#include "platform/json/Json.h"
#include "platform/ui/Color.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// One step of a magnitude scale: its factor and the symbol written after the scaled value.
struct SI {
    double value = 1;
    std::string symbol;
};

// Stateless: every operation is static. Amounts are integer cents; a `channel` is a table slot
// 0..3 (or -1 for none), and at a table whose currency is "TOURN" the amount is tournament chips
// and no "$" is written. Number texts follow InvariantNumber whatever the process locale is.
class Format {
public:
    // Money.
    static std::string CentFixFormatWithCent(int32_t amount, bool isCurrency = true, int32_t channel = -1);
    static std::string CentFixFormatWithCent(int64_t amount, bool isCurrency = true, int32_t channel = -1);
    static std::string CentFlexFormatWithCent(int32_t amount, bool isCurrency = true, int32_t channel = -1);
    static std::string CentLongFlexFormatWithCent(int64_t amount, bool isCurrency = true, int32_t channel = -1);
    static std::string CentToTournamentDollorCurrencyFlexed(int64_t amount, int32_t channel = -1);
    static std::string centToTournamentDollor(int32_t amount);
    static std::string centToTournamentDollor(int64_t amount);
    static std::string CentFixFormat(int32_t amount, bool isCurrency = true);
    static std::string CentFixFormat(int64_t amount, bool isCurrency = true);
    static std::string playMoneyCurrencyFlex(int32_t amount);
    static std::string ToDollarFormat(int64_t amount, int32_t recursiveCount = 1, bool isCurrency = true);
    static std::string ToDollarFormatPrizePoolTrim(int64_t amount, bool isCurrency = true);
    static std::string nFormmtter(double num, bool digits = false);
    static std::string FormatChipsAsBigBlinds(int64_t chips, int64_t bigBlind, bool addBbSuffix = true);
    static std::string KeyPadCommmaFormat(std::string text, bool isCurrency, int32_t channel, bool isShowChipsBB);

    // Numbers.
    static int64_t dollarToCent(int32_t value);
    static int32_t centToDollar(int32_t value);
    static int64_t centToDollar(int64_t value);
    static std::string appendComma(int32_t value);
    static std::string toLocaleStringForENUS(int32_t value);
    static std::string toFlexed(double value, int32_t point);
    static double numberFormatFlex(double value);
    static double spliceLastNumber(double num);

    // Readers of JSON values: the printed text without double quotes, parsed. A text that does
    // not parse (a missing value prints as null) throws FormatError.
    static int32_t ToInt(const engine::Json& node);
    static int64_t ToLong(const engine::Json& node);
    static float ToFloat(const engine::Json& node);
    static double ToDecimal(const engine::Json& node);
    static bool ToBool(const engine::Json& node);
    static bool IsExponentialFormat(std::string_view text);

    // JSON accessors. ToString is the universal way a text is read from JSON: a text value's
    // characters (escapes decoded), a number's digits, "true" or "false", an object or array in
    // its printed form; every double quote removed.
    static std::string ToString(const engine::Json& node);
    // Reads a JSON document that arrives escaped inside a text value, from that value's printed
    // form with its escapes (`value.dump()`): double quotes removed, backslashes made quotes.
    static engine::Json ToJSONObject(std::string_view text);
    static int32_t getListLength(const engine::Json& list);
    static int32_t indexOf(const engine::Json& list, std::string_view text);
    static int32_t indexOf(const engine::Json& list, int32_t number);

    // Server texts and colours.
    static std::string replaceNewLine(std::string text);
    static std::string MigrateMsg(std::string text);
    static std::string CapitalizeString(std::string_view text);
    static std::string CapitalizeEachWord(std::string_view text);
    // ASCII letters upper- or lower-cased; other characters (any script without case) unchanged.
    static std::string ToUpperAscii(std::string text);
    static std::string ToLowerAscii(std::string text);
    static engine::Color ParseColor(std::string_view text);
    // Red, green, blue and alpha bytes.
    static std::array<uint8_t, 4> ParseColor32(std::string_view text);
    static std::string ParsingData(std::string_view type, std::string_view data);

    // Clock records {"hour", "min", "sec"}.
    static engine::Json ConvertSSToMMSS(float seconds);
    static std::string TimeToString(const engine::Json& record);

private:
    // True when the slot holds a table whose amounts are tournament chips.
    static bool isTournamentCurrency(int32_t channel);
};
