// Colour parsing from HTML codes and names, and conversion back to bytes and codes.
#include "platform/ui/Color.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string_view>

namespace engine {
namespace {

using Bytes = std::array<uint8_t, 4>;

// Accepted forms are six or eight hex digits in either case, the short three and four digit forms,
// and names in either case. A short code doubles each digit, so "#abc8" reads as AA BB CC 88.
// Without alpha digits a code gets alpha 255.
TEST(UiColorTest, ParsesHexCodesAndNames)
{
    struct Case {
        std::string_view text;
        Bytes expected;
    };
    const Case cases[] = {
        {"#FF0000", {255, 0, 0, 255}},
        {"#00B3ED", {0, 179, 237, 255}},
        {"#00b3ed", {0, 179, 237, 255}},
        {"#00B3ED80", {0, 179, 237, 128}},
        {"#00000000", {0, 0, 0, 0}},
        {"#abc", {0xAA, 0xBB, 0xCC, 255}},
        {"#abc8", {0xAA, 0xBB, 0xCC, 0x88}},
        {"white", {255, 255, 255, 255}},
        {"WHITE", {255, 255, 255, 255}},
        {"green", {0, 128, 0, 255}},
        {"grey", {128, 128, 128, 255}},
        {"clear", {0, 0, 0, 0}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.text);
        auto color = Color::fromHtml(row.text);
        // An assertion, not an expectation, because the next line dereferences the optional.
        ASSERT_TRUE(color.has_value());
        EXPECT_EQ(color->toBytes(), row.expected);
    }
}

TEST(UiColorTest, RefusesMalformedCodes)
{
    // The entries cover digit counts of 0, 5, 7 and 10, non-hex letters, a missing hash, and
    // spaces, which are not trimmed. "#-10000" has six characters after the hash, so a length
    // check alone would let its sign through.
    for (std::string_view text : {"", "#", "#12345", "#1234567", "#FF00000", "#FF0000FF00", "#GG0000", "FF0000",
             " #FF0000", "#FF 000", "whit", "white ", "#-10000"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Color::fromHtml(text).has_value());
    }
}

TEST(UiColorTest, ConvertsBackToBytesAndCodes)
{
    EXPECT_EQ(Color::fromBytes(0, 179, 237, 128).toHtml(), "#00B3ED80");
    EXPECT_EQ(Color::fromBytes(0, 179, 237, 128).toHtmlRgb(), "#00B3ED");
    // Out-of-range channels clamp, and a byte round trip is exact.
    EXPECT_EQ((Color{2.0F, -1.0F, 0.5F, 1.0F}.toBytes()), (Bytes{255, 0, 128, 255}));
    // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would never
    // end.
    for (int value = 0; value <= 255; ++value) {
        auto byte = static_cast<uint8_t>(value);
        ASSERT_EQ(Color::fromBytes(byte, byte, byte, byte).toBytes(), (Bytes{byte, byte, byte, byte}));
    }
    EXPECT_EQ(*Color::fromHtml("#FF0000"), Color::kRed);
    // Half alpha is 127.5 of 255 and rounds up to 128, hence the 80.
    EXPECT_EQ(Color::kWhite.withAlpha(0.5F).toHtml(), "#FFFFFF80");
}

} // namespace
} // namespace engine
