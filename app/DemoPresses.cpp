// The run command's presses of lobby parts.
#include "app/DemoPresses.h"

#include "lobby/LobbyController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Services.h"
#include "platform/log/Log.h"
#include "platform/ui/EventSystem.h"
#include "server/SocketController.h"

void DemoPresses::start()
{
    startRoutine(pressAll());
}

engine::Routine DemoPresses::pressAll()
{
    LobbyController* lobby = nullptr;
    co_await engine::WaitUntil([&lobby] {
        const SocketController* bridge = SocketController::socketManager;
        lobby = bridge != nullptr ? LobbyController::find(bridge->lobbyCanvas != nullptr ? bridge->lobbyCanvas : bridge->node())
                                  : nullptr;
        return lobby != nullptr && lobby->introView != nullptr && lobby->introView->activeInHierarchy();
    });
    if (done == nullptr || *done) {
        co_return;
    }
    *done = true;
    for (const std::string& path : paths) {
        co_await engine::WaitSeconds(kGapSeconds);
        engine::Node* target = lobby->node()->find(path);
        if (target == nullptr || !engine().services().events().press(target)) {
            engine::log::warn("run: nothing to press at \"" + path + "\"");
            continue;
        }
        engine::log::info("run: pressed \"" + path + "\"");
    }
}
