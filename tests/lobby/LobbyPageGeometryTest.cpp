// Header, footer and page frames of the lobby at two screen widths and on each platform.
#include "lobby/LobbyPageGeometry.h"

#include "platform/device/DeviceInfo.h"

#include <gtest/gtest.h>

namespace {

TEST(LobbyPageGeometryTest, TheHeaderIs210UnitsOnAnIPhoneAnd182ElsewhereAndScalesWithTheScreen)
{
    struct Case {
        engine::PlatformKind platform;
        const char* model;
        int32_t screenWidth;
        int32_t header;
        int32_t footer;
    };
    // Platform and model decide together: the iPad row is IOS too, yet takes 182 where the iPhone
    // rows take 210. Against the reference width of 800, a screen of 400 halves the heights: 210 ×
    // 400 ÷ 800 = 105.
    const Case cases[] = {
        {engine::PlatformKind::Android, "Pixel 7", 800, 182, 146},
        {engine::PlatformKind::Android, "Pixel 7", 400, 91, 73},
        {engine::PlatformKind::IOS, "iPhone15,2", 800, 210, 146},
        {engine::PlatformKind::IOS, "iPhone15,2", 400, 105, 73},
        {engine::PlatformKind::IOS, "iPad13,4", 800, 182, 146},
        // Truncated toward zero: 182 × 1081 ÷ 800 = 245.9.
        {engine::PlatformKind::Android, "Pixel 7", 1081, 245, 197},
    };
    // One device serves the whole table, so each row sets both platform and model; setting one
    // alone would keep the other from the row before.
    engine::DeviceInfo device;
    for (const Case& entry : cases) {
        SCOPED_TRACE(std::string(entry.model) + " " + std::to_string(entry.screenWidth));
        device.setPlatformKind(entry.platform);
        device.setModel(entry.model);
        const int32_t factor = LobbyPageGeometry::headerScaleFactor(device);
        EXPECT_EQ(LobbyPageGeometry::scaledHeight(factor, entry.screenWidth, 800), entry.header);
        EXPECT_EQ(LobbyPageGeometry::scaledHeight(LobbyPageGeometry::kFooterScaleFactor, entry.screenWidth, 800),
            entry.footer);
    }
    // A reference width of zero yields a height of 0 instead of a division by zero.
    EXPECT_EQ(LobbyPageGeometry::scaledHeight(182, 1080, 0), 0);
}

TEST(LobbyPageGeometryTest, PagesSitBelowTheHeaderOrBetweenHeaderAndFooter)
{
    // The page gets what is left of the 900: 900 − 91 = 809 under the header, and 900 − 91 − 73 =
    // 736 with the footer taken off as well.
    const engine::ScreenSize screen{400, 900};
    const engine::WebViewFrame headerOnly = LobbyPageGeometry::headerOnlyFrame(screen, 91);
    EXPECT_EQ(headerOnly.x, 0);
    EXPECT_EQ(headerOnly.y, 91);
    EXPECT_EQ(headerOnly.width, 400);
    EXPECT_EQ(headerOnly.height, 809);
    const engine::WebViewFrame between = LobbyPageGeometry::headerAndFooterFrame(screen, 91, 73);
    EXPECT_EQ(between.y, 91);
    EXPECT_EQ(between.height, 736);
}

} // namespace
