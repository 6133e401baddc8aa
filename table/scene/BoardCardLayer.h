// The board of one table view: the operations the game-server session uses of it.
#pragma once

#include "platform/scene/Component.h"

class BoardCardLayer : public engine::Component {
public:
    // Hides the board-card background of a stud table.
    void setHiddenBoardCardBgForStud();
};
