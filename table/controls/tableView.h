// The felt of one table view: the operations the table view uses of it.
#pragma once

#include "platform/scene/Component.h"

// FIXME: the felt's hand number, level, title texts and jackpot frame are not built yet; these
// operations are logged. The felt's picture comes with the view template.
class tableView : public engine::Component {
public:
    // Resets the felt for a table being set up again.
    void initLayer();
    void stopTimersAndAnimations();
};
