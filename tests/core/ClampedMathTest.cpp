// Sums and products of outside amounts stop at the 64-bit bounds.
#include "core/ClampedMath.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Checks that ClampedMath's sums and products are exact while they fit 64 bits and otherwise stop
// at the bound on the result's side.
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

TEST(ClampedMathTest, AnOverflowGivesTheBoundOnItsSide)
{
    EXPECT_EQ(ClampedMath::plus(1100, -100), 1000);
    EXPECT_EQ(ClampedMath::plus(kMax, 1), kMax);
    EXPECT_EQ(ClampedMath::plus(kMin, -1), kMin);
    EXPECT_EQ(ClampedMath::plus(kMax, kMin), -1);
    EXPECT_EQ(ClampedMath::times(40, 200), 8000);
    // kMax / 2 + 1 is 2^62, so doubling it lands one past kMax.
    EXPECT_EQ(ClampedMath::times(kMax / 2 + 1, 2), kMax);
    EXPECT_EQ(ClampedMath::times(kMax, -2), kMin);
    EXPECT_EQ(ClampedMath::times(kMin, -1), kMax);
    EXPECT_EQ(ClampedMath::times(kMin, 0), 0);
}

} // namespace
