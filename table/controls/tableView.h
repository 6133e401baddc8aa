// The felt of one table view: the operations the table view and the game-server session use of it.
#pragma once

#include "platform/scene/Component.h"

// FIXME: the felt's hand number, level, title texts, images and jackpot frame are not built yet;
// these operations are logged. The felt's picture comes with the view template.
class tableView : public engine::Component {
public:
    // Resets the felt for a table being set up again.
    void initLayer();
    void stopTimersAndAnimations();
    // Writes the table title (two lines) onto the felt.
    void setStatus();
    // Picks the felt and table images for the table's kind.
    void setBgImg();
    // Nothing changes on the felt for a tournament table.
    void setViewForTournament() {}
};
