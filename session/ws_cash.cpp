// The lobby's cash-game packets.
#include "session/ws_cash.h"

#include "platform/log/Log.h"
#include "server/SocketController.h"

ws_cash* ws_cash::wcash = nullptr;

void ws_cash::awake()
{
    wcash = this;
}

void ws_cash::onDestroy()
{
    if (wcash == this) {
        wcash = nullptr;
    }
}

void ws_cash::unJoin(int32_t gameNumber, int32_t tableNumber)
{
    if (SocketController::socketManager == nullptr) {
        engine::log::warn("cash requests: no bridge to leave a waiting list");
        return;
    }
    engine::Json request = engine::Json::object();
    request.set("tableNumber", tableNumber);
    engine::Json payload = engine::Json::object();
    payload.set("gameNumber", gameNumber);
    payload.set("request", request);
    SocketController::socketManager->sendCorePacket("Unjoin", payload);
}
