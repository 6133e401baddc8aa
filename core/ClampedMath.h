// Sums and products of amounts that come from outside, held to the 64-bit range.
#pragma once

#include <cstdint>
#include <limits>

// An overflow gives the bound on its side instead of undefined behaviour.
class ClampedMath {
public:
    ClampedMath() = delete;

    static int64_t plus(int64_t first, int64_t second)
    {
        int64_t sum = 0;
        if (__builtin_add_overflow(first, second, &sum)) {
            return second < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
        }
        return sum;
    }

    static int64_t minus(int64_t first, int64_t second)
    {
        int64_t difference = 0;
        if (__builtin_sub_overflow(first, second, &difference)) {
            return second > 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
        }
        return difference;
    }

    static int64_t times(int64_t first, int64_t second)
    {
        int64_t product = 0;
        if (__builtin_mul_overflow(first, second, &product)) {
            return (first < 0) != (second < 0) ? std::numeric_limits<int64_t>::min()
                                                : std::numeric_limits<int64_t>::max();
        }
        return product;
    }
};
