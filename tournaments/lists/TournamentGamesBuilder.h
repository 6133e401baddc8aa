// Builds the tournament list view's parts in code: the play-now switch, the stakes and state chip
// strips, the filter button, the scrolling list and its row builder.
#pragma once

namespace engine {
class Node;
} // namespace engine

class TournamentGamesController;

class TournamentGamesBuilder {
public:
    TournamentGamesBuilder() = delete;

    // Fills the tournament list view (its backdrop made by the lobby builder) and puts the list
    // on it. The filter button keeps the lobby's name for it, so the lobby binds its panels.
    static TournamentGamesController* buildListView(engine::Node* view);
    // One row under the content node, with its controller; the list places it.
    static engine::Node* buildRow(engine::Node* contents);
};
