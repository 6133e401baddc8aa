// Amounts of the action pad: whole-chip tables and typed big blinds.
#pragma once

#include <cstdint>

class TypedAmount;
class gameModel;

class PadAmounts {
public:
    // Tournament chips without decimals, and a fast-fold satellite's, count in whole chips
    // (multiples of 100 hundredths).
    static bool isWholeChipTable(int32_t slot, const gameModel& table);
    // To the nearest whole chip, halves to the even neighbour.
    static int64_t roundToWholeChips(int64_t amount);
    // A typed number of big blinds in cents, to the nearest cent (never a cent below what was
    // typed) and, at whole-chip tables, to the nearest whole chip.
    static int64_t bigBlindsToCents(const TypedAmount& typed, int64_t bigBlind, bool isWholeChips);
};
