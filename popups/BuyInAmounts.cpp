// The amount rules of the buy-in sheet.
#include "popups/BuyInAmounts.h"

#include "core/Format.h"
#include "core/InvariantNumber.h"

#include <algorithm>
#include <limits>

// Works out in whole cents which amounts the sheet offers and preselects, bounds a stack
// reduction, and turns cents into text. The two range methods fill a BuyInRange, whose allows
// refuses every amount when the maximum is 0. For a cash table with limits 4000 and 20000 and a
// balance of 15000, the range is 4000 to 15000 and a default of 2000 is raised to 4000.
BuyInRange BuyInAmounts::forCashTable(int64_t displayMin, int64_t displayMax, int64_t userAmount, int64_t defaultAmount)
{
    BuyInRange range;
    range.minBalance = std::max<int64_t>(displayMin, 1);
    range.maxBalance = std::min(displayMax, userAmount);
    if (range.maxBalance < 1 || userAmount < range.minBalance) {
        range.minBalance = 0;
        range.maxBalance = 0;
        defaultAmount = 0;
    } else if (defaultAmount < range.minBalance) {
        // Raised first, then lowered: a table whose minimum lies above its maximum gets an
        // empty range here, which no Buy allows.
        defaultAmount = range.minBalance;
    } else if (defaultAmount > range.maxBalance) {
        defaultAmount = range.maxBalance;
    }
    range.amount = std::min(defaultAmount, userAmount);
    // The labels keep the table's own limits when the range was emptied: a balance of 3000 against
    // limits of 4000 and 20000 still shows 4000 and 20000.
    range.minLabel = std::max(displayMin, range.minBalance);
    range.maxLabel = range.maxBalance == 0 ? displayMax : range.maxBalance;
    return range;
}

BuyInRange BuyInAmounts::forFleetor(int64_t displayMin, int64_t displayMax, int64_t userAmount, int64_t defaultAmount,
    int64_t bblindAmount, int64_t previousMaxBalance)
{
    BuyInRange range;
    if (displayMin != 0 || defaultAmount != 0) {
        range.minBalance = std::max(bblindAmount, displayMin);
        range.maxBalance = std::min(userAmount, displayMax);
    } else if (displayMax != 0) {
        range.minBalance = std::max<int64_t>(bblindAmount, 0);
        range.maxBalance = std::min(userAmount, displayMax);
    } else {
        range.minBalance = 0;
        range.maxBalance = previousMaxBalance;
    }
    // Without a default nothing above 0 is preselected, and allows refuses 0, so Buy needs an
    // amount to be chosen first.
    range.amount = std::min({userAmount, defaultAmount, displayMax});
    range.minLabel = range.minBalance;
    range.maxLabel = range.maxBalance;
    return range;
}

int64_t BuyInAmounts::reduceStackValue(const TypedAmount& typed, int64_t currentBalance, int64_t displayMax)
{
    // The test keeps the subtraction from overflowing at the smallest int64.
    const int64_t highest = currentBalance > std::numeric_limits<int64_t>::min() ? currentBalance - 1 : currentBalance;
    // Tested before the table maximum, so the result stays below the current stack even where that
    // maximum is higher. With a stack of 50000 and a maximum of 20000, typing 600 gives 49999, 150
    // gives 20000 and 300.50 gives 30050.
    if (typed.compareHundredths(highest) >= 0) {
        return highest;
    }
    if (typed.compareHundredths(displayMax) <= 0) {
        return displayMax;
    }
    return typed.hundredthsTruncated();
}

std::string BuyInAmounts::amountText(int64_t cents, bool withSign)
{
    return Format::KeyPadCommmaFormat(Format::CentFixFormat(cents, false), withSign, -1, false);
}

std::string BuyInAmounts::wholeUnitsText(int64_t cents)
{
    // Integer division drops the cents toward zero: 123456 becomes "1,234" and 99 becomes "0".
    return InvariantNumber::integer(cents / 100, InvariantNumber::Grouping::Thousands);
}
