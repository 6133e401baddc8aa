// The bridge to the game-server connector page.
#include "server/SocketController.h"

#include "platform/log/Log.h"

SocketController* SocketController::socketManager = nullptr;

void SocketController::awake()
{
    socketManager = this;
}

void SocketController::onDestroy()
{
    if (socketManager == this) {
        socketManager = nullptr;
    }
}

void SocketController::setGsUrl(const std::string& url)
{
    // FIXME: the page call goes out once the connector bridge is built; the address is kept.
    m_gsUrl = url;
    engine::log::info("bridge: game-server address set to " + url);
}

void SocketController::sendCorePacket(const std::string& type, const engine::Json& payload)
{
    // FIXME: the page call goes out once the connector bridge is built.
    onPacketSent.emit(-1, type, payload);
}

void SocketController::sendCorePacketWithChannel(int32_t channel, const std::string& type, const engine::Json& payload)
{
    // FIXME: the page call goes out once the connector bridge is built.
    onPacketSent.emit(channel, type, payload);
}
