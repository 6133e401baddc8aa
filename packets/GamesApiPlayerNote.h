// The player-note packets of one table.
#pragma once

#include "platform/json/Json.h"
#include "platform/scene/Component.h"
#include "session/TableTurn.h"

#include <cstdint>
#include <string>

class TableRoutes;

// The handlers are virtual so that a table can be driven by test doubles. A handler of a queued
// packet owns the packet's turn through its context (TableTurn).
class GamesApiPlayerNote : public engine::Component {
public:
    static GamesApiPlayerNote* gamesApiPlayerNote;
    // The packet types handled here, one row each.
    static const TableRoutes& routes();

    // Handled in turn from the table's delayed packet queue.
    virtual void receiveMessage_PlayerNotes(TableTurn turn, const engine::Json& payload);

    // The player's notes on other players, sent on the table's server channel; the answer is
    // the next "PlayerNotes" packet.
    void sendMessage_AddPlayerNote(
        int32_t slot, const std::string& externalId, const std::string& note, const std::string& style);
    void sendMessage_RemovePlayerNote(int32_t slot, const std::string& externalId);
    // Asks the notes on one player, outside any table.
    void sendMessage_FetchPlayerNotes(const std::string& externalId);

protected:
    void awake() override;
};
