// Reading optional numbers of packets and registry entries.
#include "session/PacketFields.h"

#include <limits>

// Decides whether an optional value counts as given and narrows given numbers to 32 bits, with the
// caller's fallback for the rest.
bool PacketFields::isGiven(const engine::Json& value)
{
    return !value.isEmpty() && !value.isNull() && !(value.isString() && value.asString().empty());
}

int32_t PacketFields::intOr(const engine::Json& value, int32_t fallback)
{
    if (!isGiven(value)) {
        return fallback;
    }
    const int64_t number = value.asInt(fallback);
    // 2147483648 gives the fallback here; the cast alone would turn it into another number.
    if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max()) {
        return fallback;
    }
    return static_cast<int32_t>(number);
}
