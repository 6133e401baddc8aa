// The connector page's messages to the bridge: the path table, the acknowledgement and the
// hand-over of whole packets.
#pragma once

#include "platform/json/Json.h"
#include "server/PacketPieces.h"

#include <string>

namespace engine {
struct WebViewMessage;
}

class SocketController;

// Every message but a custom one is acknowledged exactly once, pieces included, before it is
// acted on: the page delivers its next message only after that. Whole packets of the types the
// page consumes itself are dropped; in the table scene the others go to the table dispatcher,
// in the lobby to the lobby's routing.
class PageMessages {
public:
    explicit PageMessages(SocketController& bridge);

    // One message of the registered scheme; a path the page does not send is ignored and not
    // acknowledged. A broken message throws, ending only itself.
    void handle(const engine::WebViewMessage& message);
    // One whole packet text.
    void routePacket(const std::string& packetText);
    // The same for a packet read already.
    void routePacket(const engine::Json& packet);

private:
    void routeCustomPacket(const std::string& htmlText);
    void routeLobbyPacket(const engine::Json& packet);

    SocketController& m_bridge;
    PacketPieces m_pieces;
};
