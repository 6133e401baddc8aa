// Reading, comparing and converting the numbers held by Json nodes.
#include "platform/json/JsonNumber.h"

#include "platform/json/JsonNode.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace engine {

namespace {

// 2^63 and 2^64 as doubles: the first values beyond int64_t and beyond uint64_t.
constexpr double kTwoPow63 = 9223372036854775808.0;
constexpr double kTwoPow64 = 18446744073709551616.0;

template <class T>
bool parseWhole(std::string_view text, T& value)
{
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end;
}

// Keeps the words from_chars also accepts ("inf", "nan") from reading as numbers.
bool looksNumeric(std::string_view text)
{
    if (!text.empty() && text.front() == '-') {
        text.remove_prefix(1);
    }
    return !text.empty() && ((text.front() >= '0' && text.front() <= '9') || text.front() == '.');
}

bool integerEqualsDouble(const JsonNumber& integer, double real)
{
    if (!std::isfinite(real) || std::trunc(real) != real) {
        return false;
    }
    if (integer.kind == JsonNumber::Kind::Int) {
        return real >= -kTwoPow63 && real < kTwoPow63
            && static_cast<int64_t>(real) == integer.integer;
    }
    return real >= kTwoPow63 && real < kTwoPow64
        && static_cast<uint64_t>(real) == integer.unsignedInteger;
}

} // namespace

std::optional<JsonNumber> JsonNumber::read(const JsonNode* node)
{
    if (node == nullptr) {
        return std::nullopt;
    }
    JsonNumber number;
    switch (node->kind()) {
    case JsonNode::Int:
        number.kind = Kind::Int;
        number.integer = std::get<JsonNode::Int>(node->value);
        return number;
    case JsonNode::Unsigned:
        number.kind = Kind::Unsigned;
        number.unsignedInteger = std::get<JsonNode::Unsigned>(node->value);
        return number;
    case JsonNode::Double:
        number.kind = Kind::Double;
        number.real = std::get<JsonNode::Double>(node->value);
        return number;
    case JsonNode::String: {
        const std::string& text = std::get<JsonNode::String>(node->value);
        if (!looksNumeric(text)) {
            return std::nullopt;
        }
        if (parseWhole(text, number.integer)) {
            number.kind = Kind::Int;
        } else if (parseWhole(text, number.unsignedInteger)) {
            number.kind = Kind::Unsigned;
        } else if (parseWhole(text, number.real)) {
            number.kind = Kind::Double;
        } else {
            return std::nullopt;
        }
        return number;
    }
    default:
        return std::nullopt;
    }
}

bool JsonNumber::operator==(const JsonNumber& other) const
{
    if (kind == Kind::Double && other.kind == Kind::Double) {
        return real == other.real;
    }
    if (kind == Kind::Double) {
        return integerEqualsDouble(other, real);
    }
    if (other.kind == Kind::Double) {
        return integerEqualsDouble(*this, other.real);
    }
    // An unsigned value is always beyond INT64_MAX, so it never equals a signed one.
    if (kind != other.kind) {
        return false;
    }
    return kind == Kind::Int ? integer == other.integer : unsignedInteger == other.unsignedInteger;
}

std::optional<int64_t> JsonNumber::toInt() const
{
    switch (kind) {
    case Kind::Int:
        return integer;
    case Kind::Unsigned:
        return std::numeric_limits<int64_t>::max();
    case Kind::Double:
        break;
    }
    if (std::isnan(real)) {
        return std::nullopt;
    }
    if (real >= kTwoPow63) {
        return std::numeric_limits<int64_t>::max();
    }
    if (real <= -kTwoPow63) {
        return std::numeric_limits<int64_t>::min();
    }
    return static_cast<int64_t>(real);
}

std::optional<uint64_t> JsonNumber::toUnsigned() const
{
    switch (kind) {
    case Kind::Int:
        if (integer < 0) {
            return std::nullopt;
        }
        return static_cast<uint64_t>(integer);
    case Kind::Unsigned:
        return unsignedInteger;
    case Kind::Double:
        break;
    }
    if (std::isnan(real) || real <= -1.0) {
        return std::nullopt;
    }
    if (real >= kTwoPow64) {
        return std::numeric_limits<uint64_t>::max();
    }
    return static_cast<uint64_t>(real);
}

double JsonNumber::toDouble() const
{
    switch (kind) {
    case Kind::Int:
        return static_cast<double>(integer);
    case Kind::Unsigned:
        return static_cast<double>(unsignedInteger);
    case Kind::Double:
        break;
    }
    return real;
}

} // namespace engine
