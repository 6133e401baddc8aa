// Amounts of the action pad.
#include "table/controls/PadAmounts.h"

#include "core/TypedAmount.h"
#include "core/lib_pokerrule.h"
#include "table/scene/gameModel.h"

#include <cmath>

// Tells which tables count in whole chips and rounds amounts to whole chips or cents.
bool PadAmounts::isWholeChipTable(int32_t slot, const gameModel& table)
{
    return lib_pokerrule::isFleetorSatellite(slot)
        || (!lib_pokerrule::isCashCategory(table.category) && !lib_pokerrule::isOstrelAndAllowedDigit(slot));
}

int64_t PadAmounts::roundToWholeChips(int64_t amount)
{
    // The division in single precision, as the chips are shown.
    return static_cast<int64_t>(std::nearbyint(static_cast<float>(amount) / 100.0F)) * 100;
}

int64_t PadAmounts::bigBlindsToCents(const TypedAmount& typed, int64_t bigBlind, bool isWholeChips)
{
    // The product is taken in 128 bits against overflow. Typing 2.5 at a blind of 25 gives 6250,
    // then 63 cents, or 100 at whole-chip tables.
    const auto hundredths = static_cast<__int128>(typed.hundredthsHalfEven()) * bigBlind;
    const auto cents = static_cast<int64_t>((hundredths + 50) / 100);
    return isWholeChips ? (cents + 50) / 100 * 100 : cents;
}
