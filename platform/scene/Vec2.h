// A 2D vector for positions, sizes, scales and pivots.
#pragma once

#include <cmath>

namespace engine {

// Holds two floats, zero unless set; each arithmetic operator returns a new value and leaves both
// operands unchanged.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float xValue, float yValue)
        : x(xValue)
        , y(yValue)
    {
    }

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    // Compares both floats exactly, without a tolerance, so a rounding difference makes two
    // vectors unequal.
    constexpr bool operator==(const Vec2& other) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
};

} // namespace engine
