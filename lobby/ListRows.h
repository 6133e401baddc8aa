// The pooled rows of a lobby list: stacked in the scrolled content, counted, scrolled to the top.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {
class Node;
} // namespace engine

class ListRows {
public:
    ListRows() = delete;

    // Places the shown rows one under the other from the content's top edge and gives the scroll
    // area (a node with a ScrollRect) the height they take; hidden rows take no room.
    static void stack(engine::Node* contents, engine::Node* scrollArea, const std::vector<engine::Node*>& rows);
    // The rows that show.
    static int32_t shownCount(const std::vector<engine::Node*>& rows);
    // The scroll area's content back at its top, its horizontal offset kept at 0.
    static void scrollToTop(engine::Node* scrollArea);
};
