// Where a drawn picture's ink lies, for tests that measure drawn text.
#pragma once

#include "platform/render/RenderTarget.h"

#include <algorithm>
#include <functional>

namespace testsupport {

// The width in pixels from the leftmost to the rightmost pixel of the area that `isInk` accepts;
// 0 when it accepts none.
inline int inkWidth(const engine::render::PixelBuffer& pixels, SDL_Rect area, const std::function<bool(engine::Color)>& isInk)
{
    int left = area.x + area.w;
    int right = area.x - 1;
    for (int y = area.y; y < area.y + area.h; ++y) {
        for (int x = area.x; x < area.x + area.w; ++x) {
            if (isInk(pixels.pixel(x, y))) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return right >= left ? right - left + 1 : 0;
}

} // namespace testsupport
