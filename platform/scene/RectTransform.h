// The rectangle transform of a node: local position, size, scale, rotation and pivot.
#pragma once

#include "platform/scene/Vec2.h"

namespace engine {

struct RectTransform {
    Vec2 localPosition;
    Vec2 size{100, 100};
    Vec2 scale{1, 1};
    // Degrees, counter-clockwise.
    float rotation = 0;
    Vec2 pivot{0.5F, 0.5F};
};

} // namespace engine
