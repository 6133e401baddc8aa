// The board's visual design: the parts of one table view's board.
#pragma once

namespace engine {
class Node;
}

class BoardCardLayer;

// In the board's own space (world units, the card centres 0.5 above its origin): the five
// card-place backgrounds, the total-pot group above the cards (chip, background, amount, title),
// the main-pot line and the side-pot group with its six labels below them.
class BoardCardLayerBuilder {
public:
    static BoardCardLayer* build(engine::Node* board);
};
