// The lobby's side navigation: the parts the server bridge uses.
#pragma once

#include "platform/json/Json.h"
#include "platform/scene/Component.h"

// Lives on the child object "SideNavigation" of the bridge's object.
class SideNaviController : public engine::Component {
public:
    // {"restrictions": document}: takes its "temporary" and "permanent" game maps into the copy.
    void onPlayerRestrictions(const engine::Json& update);
    const engine::Json& restrictions() const { return m_restrictions; }

private:
    engine::Json m_restrictions;
};
