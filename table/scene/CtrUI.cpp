// The table controller.
#include "table/scene/CtrUI.h"

#include "platform/log/Log.h"
#include "session/GamesApiConnect.h"
#include "table/scene/Tessary.h"

#include <string>

CtrUI* CtrUI::ctrUI = nullptr;

void CtrUI::awake()
{
    ctrUI = this;
}

void CtrUI::onDestroy()
{
    if (ctrUI == this) {
        ctrUI = nullptr;
    }
}

void CtrUI::leaveChannel(int32_t slot, bool isConnected)
{
    // FIXME: the teardown of the slot's view, queue and bar entry is not built yet.
    engine::log::info("table: leaveChannel slot " + std::to_string(slot) + (isConnected ? " connected" : " offline"));
}

void CtrUI::leaveAllChannel()
{
    if (Tessary::tessary == nullptr || GamesApiConnect::gamesApiConnect == nullptr) {
        engine::log::warn("table: leaveAllChannel without a table scene or its game-server session");
        return;
    }
    // A copy, as leaving may change the list.
    const std::vector<engine::Json> entries = Tessary::tessary->channelList;
    for (const engine::Json& entry : entries) {
        GamesApiConnect::gamesApiConnect->sendMessage_Leave(static_cast<int32_t>(entry["channel"].asInt(-1)));
    }
}
