// The felt of one table view: the operations the game-server session uses of it.
#pragma once

#include "platform/scene/Component.h"

class tableView : public engine::Component {
public:
    // Writes the table title (two lines) onto the felt.
    void setStatus();
    // Picks the felt and table images for the table's kind.
    void setBgImg();
    // Nothing changes on the felt for a tournament table.
    void setViewForTournament() {}
};
