// The amounts of the registration sheets.
#include "popups/RegistrationAmounts.h"

#include "core/ClampedMath.h"

int64_t RegistrationAmounts::entryPrice(const engine::Json& buyInItem)
{
    const engine::Json methods = buyInItem["buyInMethods"];
    return ClampedMath::plus(methods["buyIn"].asInt(), methods["buyInFee"].asInt());
}

bool RegistrationAmounts::hasEntryPrice(const engine::Json& buyInItem)
{
    const engine::Json methods = buyInItem["buyInMethods"];
    return methods.has("buyIn") && methods.has("buyInFee");
}

bool RegistrationAmounts::isRealMoney(const engine::Json& buyInItem)
{
    return buyInItem["buyInToPayout"].asString() == "RealToReal";
}
