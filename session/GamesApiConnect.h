// The channel registry of the table scene and the packets of joining, entering, watching and
// leaving tables.
#pragma once

#include "platform/json/Json.h"
#include "platform/scene/Component.h"
#include "session/TableTurn.h"

#include <cstdint>
#include <string>

class TableRoutes;

// Each open table has a local slot 0 to 3; the game server addresses it by its own channel
// number. The registry (`channelList`, `registeredGames` and `tryJoinWithJackpotChannel` of
// `Tessary`) gives a new table the lowest free slot, binds the server channel on the table's
// first "TableState", and maps both ways: senders turn their slot into the server channel, the
// dispatcher turns an arriving packet's server channel into a slot.
class GamesApiConnect : public engine::Component {
public:
    static GamesApiConnect* gamesApiConnect;
    // The packet types handled here, one row each.
    static const TableRoutes& routes();

    // The registry.
    // Builds the registry for a freshly loaded table scene from the table chosen in the lobby.
    void setupInitChannels();
    // Empties the open-table list; views, models and queues stay.
    void removeChannelAll();
    // Adds a table in the lowest free slot and returns the slot, or -1 with four tables open.
    // isConnection true: the slot's view exists already and its data set is asked elsewhere.
    int32_t addNewChannel(int32_t gameNumber, int32_t tableNumber, int32_t entranceFrom, bool isConnection,
        int32_t entryIndex, const std::string& specificPlayType);
    // The server channel of a slot; -1 when the slot has no entry or is not bound yet.
    int32_t getConnectChannel(int32_t slot) const;
    // The slot of a server channel; a "TableState" binds the first unbound entry of its game.
    // A channel that no entry holds is returned as it is.
    int32_t getChannel(int32_t serverChannel, const engine::Json& packet);

    // Entering and opening tables.
    // Sends "Enter", or "Watch" for a watched table, once per slot.
    void enterGame(int32_t slot, int32_t entryIndex);
    // Marks the table of a server channel connected on its first table state and opens the next
    // pending registered table; the new slot, or -1.
    int32_t enterRegisteredGames(int32_t serverChannel);

    // Senders.
    void sendMessage_Enter(int32_t slot, int32_t gameNumber, int32_t tableNumber, const std::string& externalId,
        const std::string& internalToken, int32_t entryIndex);
    void sendMessage_Watch(int32_t slot, int32_t gameNumber, int32_t tableNumber);
    // Sends "Leave" for the table of a slot; a slot below 0 sends it without a channel.
    void sendMessage_Leave(int32_t slot);
    // Asks for a seat; a seat below 0 asks for any seat.
    void sendMessage_TryJoin(int32_t slot, int32_t seat);
    void sendMessage_tryJoinForProtected(int32_t slot, int32_t seat, const std::string& password);
    // Joins another game of the jackpot lobby the table came from; nothing when it cannot be paid.
    void sendMessage_TryJoinWithJackpot(int32_t slot);
    // Takes the waiting-list seat the player was invited to.
    void sendMessage_TryJoinWithInvite(int32_t slot);
    void sendMessage_ReJoin(int32_t slot);
    // Leaves the table's waiting list.
    void sendMessage_Unjoin(int32_t slot);
    // Leaves the fast-fold pool.
    void sendMessage_ZoneUnregister(int32_t slot);

    // Receivers.
    void receiveMessage_JoinResult(int32_t slot, const engine::Json& payload);
    void receiveMessage_EnterFailure(int32_t slot, const engine::Json& payload);
    void receiveMessage_WatchFailure(int32_t slot, const engine::Json& payload);
    void receiveMessage_JoiningRestriction(int32_t slot, const engine::Json& payload);
    void receiveMessage_RequestAlive(int32_t slot, const engine::Json& payload);
    void receiveMessage_RegisteredGames(int32_t slot, const engine::Json& payload);
    void sendMessage_UnjoinResult(int32_t slot, const engine::Json& payload);
    // Handled in turn from the table's delayed packet queue.
    void receiveMessage_ZoneUnregisterResult(TableTurn turn, const engine::Json& payload);
    // Shows the invited table and asks the player to take the waiting-list seat.
    void receiveMessage_TryJoinWithInvite(int32_t slot, int32_t timeoutSeconds);

    // Sends a packet on the server channel of a slot's table, through the scene's session; false
    // (logged) when the scene has none.
    static bool sendForTable(int32_t slot, const std::string& type, const engine::Json& payload);

protected:
    void awake() override;
    void start() override;

private:
    void sendOnChannel(int32_t slot, const std::string& type, const engine::Json& payload) const;
    void sendWithoutChannel(const std::string& type, const engine::Json& payload) const;
    // Sends {"gameNumber", "request": {"tableNumber"}} of the slot's table on its channel.
    void sendTableRequest(int32_t slot, const std::string& type, const std::string& what) const;
};
