// The lobby's side navigation: the parts the server bridge and the lobby root use.
#pragma once

#include "platform/json/Json.h"
#include "platform/scene/Component.h"

// Lives on the child object "SideNavigation" of the bridge's object.
// FIXME: the menu rows, their visibility by restrictions and disabled games, and the log-out are
// not built yet; the menu only opens and closes.
class SideNaviController : public engine::Component {
public:
    // {"restrictions": document}: takes its "temporary" and "permanent" game maps into the copy.
    void onPlayerRestrictions(const engine::Json& update);
    const engine::Json& restrictions() const { return m_restrictions; }

    void openSideNavigation();
    void closeSideNavigation();
    // Re-reads the disable-games record from the preference document.
    void setDisableGames();
    void SetLocalizableString();

private:
    engine::Json m_restrictions;
};
