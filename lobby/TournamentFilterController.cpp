// The lobby's tournament filter panel.
#include "lobby/TournamentFilterController.h"

#include "platform/log/Log.h"
#include "platform/scene/Node.h"

void TournamentFilterController::SetLocalizableString()
{
    engine::log::debug("lobby: the tournament filter panel's texts are not built yet");
}

void TournamentFilterController::closeTournamentFilter()
{
    node()->setActive(false);
}
