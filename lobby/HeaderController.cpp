// The lobby header.
#include "lobby/HeaderController.h"

#include "platform/log/Log.h"

void HeaderController::setActiveSideNaviIcon(bool /*isActive*/)
{
    engine::log::debug("lobby: setActiveSideNaviIcon is not built yet");
}
