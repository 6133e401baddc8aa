// The system packets of one table: notices, errors, kick-outs and the end of a game.
#include "packets/GamesApiSys.h"

#include "session/MessageController.h"

GamesApiSys* GamesApiSys::gamesApiSys = nullptr;

void GamesApiSys::awake()
{
    gamesApiSys = this;
}

void GamesApiSys::onDestroy()
{
    if (gamesApiSys == this) {
        gamesApiSys = nullptr;
    }
}

// FIXME: the handlers' table work is not built yet: packets handled on arrival change nothing,
// and each queued packet hands the turn back at once.

void GamesApiSys::receiveMessage_GameCancellation(int32_t /*slot*/)
{
}

void GamesApiSys::receiveMessage_GameCompletion(int32_t /*slot*/)
{
}

void GamesApiSys::receiveMessage_KickOut(int32_t /*slot*/, const engine::Json& /*payload*/)
{
}

void GamesApiSys::ReceiveMessage_SystemWideMessage(int32_t /*slot*/, const engine::Json& /*payload*/)
{
}

void GamesApiSys::ReceiveMessage_Error(int32_t /*slot*/, const engine::Json& /*payload*/)
{
}

void GamesApiSys::ReceiveMessage_TableDeletion(int32_t slot, const engine::Json& /*payload*/)
{
    MessageController::handTurnBack(slot);
}
