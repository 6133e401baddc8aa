// Reading optional numbers of packets and registry entries.
#pragma once

#include "platform/json/Json.h"

#include <cstdint>
#include <string>

class PacketFields {
public:
    // The member as a 32-bit integer; a missing, null or empty-text value gives the fallback.
    static int32_t intOr(const engine::Json& value, int32_t fallback);
    // The member as a 64-bit integer, with the same fall-back.
    static int64_t longOr(const engine::Json& value, int64_t fallback);
    // A boolean, or the text "true" or "false" in any case; anything else gives the fallback.
    static bool boolOr(const engine::Json& value, bool fallback);
    // The value's text without double quotes; a missing or null value gives the empty text.
    static std::string textOf(const engine::Json& value);
    // True when the value is present and not the empty text.
    static bool isGiven(const engine::Json& value);
};
