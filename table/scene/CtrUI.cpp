// The table controller.
#include "table/scene/CtrUI.h"

#include "platform/log/Log.h"
#include "popups/CommonUi.h"
#include "popups/CommonUiJackpotDealMakingPopup.h"
#include "session/GamesApiConnect.h"
#include "session/GamesApiDataSet.h"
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
    if (isConnected && GamesApiDataSet::gamesApiDataSet != nullptr) {
        // A refresh still waiting would ask the data sets of a table that is gone.
        GamesApiDataSet::gamesApiDataSet->stopRunSendDataSetsForStatistics();
    }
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

void CtrUI::showDealMakingAccomplished(int32_t slot)
{
    // FIXME: the outcome banner with the agreed or the regular prizes is not built yet; the deal
    // popup closes.
    engine::log::info("table: the deal outcome of slot " + std::to_string(slot) + " is not shown yet");
    if (auto* deal = CommonUi::ofChannel<CommonUiJackpotDealMakingPopup>(slot)) {
        deal->closePopup();
    }
}

// FIXME: the table's background, timers, all-in-or-fold pad, bounty snapshot and for-the-win
// control are not built yet; these operations are logged.

void CtrUI::OnChangeBackGround(int32_t slot)
{
    engine::log::debug("table: the background of slot " + std::to_string(slot) + " is not built yet");
}

void CtrUI::updateTimeToShowTimerBySpeedType(int32_t slot)
{
    engine::log::debug("table: the turn timers of slot " + std::to_string(slot) + " are not built yet");
}

void CtrUI::setAOFLButton(int32_t slot)
{
    engine::log::debug("table: the all-in-or-fold buttons of slot " + std::to_string(slot) + " are not built yet");
}

void CtrUI::updateBountyPublishSnapshot(int32_t slot)
{
    engine::log::debug("table: the bounty snapshot of slot " + std::to_string(slot) + " is not built yet");
}

void CtrUI::clickFtwBtn(int32_t slot, bool isReserved)
{
    engine::log::debug("table: the for-the-win control of slot " + std::to_string(slot) + " is not built yet ("
        + (isReserved ? "reserved" : "free") + ")");
}

// FIXME: the waiting-list buttons, the amounts in big blinds, the final-table background and the
// jackpot re-join from a table are not built yet; these operations are logged.

void CtrUI::OnWaitlistButton(int32_t slot)
{
    engine::log::debug("table: the join-waiting-list button of slot " + std::to_string(slot) + " is not built yet");
}

void CtrUI::OnlLaveWaitlistButton(int32_t slot)
{
    engine::log::debug("table: the leave-waiting-list button of slot " + std::to_string(slot) + " is not built yet");
}

void CtrUI::setAllAmountWithShowChipsModel(int32_t slot)
{
    engine::log::debug("table: the amount redraw of slot " + std::to_string(slot) + " is not built yet");
}

void CtrUI::setFinalTable(int32_t slot)
{
    engine::log::debug("table: the final-table background of slot " + std::to_string(slot) + " is not built yet");
}

void CtrUI::reJackpotGame(int32_t slot)
{
    engine::log::info("table: the jackpot re-join from slot " + std::to_string(slot) + " is not built yet");
}
