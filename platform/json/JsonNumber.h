// A number read from a Json node, with exact comparison and clamped conversions.
#pragma once

#include "platform/json/JsonFwd.h"

#include <cstdint>
#include <optional>

namespace engine {

struct JsonNumber {
    enum class Kind { Int, Unsigned, Double };

    // Numbers, and strings that hold nothing but a number ("42", "-7.9"); nullopt otherwise.
    static std::optional<JsonNumber> read(const JsonNode* node);

    // Integers and doubles compare by value, without rounding an integer to a double.
    bool operator==(const JsonNumber& other) const;

    // Doubles are truncated and clamped to the range; NaN and, for toUnsigned, negative values
    // have no answer.
    std::optional<int64_t> toInt() const;
    std::optional<uint64_t> toUnsigned() const;
    double toDouble() const;

    Kind kind = Kind::Int;
    int64_t integer = 0;
    // Only ever beyond INT64_MAX: smaller values are kept as Int.
    uint64_t unsignedInteger = 0;
    double real = 0.0;
};

} // namespace engine
