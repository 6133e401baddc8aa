// The player-note packets of one table.
#include "packets/GamesApiPlayerNote.h"

#include "session/MessageController.h"

GamesApiPlayerNote* GamesApiPlayerNote::gamesApiPlayerNote = nullptr;

void GamesApiPlayerNote::awake()
{
    gamesApiPlayerNote = this;
}

void GamesApiPlayerNote::onDestroy()
{
    if (gamesApiPlayerNote == this) {
        gamesApiPlayerNote = nullptr;
    }
}

// FIXME: the handlers' table work is not built yet: packets handled on arrival change nothing,
// and each queued packet hands the turn back at once.

void GamesApiPlayerNote::receiveMessage_PlayerNotes(int32_t slot, const engine::Json& /*payload*/)
{
    MessageController::handTurnBack(slot);
}
