// The game-server session's table requests.
#include "session/GamesApiConnect.h"

#include "platform/log/Log.h"

#include <string>

GamesApiConnect* GamesApiConnect::gamesApiConnect = nullptr;

void GamesApiConnect::awake()
{
    gamesApiConnect = this;
}

void GamesApiConnect::onDestroy()
{
    if (gamesApiConnect == this) {
        gamesApiConnect = nullptr;
    }
}

void GamesApiConnect::sendMessage_Leave(int32_t slot)
{
    // FIXME: the packet goes out once the bridge's table send is built.
    engine::log::info("session: sendMessage_Leave slot " + std::to_string(slot));
}
