// Reading optional numbers of packets and registry entries.
#pragma once

#include "platform/json/Json.h"

#include <cstdint>

class PacketFields {
public:
    // The member as a 32-bit integer; a missing, null or empty-text value gives the fallback.
    static int32_t intOr(const engine::Json& value, int32_t fallback);
    // True when the value is present and not the empty text.
    static bool isGiven(const engine::Json& value);
};
