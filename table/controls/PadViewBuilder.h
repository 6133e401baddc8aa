// The action pad's node tree.
#pragma once

#include "platform/scene/Vec2.h"

#include <string_view>

class padViewController;

namespace engine {
class Node;
} // namespace engine

// The pad lies across the bottom of its table view, in the view's world units.
class PadViewBuilder {
public:
    // Builds the pad node "PadView" with its parts under a table view and returns its controller.
    static padViewController* build(engine::Node* view, engine::Vec2 size, engine::Vec2 position);
};
