// The one reader of the fields that come over the wire (packets, server rows, registry documents).
#pragma once

#include "platform/json/Json.h"

#include <cstdint>
#include <string>

// A number that is missing, null, the empty text or out of range reads as the fallback the caller
// names, which is the value the Parts give for "none" (-1 for a slot, a seat, an entry or a table
// number; 0 for an amount). Display texts are Format's; these readers never throw.
class PacketFields {
public:
    // The member as a 32-bit integer.
    static int32_t intOr(const engine::Json& value, int32_t fallback);
    // The member as a 64-bit integer (amounts in cents).
    static int64_t longOr(const engine::Json& value, int64_t fallback);
    // A boolean, or the text "true" or "false" in any case.
    static bool boolOr(const engine::Json& value, bool fallback);
    // A text member: a string as it is, another value as printed; missing or null is the empty
    // text.
    static std::string textOf(const engine::Json& value);
    // True when the value is present and not the empty text.
    static bool isGiven(const engine::Json& value);
};
