// The player-note packets of one table.
#include "packets/GamesApiPlayerNote.h"

#include "platform/log/Log.h"
#include "server/SocketController.h"
#include "session/GamesApiConnect.h"
#include "session/TableRoutes.h"
#include "table/scene/PokerModel.h"
#include "table/seats/PlayView.h"

namespace {

// Carries player notes both ways. Add and remove requests are built as JSON and sent for a table
// by one helper, which raises isReqNoteChanege on the shared model if the send reports success; a
// fetch has no table, so it goes through the socket manager. An incoming PlayerNotes packet is
// routed to its handler, which writes the notes to the seats of the turn's table.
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

void GamesApiPlayerNote::receiveMessage_PlayerNotes(TableTurn turn, const engine::Json& payload)
{
    PlayView* seats = turn.seats();
    if (seats == nullptr) {
        return;
    }
    const engine::Json notes = payload["notes"];
    // Notes are keyed by player, and each one is written before any removal below.
    for (const std::string& player : notes.keys()) {
        const engine::Json note = notes[player];
        seats->setNoteInfo(player, note["text"].asString(), note["styles"].asString(), true);
    }
    // A full list also takes the notes off the players it no longer names.
    if (!payload["isPartialUpdate"].asBool()) {
        // Anything that is not an object becomes an empty one, so a full packet without notes
        // names no player to keep.
        seats->removeNoteInfo(notes.isObject() ? notes : engine::Json::object());
    }
}

void GamesApiPlayerNote::sendMessage_FetchPlayerNotes(const std::string& externalId)
{
    engine::Json payload = engine::Json::object();
    payload.set("externalId", externalId);
    // Without a socket manager the request is logged and dropped; it is not kept for later.
    if (SocketController::socketManager == nullptr) {
        engine::log::error("player notes: no bridge to ask the notes on " + externalId);
        return;
    }
    SocketController::socketManager->sendCorePacket("FetchPlayerNotes", payload);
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

// Names just the player, with no note content, and raises the same change flag as adding a note.
void GamesApiPlayerNote::sendMessage_RemovePlayerNote(int32_t slot, const std::string& externalId)
{
    engine::Json payload = engine::Json::object();
    payload.set("externalId", externalId);
    sendNote(slot, "RemovePlayerNote", payload);
}
