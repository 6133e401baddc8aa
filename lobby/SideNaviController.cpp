// The lobby's side navigation.
#include "lobby/SideNaviController.h"

#include "lobby/RestrictionCopy.h"

void SideNaviController::onPlayerRestrictions(const engine::Json& update)
{
    // FIXME: the menu entries that hide restricted game groups are not built yet.
    RestrictionCopy::merge(m_restrictions, update);
}
