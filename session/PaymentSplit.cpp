// Sharing a cash price with the player's tournament dollars.
#include "session/PaymentSplit.h"

#include <algorithm>

// Pays a price with tournament dollars first and cash for the rest, then turns that split into
// payment entries.
PaymentSplit PaymentSplit::of(int64_t price, int64_t tournamentDollarsHeld)
{
    PaymentSplit split;
    // A negative price counts as 0, which also keeps the clamp's upper bound from falling below
    // its lower one. Price 500 with 200 held gives 200 tournament dollars and 300 cash.
    split.tournamentDollars = std::clamp<int64_t>(tournamentDollarsHeld, 0, std::max<int64_t>(price, 0));
    split.cash = std::max<int64_t>(price, 0) - split.tournamentDollars;
    return split;
}

engine::Json PaymentSplit::currencies(int64_t price, int64_t tournamentDollarsHeld)
{
    const PaymentSplit split = of(price, tournamentDollarsHeld);
    engine::Json list = engine::Json::array();
    // A price of 0 ends here too and gives one Cash entry of 0, so the list is never empty.
    if (split.tournamentDollars == 0) {
        list.push(currency("Cash", split.cash));
    } else if (split.cash == 0) {
        list.push(currency("Tournament Dollars", split.tournamentDollars));
    } else {
        list.push(currency("Cash", split.cash));
        list.push(currency("Tournament Dollars", split.tournamentDollars));
    }
    return list;
}

engine::Json PaymentSplit::currency(std::string_view type, int64_t value)
{
    engine::Json entry = engine::Json::object();
    entry.set("type", type);
    entry.set("value", value);
    return entry;
}
