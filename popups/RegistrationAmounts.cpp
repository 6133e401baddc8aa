// The amounts of the registration sheets.
#include "popups/RegistrationAmounts.h"

#include "core/ClampedMath.h"

namespace {

// "buyInFee" inside "buyInMethods", or beside it where the methods carry none.
engine::Json feeOf(const engine::Json& buyInItem)
{
    const engine::Json methods = buyInItem["buyInMethods"];
    return methods.has("buyInFee") ? methods["buyInFee"] : buyInItem["buyInFee"];
}

} // namespace

int64_t RegistrationAmounts::entryPrice(const engine::Json& buyInItem)
{
    return ClampedMath::plus(buyInItem["buyInMethods"]["buyIn"].asInt(), feeOf(buyInItem).asInt());
}

bool RegistrationAmounts::hasEntryPrice(const engine::Json& buyInItem)
{
    return buyInItem["buyInMethods"].has("buyIn") && !feeOf(buyInItem).isEmpty();
}

bool RegistrationAmounts::isRealMoney(const engine::Json& buyInItem)
{
    return buyInItem["buyInToPayout"].asString() == "RealToReal";
}
