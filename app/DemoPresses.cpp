// The run command's presses of lobby and table parts.
#include "app/DemoPresses.h"

#include "lobby/LobbyController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Services.h"
#include "platform/log/Log.h"
#include "platform/ui/EventSystem.h"
#include "server/SocketController.h"
#include "table/scene/Tessary.h"

namespace {

LobbyController* bridgedLobby()
{
    const SocketController* bridge = SocketController::socketManager;
    return bridge != nullptr ? LobbyController::find(bridge->lobbyCanvas != nullptr ? bridge->lobbyCanvas : bridge->node())
                             : nullptr;
}

LobbyController* shownLobby()
{
    LobbyController* lobby = bridgedLobby();
    // Back from a table the lobby opens at a list instead of the home view.
    const auto shows = [](const engine::Node* view) { return view != nullptr && view->activeInHierarchy(); };
    return lobby != nullptr && (shows(lobby->introView) || shows(lobby->cashGamesView)) ? lobby : nullptr;
}

} // namespace

void DemoPresses::start()
{
    startRoutine(pressAll());
}

engine::Node* DemoPresses::target(const std::string& path) const
{
    if (isTableScene) {
        return engine().scenes().find(path);
    }
    // The presses begin on the home view; a later one may be in the view an earlier one opened.
    LobbyController* lobby = bridgedLobby();
    return lobby != nullptr ? lobby->node()->find(path) : nullptr;
}

engine::Routine DemoPresses::pressAll()
{
    co_await engine::WaitUntil([this] {
        return isTableScene ? Tessary::tessary != nullptr && Tessary::tessary->focusedTable() != nullptr
                            : shownLobby() != nullptr;
    });
    while (paths != nullptr && !paths->empty() && isTablePath(paths->front()) == isTableScene) {
        co_await engine::WaitSeconds(kGapSeconds);
        const std::string path = paths->front();
        paths->pop_front();
        // A part that comes with a server's answer (a list's row) may still be on its way.
        engine::Node* node = target(path);
        for (int waited = 0; node == nullptr && waited < kPartWaitSteps; ++waited) {
            co_await engine::WaitSeconds(kGapSeconds);
            node = target(path);
        }
        if (node == nullptr || !engine().services().events().press(node)) {
            engine::log::warn("run: nothing to press at \"" + path + "\"");
            continue;
        }
        engine::log::info("run: pressed \"" + path + "\"");
    }
}
