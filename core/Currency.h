// The currency object of join, buy and top-up packets.
#pragma once

#include "platform/json/Json.h"

#include <cstdint>
#include <string_view>

// {"type", "value"}: "Cash" or "Tournament Dollars" with the amount in cents, "Ticket Serial
// Number" with the ticket's serial.
class Currency {
public:
    Currency() = delete;

    static engine::Json object(std::string_view type, int64_t value)
    {
        engine::Json currency = engine::Json::object();
        currency.set("type", type);
        currency.set("value", value);
        return currency;
    }
};
