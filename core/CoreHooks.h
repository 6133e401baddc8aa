// What core asks of the folders above it, as hooks those folders register at start-up.
#pragma once

#include "core/TableFacts.h"
#include "platform/json/Json.h"
#include "platform/promise/Promise.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace engine {
class Engine;
}

// Core includes nothing above itself; where its operations reach a popup, the game-server bridge
// or the table scene, they call these hooks. Each upper folder fills its part when the client
// starts (`installCoreHooks` of popups, server and the table scene). A hook that nobody filled
// means the facility does not run (no table scene, no bridge): core then does the least and says
// so in the log. One set per engine.
struct CoreHooks {
    // The table scene: the facts of the table of a slot (null when the slot holds no table).
    std::function<TableFacts*(int32_t channel)> tableFacts;
    std::function<TournamentFacts*(int32_t channel)> tournamentFacts;
    // The number of open tables and whether a slot holds one.
    std::function<int32_t()> openTableCount;
    std::function<bool(int32_t channel)> hasTable;
    // Drops one table from the multi-table scene while the others stay; false when the scene
    // has no table controller to do it.
    std::function<bool(int32_t channel)> leaveChannel;
    // Sends the leave packet of every open table.
    std::function<void()> leaveAllTables;
    // Sends the leave packet of one table (without a channel for -1).
    std::function<void(int32_t channel)> sendLeave;
    // The top bar's way back to the lobby.
    std::function<void()> goLobby;
    // The slot of the table on screen; none outside the table scene.
    std::function<std::optional<int32_t>()> focusedTable;

    // The popups: the close-application question in the message box of the view in front (the
    // focused table's in the table scene); false when there is no box to ask in.
    std::function<bool(const std::string& text)> askToQuit;
    // The loading spinner of the view in front.
    std::function<void()> spinOn;
    std::function<void()> spinOff;

    // The server access: the agent-attribute request (none when the scene has no configuration
    // client), the bridge's game-server address and whether the bridge's connection is up.
    std::function<std::optional<engine::Promise<engine::Json>>(const std::string& agentNumber)> getAgentAttributes;
    std::function<void(const std::string& url)> setGsUrl;
    std::function<bool()> isGameServerConnected;

    // The hooks of an engine, to fill or to call.
    static CoreHooks& of(engine::Engine& engine);
    // The hooks of the running engine, for static helpers; none filled when no engine runs.
    static const CoreHooks& current();
};
