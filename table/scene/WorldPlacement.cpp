// Placing a node by a position in the root's space.
#include "table/scene/WorldPlacement.h"

#include "platform/scene/Node.h"

#include <cmath>

engine::Vec2 WorldPlacement::toLocal(const engine::Node* parent, engine::Vec2 world)
{
    if (parent == nullptr) {
        return world;
    }
    // The parent's space maps to the root by an affine map; its columns come from the images of
    // the origin and the two unit points.
    const engine::Vec2 origin = parent->pointToRoot({0, 0});
    const engine::Vec2 xAxis = parent->pointToRoot({1, 0}) - origin;
    const engine::Vec2 yAxis = parent->pointToRoot({0, 1}) - origin;
    const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
    if (std::abs(determinant) < 1e-9F) {
        return world;
    }
    const engine::Vec2 offset = world - origin;
    return {(offset.x * yAxis.y - yAxis.x * offset.y) / determinant, (xAxis.x * offset.y - offset.x * xAxis.y) / determinant};
}

void WorldPlacement::setWorldPosition(engine::Node* node, engine::Vec2 world)
{
    node->transform().localPosition = toLocal(node->parent(), world);
}
