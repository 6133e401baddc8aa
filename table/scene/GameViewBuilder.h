// The table-view template: builds one table view's node tree.
#pragma once

#include <string>

namespace engine {
class Node;
}

// A table view in world units: the felt with its rail, the board's five card places, the seats,
// the action pad, the frame and animation layers, and the table's own popup root, which draws
// over the screen. The view's node carries GameView, gameModel, tournamentModel and a world
// canvas; the scene root places it and sets its sorting order.
class GameViewBuilder {
public:
    static engine::Node* build(engine::Node* parent, const std::string& name);
};
