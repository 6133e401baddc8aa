// The table snapshot and seat packets of one table.
#include "packets/GamesApiCo.h"

#include "session/GamesApiConnect.h"
#include "session/MessageController.h"

GamesApiCo* GamesApiCo::gamesApiCo = nullptr;

void GamesApiCo::awake()
{
    gamesApiCo = this;
}

void GamesApiCo::onDestroy()
{
    if (gamesApiCo == this) {
        gamesApiCo = nullptr;
    }
}

// FIXME: the handlers' table work is not built yet: packets handled on arrival change nothing,
// and each queued packet hands the turn back at once.

void GamesApiCo::receiveMessage_TableRecovering(int32_t /*slot*/)
{
}

void GamesApiCo::receiveMessage_TableState(int32_t slot, const engine::Json& /*payload*/, int32_t serverChannel)
{
    // The first table state of a table marks it connected and opens the next pending table.
    if (GamesApiConnect::gamesApiConnect != nullptr) {
        GamesApiConnect::gamesApiConnect->enterRegisteredGames(serverChannel);
    }
    MessageController::handTurnBack(slot);
}

void GamesApiCo::receiveMessage_Seat(int32_t slot, const engine::Json& /*payload*/)
{
    MessageController::handTurnBack(slot);
}

void GamesApiCo::receiveMessage_EmptySeat(int32_t slot, const engine::Json& /*payload*/)
{
    MessageController::handTurnBack(slot);
}

void GamesApiCo::receiveMessage_TurnSeat(int32_t slot, const engine::Json& /*payload*/)
{
    MessageController::handTurnBack(slot);
}

void GamesApiCo::receiveMessage_DealerSeat(int32_t slot, const engine::Json& /*payload*/)
{
    MessageController::handTurnBack(slot);
}

void GamesApiCo::ReceiveMessage_KickOutReserved(int32_t slot, const engine::Json& /*payload*/)
{
    MessageController::handTurnBack(slot);
}
