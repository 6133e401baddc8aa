// Closing the window of one table.
#include "core/lib_path.h"

#include "platform/log/Log.h"
#include "server/SocketController.h"
#include "session/GamesApiConnect.h"
#include "table/controls/TableInfoViewController.h"
#include "table/scene/CtrUI.h"
#include "table/scene/Tessary.h"

#include <string>

lib_path* lib_path::path = nullptr;

void lib_path::awake()
{
    path = this;
}

void lib_path::onDestroy()
{
    if (path == this) {
        path = nullptr;
    }
}

void lib_path::closeWindow(int32_t channel)
{
    Tessary* root = Tessary::tessary;
    if (channel < 0 || root == nullptr || root->viewAt(channel) == nullptr) {
        return;
    }
    const bool connected = SocketController::socketManager != nullptr && SocketController::socketManager->isConnected;
    if (root->channelList.size() > 1 && connected) {
        if (CtrUI::ctrUI != nullptr) {
            CtrUI::ctrUI->leaveChannel(channel, true);
            return;
        }
        // Without the table controller the table cannot be dropped alone; the lobby road below
        // still leaves it cleanly.
        engine::log::error("closeWindow: no table controller for slot " + std::to_string(channel));
    }
    if (GamesApiConnect::gamesApiConnect != nullptr) {
        GamesApiConnect::gamesApiConnect->sendMessage_Leave(channel);
    } else {
        engine::log::error("closeWindow: no game-server session to leave slot " + std::to_string(channel));
    }
    if (TableInfoViewController::tableInfoViewController != nullptr) {
        TableInfoViewController::tableInfoViewController->goLobby();
    } else {
        engine::log::error("closeWindow: no top bar to return to the lobby");
    }
}
