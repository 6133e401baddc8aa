// The failure handler of table requests.
#include "session/GamesApi.h"

#include "platform/log/Log.h"

GamesApi* GamesApi::gamesApi = nullptr;

void GamesApi::awake()
{
    gamesApi = this;
}

void GamesApi::onDestroy()
{
    if (gamesApi == this) {
        gamesApi = nullptr;
    }
}

void GamesApi::receiveMessage_callback_failure(const engine::Json& payload, int32_t slot)
{
    // FIXME: the code-to-popup mapping is not built yet; the failure is only logged.
    engine::log::warn("game server: failure " + payload.dump() + " for slot " + std::to_string(slot));
}

void GamesApi::receiveMessage_callback_failure(const std::string& reason, int32_t slot)
{
    engine::Json payload = engine::Json::object();
    payload.set("reason", reason);
    payload.set("context", "-1");
    receiveMessage_callback_failure(payload, slot);
}
