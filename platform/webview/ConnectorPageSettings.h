// What the connector page needs to know: the game-server address per environment and the
// timings of its connection.
#pragma once

#include "platform/webview/GameConnection.h"

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace engine {

class Json;

struct ConnectorPageSettings {
    // Game-server address by the environment name that startGame passes.
    std::map<std::string, std::string> serverUrls;
    // The address for environments without an entry of their own; empty: none.
    std::string defaultServerUrl;
    // Packets longer than this (bytes of JSON text) reach the bridge in pieces.
    std::size_t maxPieceBytes = 8192;
    // From the start of a connection attempt to the login answer.
    double loginTimeoutSeconds = 10.0;
    // A heartbeat goes to the server this often while the connection is open.
    double heartbeatIntervalSeconds = 15.0;
    // The connection counts as lost after this long without any frame from the server.
    double silenceTimeoutSeconds = 45.0;
    // Waits before the reconnect attempts after a lost connection; the last one repeats.
    std::vector<double> reconnectDelaysSeconds = {0.5, 1.0, 2.0, 4.0, 8.0, 15.0};
    // Extra trust anchors (PEM) for wss, beside the system's.
    std::string caFile;
    // Makes the page's connection to the game server; unset: a WebSocket (GameSocket). A scripted
    // connection stands here where the server is not to be reached (the receive benchmark).
    GameConnection::Factory makeConnection;

    // Reads {"servers": {env: url}, "defaultServer", "maxPieceBytes", "loginTimeoutSeconds",
    // "heartbeatIntervalSeconds", "silenceTimeoutSeconds", "reconnectDelaysSeconds", "caFile"};
    // missing members keep their defaults.
    static ConnectorPageSettings fromJson(const Json& json);
};

} // namespace engine
