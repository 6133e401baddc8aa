// The action requests, action results and pre-actions of one table.
#include "packets/GamesApiSelection.h"

#include "session/MessageController.h"

GamesApiSelection* GamesApiSelection::gamesApiSelection = nullptr;

void GamesApiSelection::awake()
{
    gamesApiSelection = this;
}

void GamesApiSelection::onDestroy()
{
    if (gamesApiSelection == this) {
        gamesApiSelection = nullptr;
    }
}

// FIXME: the handlers' table work is not built yet: packets handled on arrival change nothing,
// and each queued packet hands the turn back at once.

void GamesApiSelection::receiveMessage_RequestSelection(int32_t slot, const engine::Json& /*payload*/)
{
    MessageController::handTurnBack(slot);
}

void GamesApiSelection::receiveMessage_SelectionResult(int32_t slot, const engine::Json& /*payload*/)
{
    MessageController::handTurnBack(slot);
}

void GamesApiSelection::receiveMessage_PreActions(int32_t slot, const engine::Json& /*payload*/)
{
    MessageController::handTurnBack(slot);
}
