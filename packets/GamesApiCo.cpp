// The table snapshot and seat packets of one table.
#include "packets/GamesApiCo.h"

#include "core/PacketFields.h"
#include "session/GamesApiConnect.h"
#include "session/MessageController.h"
#include "table/scene/GameView.h"
#include "table/scene/MultiTableBarView.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"
#include "table/seats/PlayView.h"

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

void GamesApiCo::receiveMessage_TableState(int32_t slot, const engine::Json& payload, int32_t serverChannel)
{
    // FIXME: of the snapshot only the seat count is taken yet; the seat places are laid out and
    // the bar shows the table.
    GameView* view = Tessary::tessary != nullptr ? Tessary::tessary->viewAt(slot) : nullptr;
    if (view != nullptr && payload.has("maxSeatCount")) {
        view->model()->maxSeat = PacketFields::intOr(payload["maxSeatCount"], -1);
        if (PlayView* seats = view->playerView()) {
            seats->setPlayersSeat();
        }
    }
    if (Tessary::tessary != nullptr && Tessary::tessary->multiTableBarView != nullptr) {
        Tessary::tessary->multiTableBarView->setSlotBg(slot);
    }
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
