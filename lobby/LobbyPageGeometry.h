// The lobby's header and footer heights in screen pixels and the frames of its embedded pages.
#pragma once

#include "platform/webview/WebView.h"

#include <cstdint>

namespace engine {
class DeviceInfo;
struct ScreenSize;
} // namespace engine

class LobbyPageGeometry {
public:
    // The header's height in canvas units at the canvas reference width.
    static constexpr int32_t kHeaderScaleFactor = 182;
    static constexpr int32_t kIPhoneHeaderScaleFactor = 210;
    static constexpr int32_t kFooterScaleFactor = 146;

    // 210 on an iPhone (the platform is iOS and the model does not name an iPad), else 182.
    static int32_t headerScaleFactor(const engine::DeviceInfo& device);
    // factor × screen width ÷ reference width, in whole pixels truncated toward zero; 0 for a
    // reference width of 0 or less.
    static int32_t scaledHeight(int32_t factor, int32_t screenWidth, int32_t canvasReferenceWidth);
    // Below the header: (0, header, width, height − header).
    static engine::WebViewFrame headerOnlyFrame(engine::ScreenSize screen, int32_t headerHeight);
    // Between header and footer: (0, header, width, height − header − footer).
    static engine::WebViewFrame headerAndFooterFrame(engine::ScreenSize screen, int32_t headerHeight,
        int32_t footerHeight);
    static engine::WebViewFrame fullScreenFrame(engine::ScreenSize screen);
};
