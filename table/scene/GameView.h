// One table view: the components and parts of one open table.
#pragma once

#include "platform/scene/Component.h"

#include <string>

class gameModel;
class tournamentModel;

class GameView : public engine::Component {
public:
    // The model component on the same node.
    gameModel* model() const;
    // The tournament model on the same node, or null.
    tournamentModel* tournament() const;

    // The latest packets' texts, kept for error reports.
    std::string messageBuffer;
};
