// The player-note packets of one table.
#pragma once

#include "platform/json/Json.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <string>

// The handlers are virtual so that a table can be driven by test doubles. Every handler of a
// queued packet hands the table's turn back exactly once.
class GamesApiPlayerNote : public engine::Component {
public:
    static GamesApiPlayerNote* gamesApiPlayerNote;

    // Handled in turn from the table's delayed packet queue.
    virtual void receiveMessage_PlayerNotes(int32_t slot, const engine::Json& payload);

    // The player's notes on other players, sent on the table's server channel; the answer is
    // the next "PlayerNotes" packet.
    void sendMessage_AddPlayerNote(
        int32_t slot, const std::string& externalId, const std::string& note, const std::string& style);
    void sendMessage_RemovePlayerNote(int32_t slot, const std::string& externalId);

protected:
    void awake() override;
    void onDestroy() override;
};
