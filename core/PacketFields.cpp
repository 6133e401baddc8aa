// The one reader of numbers that come over the wire.
#include "core/PacketFields.h"

#include "core/Format.h"

#include <limits>

// Reads loosely typed JSON members into plain values, with the caller's fallback in place of an
// unusable one. The number readers first ask whether a value is given at all, while the boolean
// and text readers look at its type themselves.
bool PacketFields::isGiven(const engine::Json& value)
{
    return !value.isEmpty() && !value.isNull() && !(value.isString() && value.asString().empty());
}

int64_t PacketFields::longOr(const engine::Json& value, int64_t fallback)
{
    return isGiven(value) ? value.asInt(fallback) : fallback;
}

int32_t PacketFields::intOr(const engine::Json& value, int32_t fallback)
{
    if (!isGiven(value)) {
        return fallback;
    }
    // Read at 64 bits and then checked, because a direct narrowing could turn 4294967297 into 1.
    const int64_t number = value.asInt(fallback);
    if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max()) {
        return fallback;
    }
    return static_cast<int32_t>(number);
}

bool PacketFields::boolOr(const engine::Json& value, bool fallback)
{
    if (value.isBool()) {
        return value.asBool();
    }
    // A number is not taken as a boolean, so 1 gives the fallback.
    if (!value.isString()) {
        return fallback;
    }
    std::string text = value.asString();
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    if (text == "true") {
        return true;
    }
    return text == "false" ? false : fallback;
}

std::string PacketFields::textOf(const engine::Json& value)
{
    if (value.isEmpty() || value.isNull()) {
        return std::string();
    }
    return value.isString() ? value.asString() : Format::ToString(value);
}
