// The shapes and the send path of the lobby request builders.
#include "session/LobbyPacket.h"

#include "platform/log/Log.h"
#include "server/SocketController.h"

// Builds the payload shapes of the lobby requests, the larger one by extending the smaller, and
// passes finished packets to the socket bridge.
engine::Json LobbyPacket::ofGame(int32_t gameNumber)
{
    engine::Json payload = engine::Json::object();
    payload.set("gameNumber", gameNumber);
    return payload;
}

engine::Json LobbyPacket::withRequest(int32_t gameNumber, const engine::Json& request)
{
    engine::Json payload = ofGame(gameNumber);
    payload.set("request", request);
    return payload;
}

void LobbyPacket::send(const std::string& type, const engine::Json& payload)
{
    // Without a bridge the packet is logged and dropped, and the caller gets no sign of it.
    if (SocketController::socketManager == nullptr) {
        engine::log::error("lobby: no bridge to send \"" + type + "\"");
        return;
    }
    SocketController::socketManager->sendCorePacket(type, payload);
}
