// Number texts in the client's one culture: "." decimal point, "," groups of three, leading "-".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Every number the client shows or reads goes through these rules, never through the process
// locale, so a device set to another language still shows "1,234.50".
class InvariantNumber {
public:
    enum class Grouping { None, Thousands };

    // Inserts "," every three digits of the integer part of a plain number text ("-1234.5"
    // gives "-1,234.5").
    static std::string groupDigits(std::string_view plainNumber);

    static std::string integer(int64_t value, Grouping grouping = Grouping::None);

    // An exact cent amount as dollars: "N2" style always with two decimals, the flexible style
    // without decimals when the amount is whole dollars. Every digit of the amount is kept.
    enum class Cents { Always, WhenNeeded };
    static std::string centsAsDollars(int64_t cents, Cents decimals, Grouping grouping);
    // An exact cent amount as the shortest plain dollar text ("0.5", "0.05", "-12.34", "3").
    static std::string centsAsDollarsShortest(int64_t cents);

    // The shortest plain text that reads back as the same double ("0.5", "-12.34", "3");
    // never in exponent form.
    static std::string shortest(double value);
    // Exactly `decimals` decimals, rounded half away from zero ("N2" and "0.00" patterns).
    static std::string fixed(double value, int decimals, Grouping grouping);
    // Up to `maxDecimals` decimals, rounded half away from zero, trailing zeros and a bare point
    // dropped ("0.##" pattern).
    static std::string upTo(double value, int maxDecimals, Grouping grouping);

    // Digits after the point in the shortest text.
    static int decimalCount(double value);
    // Rounds toward negative infinity at `decimals` decimals, computed on the shortest text so a
    // value such as 0.29 is not lost to binary rounding.
    static double floorToDecimals(double value, int decimals);

    // Integer style: surrounding white space and one leading sign.
    static std::optional<int64_t> parseInteger(std::string_view text);
    // Float style: white space, leading sign, group separators, decimal point and exponent.
    static std::optional<double> parseFloat(std::string_view text);
    // Any style: float style plus a trailing sign, parentheses for a negative value and a
    // currency symbol ("$" or the generic "¤").
    static std::optional<double> parseAny(std::string_view text);

    static bool isWhiteSpace(char c);
    static std::string_view trim(std::string_view text);
};
