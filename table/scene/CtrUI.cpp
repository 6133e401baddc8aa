// The table controller.
#include "table/scene/CtrUI.h"

#include "platform/log/Log.h"
#include "session/GamesApiConnect.h"
#include "table/scene/GameView.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"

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
    const std::vector<ChannelEntry> entries = Tessary::tessary->channelList.entries();
    for (const ChannelEntry& entry : entries) {
        GamesApiConnect::gamesApiConnect->sendMessage_Leave(entry.channel);
    }
}

int32_t CtrUI::getChannelwithGameNumber(int32_t gameNumber) const
{
    return Tessary::tessary != nullptr ? Tessary::tessary->channelList.lastSlotOfGame(gameNumber) : -1;
}

int32_t CtrUI::getChannelwithGameNumberAndTableNumber(int32_t gameNumber, int32_t tableNumber) const
{
    return Tessary::tessary != nullptr ? Tessary::tessary->channelList.lastSlotOfTable(gameNumber, tableNumber) : -1;
}

void CtrUI::OnEmptySeat(int32_t slot)
{
    GameView* view = Tessary::tessary != nullptr ? Tessary::tessary->viewAt(slot) : nullptr;
    gameModel* model = view != nullptr ? view->model() : nullptr;
    if (model == nullptr) {
        return;
    }
    // FIXME: lowering the action buttons and clearing the seat views come with the table
    // controls; the seat state is reset here.
    model->sitState = -1;
    model->reservedSeat = -1;
}

std::pair<std::string, std::string> CtrUI::getTableTitle(int32_t slot) const
{
    GameView* view = Tessary::tessary != nullptr ? Tessary::tessary->viewAt(slot) : nullptr;
    gameModel* model = view != nullptr ? view->model() : nullptr;
    if (model == nullptr) {
        return {"error", "error"};
    }
    // FIXME: the limit and stakes line is built with the table title texts; until then the
    // first line is the table's own title.
    return {model->tableTitle, std::string()};
}
