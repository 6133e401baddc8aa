// The lobby's sit-and-go filter panel.
#include "lobby/SngFilterController.h"

#include "platform/log/Log.h"
#include "platform/scene/Node.h"

void SngFilterController::SetLocalizableString()
{
    engine::log::debug("lobby: the sit-and-go filter panel's texts are not built yet");
}

void SngFilterController::closeSngFilter()
{
    node()->setActive(false);
}
