// The lobby header: the part the back-end clients use.
#pragma once

#include "platform/scene/Component.h"

// FIXME: the header's buttons, balance text and running games are not built yet.
class HeaderController : public engine::Component {
public:
    // True shows the side-navigation button and hides the back button; false the reverse.
    void setActiveSideNaviIcon(bool isActive);
};
