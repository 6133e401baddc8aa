// Header, footer and page frames of the lobby.
#include "lobby/LobbyPageGeometry.h"

#include "platform/device/DeviceInfo.h"

int32_t LobbyPageGeometry::headerScaleFactor(const engine::DeviceInfo& device)
{
    // An iOS device counts as an iPhone unless its model contains "iPad", so an iPod would get the
    // taller header too.
    const bool isIPhone = device.isIOS() && device.model().find("iPad") == std::string::npos;
    return isIPhone ? kIPhoneHeaderScaleFactor : kHeaderScaleFactor;
}

int32_t LobbyPageGeometry::scaledHeight(int32_t factor, int32_t screenWidth, int32_t canvasReferenceWidth)
{
    if (canvasReferenceWidth <= 0) {
        return 0;
    }
    // The product is formed in 64 bits so that it cannot overflow before the division. A factor of
    // 210 on a screen 1170 wide with a reference of 1080 gives 227.5, cut to 227.
    return static_cast<int32_t>(static_cast<int64_t>(factor) * screenWidth / canvasReferenceWidth);
}

engine::WebViewFrame LobbyPageGeometry::headerOnlyFrame(engine::ScreenSize screen, int32_t headerHeight)
{
    return {0, headerHeight, screen.width, screen.height - headerHeight};
}

engine::WebViewFrame LobbyPageGeometry::headerAndFooterFrame(engine::ScreenSize screen, int32_t headerHeight,
    int32_t footerHeight)
{
    // With a height of 2532, a header of 227 and a footer of 158, the page is 2147 high.
    return {0, headerHeight, screen.width, screen.height - headerHeight - footerHeight};
}

engine::WebViewFrame LobbyPageGeometry::fullScreenFrame(engine::ScreenSize screen)
{
    return {0, 0, screen.width, screen.height};
}
