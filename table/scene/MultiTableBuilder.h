// The multi-table bar's node tree and its mini-table template.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace engine {
class Node;
}

// The bar is a screen canvas above the tables; its container lays the mini-tables out left to
// right by slot. A mini-table is 120 by 75 reference units, scaled by 1.25 (1.2 on an iPhone),
// with its pivot at its top left corner.
class MultiTableBuilder {
public:
    // The height of the bar's container in its canvas on the 540 by 960 screen it was drawn for.
    static constexpr float kBarY = 800;

    // The bar's node with its canvas and container; the caller adds the bar's controller.
    static engine::Node* buildBar(engine::Node* parent);
    // A mini-table for a slot under the bar's container, with its MultiTable component.
    static engine::Node* buildMiniTable(engine::Node* container, int32_t index);
    // The mini-card face of every card text ("As" to "2c").
    static std::map<std::string, std::string> cardFaces();
};
