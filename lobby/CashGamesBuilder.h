// Builds the cash-game view's parts in code: the stakes chips, the filter button, the take-my-seat
// button, the scrolling list with its row builder, and the cash filter panel.
#pragma once

#include "platform/scene/Vec2.h"

namespace engine {
class Node;
} // namespace engine

class CashFilterController;
class CashGamesController;

class CashGamesBuilder {
public:
    CashGamesBuilder() = delete;

    // Fills the cash-game view (its backdrop made by the lobby builder) and puts the list on it.
    static CashGamesController* buildListView(engine::Node* view);
    // One row of the list under the content node, with its controller; the list places it.
    static engine::Node* buildRow(engine::Node* contents);
    // The filter panel over the lobby (`screen` in canvas units), closed, with its dim; its apply
    // button rebuilds the list of `cashGamesView`, whose filter button opens it.
    static CashFilterController* buildFilterPanel(engine::Node* lobby, engine::Vec2 screen, engine::Node* cashGamesView);
};
