// Where a drawn picture's ink lies, for tests that measure drawn text.
#pragma once

#include "platform/render/RenderTarget.h"

#include <algorithm>
#include <cmath>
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

// The pixels of the band 17 pixels high and 2 x halfWidth + 1 wide around `centre` whose red and
// green differ from `behind` by more than a fifth together: the ink of a label drawn there.
inline int inkAround(const engine::render::PixelBuffer& pixels, SDL_FPoint centre, int halfWidth, engine::Color behind)
{
    int ink = 0;
    for (int dy = -8; dy <= 8; ++dy) {
        for (int dx = -halfWidth; dx <= halfWidth; ++dx) {
            const engine::Color seen = pixels.pixel(static_cast<int>(centre.x) + dx, static_cast<int>(centre.y) + dy);
            ink += std::abs(seen.r - behind.r) + std::abs(seen.g - behind.g) > 0.2F ? 1 : 0;
        }
    }
    return ink;
}

} // namespace testsupport
