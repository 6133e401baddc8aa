// The lobby's side navigation.
#include "lobby/SideNaviController.h"

#include "lobby/RestrictionCopy.h"
#include "platform/log/Log.h"
#include "platform/scene/Node.h"

void SideNaviController::onPlayerRestrictions(const engine::Json& update)
{
    RestrictionCopy::merge(m_restrictions, update);
}

void SideNaviController::openSideNavigation()
{
    node()->setActive(true);
}

void SideNaviController::closeSideNavigation()
{
    node()->setActive(false);
}

void SideNaviController::setDisableGames()
{
    engine::log::debug("lobby: the side navigation's game rows are not built yet");
}

void SideNaviController::SetLocalizableString()
{
    engine::log::debug("lobby: the side navigation's texts are not built yet");
}
