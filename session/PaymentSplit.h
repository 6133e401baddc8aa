// Sharing a cash price with the player's tournament dollars.
#pragma once

#include "platform/json/Json.h"

#include <cstdint>

// The tournament dollars pay what they can, at most the price, and cash pays the rest, so no
// part is ever negative.
struct PaymentSplit {
    int64_t cash = 0;
    int64_t tournamentDollars = 0;

    static PaymentSplit of(int64_t price, int64_t tournamentDollarsHeld);

    // The "currencies" list of a payment: [{"type": "Cash", "value"}, {"type": "Tournament
    // Dollars", "value"}] for a mixed payment, one "Tournament Dollars" entry when they cover the
    // price, or the cash currency alone when the player holds none.
    static engine::Json currencies(int64_t price, int64_t tournamentDollarsHeld);
    // One {"type", "value"} entry.
    static engine::Json currency(std::string_view type, int64_t value);
};
