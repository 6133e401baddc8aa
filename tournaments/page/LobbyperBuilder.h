// Building the tournament page's texts, rows and buttons inside its view.
#pragma once

#include "platform/scene/Vec2.h"

namespace engine {
class Node;
}

class LobbyperController;

namespace LobbyperBuilder {

// Fills the page's display references: the title (the view's caption), the state line, the rows
// of figures, the level and break lines and the four action buttons with the spin-to-get-in
// button below them. `size` is the view's size.
void buildPage(engine::Node* view, LobbyperController* page, engine::Vec2 size);

// Places the rows that show one under the other, after a row was shown or hidden.
void layoutRows(LobbyperController* page);

} // namespace LobbyperBuilder
