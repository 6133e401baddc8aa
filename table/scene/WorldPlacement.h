// Placing a node by a position in the root's space, as the table's widgets give their targets.
#pragma once

#include "platform/scene/Vec2.h"

namespace engine {
class Node;
}

class WorldPlacement {
public:
    // A root-space point in the local space of `parent` (the space of its children's positions);
    // the point itself when there is no parent or the parent's transform cannot be inverted.
    static engine::Vec2 toLocal(const engine::Node* parent, engine::Vec2 world);
    // Moves the node so that its position lies on the root-space point.
    static void setWorldPosition(engine::Node* node, engine::Vec2 world);
};
