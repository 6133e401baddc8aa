// The amount a fast-fold pool is entered with when the player's automatic buy-in settings choose
// it, so the buy-in sheet is not shown.
#pragma once

#include "platform/json/Json.h"

#include <cstdint>
#include <optional>

class FleetorBuyIn {
public:
    FleetorBuyIn() = delete;

    // From the preference's "buyInTopUp" section, the pool's row (with "pureMaxStakes") and the
    // balance of the row's currency, all in cents: the amount to bring, or none when the settings
    // choose none (automatic buy-in off, no rule for the pool's limit, or a rule that gives no
    // amount). The amount may exceed the balance; the caller refuses that. Raises FormatError
    // when a rule needs a number the row or the settings lack.
    static std::optional<int64_t> automaticAmount(const engine::Json& buyInTopUp, const engine::Json& row, int64_t balance);
};
