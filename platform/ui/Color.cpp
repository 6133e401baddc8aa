// Colour conversions: bytes, HTML hex codes and colour names.
#include "platform/ui/Color.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

namespace engine {

namespace {

// Turns text into colours and colours back into bytes or text. fromHtml sends text that starts
// with "#" to the hex parser and looks up other text in a name table; a miss on either path gives
// nullopt, not a default colour. Output runs through one chain: toHtmlRgb cuts the result of
// toHtml, which formats the result of toBytes, so clamping and rounding happen in toByte alone.
struct NamedColor {
    std::string_view name;
    // Packed with red in the top byte and alpha in the lowest, the order fromRgba unpacks.
    uint32_t rgba;
};

// The names rich text and colour settings may use.
constexpr NamedColor kNamedColors[] = {
    {"red", 0xFF0000FF},
    {"cyan", 0x00FFFFFF},
    {"blue", 0x0000FFFF},
    {"darkblue", 0x0000A0FF},
    {"lightblue", 0xADD8E6FF},
    {"purple", 0x800080FF},
    {"yellow", 0xFFFF00FF},
    {"lime", 0x00FF00FF},
    {"fuchsia", 0xFF00FFFF},
    {"magenta", 0xFF00FFFF},
    {"white", 0xFFFFFFFF},
    {"silver", 0xC0C0C0FF},
    {"grey", 0x808080FF},
    {"gray", 0x808080FF},
    {"black", 0x000000FF},
    {"orange", 0xFFA500FF},
    {"brown", 0xA52A2AFF},
    {"maroon", 0x800000FF},
    {"green", 0x008000FF},
    {"olive", 0x808000FF},
    {"navy", 0x000080FF},
    {"teal", 0x008080FF},
    {"aqua", 0x00FFFFFF},
    {"clear", 0x00000000},
};

int hexValue(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

Color fromRgba(uint32_t rgba)
{
    // Each cast keeps the low eight bits, so the shifts need no masks: 0xFFA500FF gives 255, 165,
    // 0, 255.
    return Color::fromBytes(static_cast<uint8_t>(rgba >> 24U), static_cast<uint8_t>(rgba >> 16U),
        static_cast<uint8_t>(rgba >> 8U), static_cast<uint8_t>(rgba));
}

bool equalsIgnoringCase(std::string_view left, std::string_view right)
{
    // The sizes are compared first because std::equal reads as many characters from right as left
    // has.
    return left.size() == right.size() && std::equal(left.begin(), left.end(), right.begin(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

std::optional<Color> parseHex(std::string_view digits)
{
    if (digits.size() != 3 && digits.size() != 4 && digits.size() != 6 && digits.size() != 8) {
        return std::nullopt;
    }
    std::array<int, 8> values{};
    for (std::size_t index = 0; index < digits.size(); ++index) {
        values[index] = hexValue(digits[index]);
        if (values[index] < 0) {
            return std::nullopt;
        }
    }
    auto pair = [&](std::size_t index) { return static_cast<uint8_t>(values[index] * 16 + values[index + 1]); };
    // A short digit stands for itself doubled, and 17 is 16 + 1: the 8 in "#F80" becomes 0x88,
    // which is 136.
    auto single = [&](std::size_t index) { return static_cast<uint8_t>(values[index] * 17); };
    switch (digits.size()) {
    case 3:
        return Color::fromBytes(single(0), single(1), single(2));
    case 4:
        return Color::fromBytes(single(0), single(1), single(2), single(3));
    case 6:
        return Color::fromBytes(pair(0), pair(2), pair(4));
    case 8:
        return Color::fromBytes(pair(0), pair(2), pair(4), pair(6));
    default:
        return std::nullopt;
    }
}

uint8_t toByte(float channel)
{
    // NaN passes through clamp unchanged, and lround has no defined result for it.
    if (std::isnan(channel)) {
        return 0;
    }
    return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0F, 1.0F) * 255.0F));
}

} // namespace

std::optional<Color> Color::fromHtml(std::string_view text)
{
    if (text.empty()) {
        return std::nullopt;
    }
    if (text.front() == '#') {
        return parseHex(text.substr(1));
    }
    for (const auto& named : kNamedColors) {
        if (equalsIgnoringCase(named.name, text)) {
            return fromRgba(named.rgba);
        }
    }
    return std::nullopt;
}

std::array<uint8_t, 4> Color::toBytes() const
{
    return {toByte(r), toByte(g), toByte(b), toByte(a)};
}

std::string Color::toHtml() const
{
    auto bytes = toBytes();
    // Room for "#", eight digits and the terminating zero.
    char buffer[10];
    std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X%02X", bytes[0], bytes[1], bytes[2], bytes[3]);
    return buffer;
}

std::string Color::toHtmlRgb() const
{
    return toHtml().substr(0, 7);
}

} // namespace engine
