// A colour as four floats from 0 to 1, with byte and HTML conversions and named constants.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    // Transparent black, so a colour that was never set is visibly absent.
    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0F)
        : r(red)
        , g(green)
        , b(blue)
        , a(alpha)
    {
    }

    static constexpr Color fromBytes(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha = 255)
    {
        return {red / 255.0F, green / 255.0F, blue / 255.0F, alpha / 255.0F};
    }

    // "#RRGGBB", "#RRGGBBAA", the short "#RGB" and "#RGBA", or a name such as "white"
    // (case-insensitive); nullopt for anything else.
    static std::optional<Color> fromHtml(std::string_view text);

    // Channels clamped to 0..1 and rounded to the nearest byte.
    std::array<uint8_t, 4> toBytes() const;
    // "#RRGGBBAA" in upper case.
    std::string toHtml() const;
    // "#RRGGBB" in upper case, alpha left out.
    std::string toHtmlRgb() const;

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color& other) const = default;

    // Pure primaries and mixes; the HTML name "green" is the darker #008000, as on the web.
    static const Color kWhite;
    static const Color kBlack;
    static const Color kClear;
    static const Color kRed;
    static const Color kGreen;
    static const Color kBlue;
    static const Color kYellow;
    static const Color kCyan;
    static const Color kMagenta;
    static const Color kGray;
};

inline constexpr Color Color::kWhite{1, 1, 1, 1};
inline constexpr Color Color::kBlack{0, 0, 0, 1};
inline constexpr Color Color::kClear{0, 0, 0, 0};
inline constexpr Color Color::kRed{1, 0, 0, 1};
inline constexpr Color Color::kGreen{0, 1, 0, 1};
inline constexpr Color Color::kBlue{0, 0, 1, 1};
inline constexpr Color Color::kYellow{1, 1, 0, 1};
inline constexpr Color Color::kCyan{0, 1, 1, 1};
inline constexpr Color Color::kMagenta{1, 0, 1, 1};
inline constexpr Color Color::kGray{0.5F, 0.5F, 0.5F, 1};

} // namespace engine
