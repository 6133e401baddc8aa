// The amounts of the registration sheets.
#include "popups/RegistrationAmounts.h"

#include <limits>

namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

} // namespace

int64_t RegistrationAmounts::entryPrice(const engine::Json& buyInItem)
{
    const engine::Json methods = buyInItem["buyInMethods"];
    return plus(methods["buyIn"].asInt(), methods["buyInFee"].asInt());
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

int64_t RegistrationAmounts::times(int64_t count, int64_t amount)
{
    int64_t product = 0;
    if (__builtin_mul_overflow(count, amount, &product)) {
        return (count < 0) != (amount < 0) ? kMin : kMax;
    }
    return product;
}

int64_t RegistrationAmounts::plus(int64_t first, int64_t second)
{
    int64_t sum = 0;
    if (__builtin_add_overflow(first, second, &sum)) {
        return second < 0 ? kMin : kMax;
    }
    return sum;
}
