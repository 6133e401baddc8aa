// The amounts of the registration sheets: the price of an entry and of several, kept in range.
#pragma once

#include "platform/json/Json.h"

#include <cstdint>

// Amounts come from the server, so every product and sum clamps to the 64-bit range instead of
// overflowing (ClampedMath).
class RegistrationAmounts {
public:
    // "buyInMethods" "buyIn" plus "buyInFee" of a game row, in cents; a fee the methods do not
    // carry is read beside them, and a missing part counts 0.
    static int64_t entryPrice(const engine::Json& buyInItem);
    // True when the row has both parts of its price.
    static bool hasEntryPrice(const engine::Json& buyInItem);
    // The row pays out real money: amounts show with the currency sign.
    static bool isRealMoney(const engine::Json& buyInItem);
};
