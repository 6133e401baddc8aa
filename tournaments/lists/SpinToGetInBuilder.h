// Building the spin-to-get-in slot machine over the tournament page.
#pragma once

#include "platform/scene/Vec2.h"

namespace engine {
class Node;
} // namespace engine

class SpinToGetInPanelController;

namespace SpinToGetInBuilder {

// Builds the panel in a container of its own over the view; returns the panel.
SpinToGetInPanelController* buildPanel(engine::Node* view, engine::Vec2 size);

} // namespace SpinToGetInBuilder
