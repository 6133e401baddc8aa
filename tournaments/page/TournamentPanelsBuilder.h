// Building the tournament page's information panels, each in a container of its own.
#pragma once

#include "platform/scene/Vec2.h"

namespace engine {
class Node;
} // namespace engine

namespace engine {
class Component;
} // namespace engine

class LobbyperController;
class PanelHeaderDim;

namespace TournamentPanelsBuilder {

// Builds the seven panels over the page's view, sized to it.
void buildPanels(engine::Node* view, LobbyperController* page, engine::Vec2 size);
// The header whose dim follows the panels' dims.
void setHeader(LobbyperController* page, engine::Component* owner, PanelHeaderDim* header);

} // namespace TournamentPanelsBuilder
