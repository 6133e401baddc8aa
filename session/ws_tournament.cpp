// The lobby's tournament and sit-and-go packets.
#include "session/ws_tournament.h"

#include "platform/log/Log.h"
#include "server/SocketController.h"

ws_tournament* ws_tournament::wtournament = nullptr;

void ws_tournament::awake()
{
    wtournament = this;
}

void ws_tournament::onDestroy()
{
    if (wtournament == this) {
        wtournament = nullptr;
    }
}

void ws_tournament::unJoinForMultiEntries(int32_t gameNumber, int32_t entryCnt)
{
    if (SocketController::socketManager == nullptr) {
        engine::log::warn("tournament requests: no bridge to unregister");
        return;
    }
    engine::Json request = engine::Json::object();
    request.set("entriesToBeUnjoin", entryCnt);
    engine::Json payload = engine::Json::object();
    payload.set("gameNumber", gameNumber);
    payload.set("request", request);
    SocketController::socketManager->sendCorePacket("Unjoin", payload);
}
