// The player-note packets of one table.
#include "packets/GamesApiPlayerNote.h"

#include "session/GamesApiConnect.h"
#include "session/TableRoutes.h"
#include "table/scene/PokerModel.h"

namespace {

void sendNote(int32_t slot, const std::string& type, const engine::Json& payload)
{
    if (GamesApiConnect::sendForTable(slot, type, payload) && PokerModel::tessaryModel != nullptr) {
        PokerModel::tessaryModel->isReqNoteChanege = true;
    }
}

} // namespace

GamesApiPlayerNote* GamesApiPlayerNote::gamesApiPlayerNote = nullptr;

void GamesApiPlayerNote::awake()
{
    keepInstanceIn(gamesApiPlayerNote);
}

const TableRoutes& GamesApiPlayerNote::routes()
{
    static const TableRoutes routes = TableRoutes::of(gamesApiPlayerNote, {
        {"PlayerNotes", &GamesApiPlayerNote::receiveMessage_PlayerNotes},
    });
    return routes;
}

// FIXME: the handlers' table work is not built yet: packets handled on arrival change nothing,
// and each queued packet hands the turn back at once.

void GamesApiPlayerNote::receiveMessage_PlayerNotes(TableTurn /*turn*/, const engine::Json& /*payload*/)
{
}

void GamesApiPlayerNote::sendMessage_AddPlayerNote(
    int32_t slot, const std::string& externalId, const std::string& note, const std::string& style)
{
    engine::Json content = engine::Json::object();
    content.set("text", note);
    content.set("styles", style);
    engine::Json payload = engine::Json::object();
    payload.set("externalId", externalId);
    payload.set("note", content);
    sendNote(slot, "AddPlayerNote", payload);
}

void GamesApiPlayerNote::sendMessage_RemovePlayerNote(int32_t slot, const std::string& externalId)
{
    engine::Json payload = engine::Json::object();
    payload.set("externalId", externalId);
    sendNote(slot, "RemovePlayerNote", payload);
}
