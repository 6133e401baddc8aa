// The amount of an automatic buy-in, from the player's buy-in preferences and the balance.
#pragma once

#include "platform/json/Json.h"

#include <cstdint>

// Intended: at a no-limit or pot-limit table the balance must cover the table's maximum, even
// when the preferences ask for less.
class AutoBuyIn {
public:
    AutoBuyIn() = delete;

    enum class Step { Send, OpenPopup, Nothing };
    struct Choice {
        Step step = Step::Nothing;
        int64_t amount = 0;
    };
    // The balance of the table's money kind, the table's limits and stakes, the request's "min"
    // and "max", and the "buyIn" section of the preferences ("isNLPL", "NLPLType", "NLPLBlinds",
    // "isFixedLimit", "FixedLimitBets").
    struct Facts {
        int64_t balance = 0;
        int64_t displayMin = 0;
        int64_t displayMax = 0;
        bool isFixedLimit = false;
        int64_t bigBlind = 0;
        int64_t maxStakes = 0;
        int64_t requestMin = 0;
        int64_t requestMax = 0;
        engine::Json buyIn;
    };

    // Sends an amount, asks in the buy-in popup, or does nothing when no preference fits the
    // table's limit.
    static Choice choose(const Facts& facts);
};
