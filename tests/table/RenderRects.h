// Where nodes lie on a drawn target, for tests that check a layout in pixels.
#pragma once

#include "platform/render/SceneRenderer.h"
#include "platform/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace testtable {

// A node's rectangle on a renderer's target, in pixels; empty when the node is not drawn there.
inline SDL_FRect rectOn(const engine::render::SceneRenderer& on, const engine::Node* node)
{
    const std::optional<engine::render::Affine> toTarget = on.nodeToTarget(node);
    if (!toTarget) {
        return {};
    }
    const engine::RectTransform& rect = node->transform();
    const engine::Vec2 a = toTarget->apply({-rect.pivot.x * rect.size.x, (1 - rect.pivot.y) * rect.size.y});
    const engine::Vec2 b = toTarget->apply({(1 - rect.pivot.x) * rect.size.x, -rect.pivot.y * rect.size.y});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

inline bool overlap(const SDL_FRect& a, const SDL_FRect& b)
{
    return a.w > 0 && b.w > 0 && a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

} // namespace testtable
