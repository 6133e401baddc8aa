// Closing the window of one table.
#include "core/lib_path.h"

#include "core/CoreHooks.h"
#include "platform/log/Log.h"

#include <string>

lib_path* lib_path::path = nullptr;

void lib_path::awake()
{
    keepInstanceIn(path);
}

void lib_path::closeWindow(int32_t channel)
{
    const CoreHooks& hooks = CoreHooks::current();
    if (channel < 0 || !hooks.hasTable || !hooks.hasTable(channel)) {
        return;
    }
    const bool connected = hooks.isGameServerConnected && hooks.isGameServerConnected();
    const int32_t open = hooks.openTableCount ? hooks.openTableCount() : 0;
    if (open > 1 && connected) {
        if (hooks.leaveChannel && hooks.leaveChannel(channel)) {
            return;
        }
        // Without the table controller the table cannot be dropped alone; the lobby road below
        // still leaves it cleanly.
        engine::log::error("closeWindow: no table controller for slot " + std::to_string(channel));
    }
    if (hooks.sendLeave) {
        hooks.sendLeave(channel);
    }
    if (hooks.goLobby) {
        hooks.goLobby();
    }
}
