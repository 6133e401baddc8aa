// A number the player typed, in currency units or big blinds, kept as exact decimal digits.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Typed money is turned into cents without going through a binary fraction, so "0.29" is
// 29 cents and "1.15" is 115, never one cent less. Amounts beyond the 64-bit range saturate.
class TypedAmount {
public:
    // Surrounding white space, one leading sign, digits with "," group separators anywhere
    // before the point, one "." and more digits; at least one digit. Anything else is none.
    static std::optional<TypedAmount> read(std::string_view text);

    bool isNegative() const { return m_negative && !isZero(); }
    bool isZero() const;

    // The value times 100 as a whole number: rounded half to even, or cut toward zero.
    int64_t hundredthsHalfEven() const;
    int64_t hundredthsTruncated() const;
    // The value times 100 against a whole number: -1 below, 0 equal, 1 above.
    int compareHundredths(int64_t hundredths) const;

    // Digits after the point, trailing zeros not counted.
    int decimalCount() const;
    // The value cut toward zero at `decimals` decimals, written without separators, trailing
    // zeros or a bare point ("12.345" at 2 gives "12.34", "3.10" at 2 gives "3.1").
    std::string truncatedText(int decimals) const;
    // The shortest plain text of the value ("007.50" gives "7.5").
    std::string plainText() const;

private:
    // The magnitude times 100 cut toward zero, whether it saturated, and whether anything was
    // cut off.
    struct Hundredths {
        int64_t whole = 0;
        bool saturated = false;
        bool hasRemainder = false;
    };
    Hundredths magnitudeHundredths() const;
    int compareMagnitude(int64_t hundredths) const;

    bool m_negative = false;
    // Without leading zeros; empty for a zero integer part.
    std::string m_integer;
    // As typed, trailing zeros included.
    std::string m_fraction;
};
