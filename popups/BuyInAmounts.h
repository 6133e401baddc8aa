// The amount rules of the buy-in sheet: the offered range, the preselected amount, the
// stack-reduction bounds and the amount texts.
#pragma once

#include "core/TypedAmount.h"

#include <cstdint>
#include <string>

// What the sheet offers: the slider's range, the preselected amount and the amounts its Min and
// Max labels show, all in cents.
struct BuyInRange {
    int64_t minBalance = 0;
    int64_t maxBalance = 0;
    int64_t amount = 0;
    int64_t minLabel = 0;
    int64_t maxLabel = 0;

    // The Buy button and the slider are usable for this amount.
    bool allows(int64_t value, int64_t userAmount) const
    {
        return maxBalance >= value && value >= minBalance && userAmount >= value && value != 0 && maxBalance != 0;
    }
};

class BuyInAmounts {
public:
    // A cash buy-in or top-up: at least one cent, at most the table's maximum or the balance.
    // A balance below the minimum offers nothing (all 0).
    static BuyInRange forCashTable(int64_t displayMin, int64_t displayMax, int64_t userAmount, int64_t defaultAmount);
    // A fast-fold pool: from the big blind or the pool's minimum; with no limits at all the
    // maximum stays what it was.
    static BuyInRange forFleetor(int64_t displayMin, int64_t displayMax, int64_t userAmount, int64_t defaultAmount,
        int64_t bblindAmount, int64_t previousMaxBalance);

    // The stack an all-in-or-fold player keeps once: from the table maximum to one cent below
    // the current stack, fractions of a cent dropped.
    static int64_t reduceStackValue(const TypedAmount& typed, int64_t currentBalance, int64_t displayMax);

    // An amount in currency units with thousands commas ("1,234.56", "5,000"), with "$" when
    // asked.
    static std::string amountText(int64_t cents, bool withSign);
    // Whole currency units of the amount, the cents dropped, with thousands commas.
    static std::string wholeUnitsText(int64_t cents);
};
