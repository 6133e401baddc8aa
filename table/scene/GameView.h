// One table view: the components and parts of one open table.
#pragma once

#include "platform/scene/Component.h"

#include <string>

class gameModel;

class GameView : public engine::Component {
public:
    // The model component on the same node.
    gameModel* model() const;

    // The latest packets' texts, kept for error reports.
    std::string messageBuffer;
};
