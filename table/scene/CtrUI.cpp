// The table controller.
#include "table/scene/CtrUI.h"

#include "core/InvariantNumber.h"
#include "core/PacketFields.h"
#include "packets/GamesApiTournament.h"
#include "platform/log/Log.h"
#include "popups/CommonUi.h"
#include "core/Format.h"
#include "session/GamesApiConnect.h"
#include "session/GamesApiDataSet.h"
#include "session/MessageController.h"
#include "table/scene/BoardCardLayer.h"
#include "table/scene/GameView.h"
#include "table/scene/MultiTable.h"
#include "table/scene/MultiTableBarView.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"
#include "table/seats/AnimationView.h"
#include "table/seats/MysteryBountyView.h"
#include "table/seats/PlayView.h"

#include <algorithm>
#include <string>

CtrUI* CtrUI::ctrUI = nullptr;

namespace {

// What the downward search starts from: nothing found.
constexpr int32_t kNoSlot = 9999;

const ChannelRegistry* registry()
{
    return Tessary::tessary != nullptr ? &Tessary::tessary->channelList : nullptr;
}

} // namespace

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

int32_t CtrUI::getTopChannel() const
{
    int32_t top = -1;
    if (const ChannelRegistry* entries = registry()) {
        for (const ChannelEntry& entry : *entries) {
            if (entry.isBound()) {
                top = entry.channel;
            }
        }
    }
    return top;
}

int32_t CtrUI::getUpChannel(int32_t slot) const
{
    const ChannelRegistry* entries = registry();
    if (entries == nullptr) {
        return -1;
    }
    int32_t found = -1;
    for (const ChannelEntry& entry : *entries) {
        if (entry.isBound() && entry.channel < slot) {
            found = std::max(found, entry.channel);
        }
    }
    if (found >= 0) {
        return found;
    }
    for (const ChannelEntry& entry : *entries) {
        if (entry.isBound() && entry.channel > slot) {
            found = std::max(found, entry.channel);
        }
    }
    return found;
}

int32_t CtrUI::getDownChannel(int32_t slot) const
{
    const ChannelRegistry* entries = registry();
    if (entries == nullptr) {
        return -1;
    }
    int32_t found = kNoSlot;
    for (const ChannelEntry& entry : *entries) {
        if (entry.isBound() && entry.channel > slot) {
            found = std::min(found, entry.channel);
        }
    }
    if (found == kNoSlot) {
        for (const ChannelEntry& entry : *entries) {
            if (entry.isBound() && entry.channel < slot) {
                found = std::min(found, entry.channel);
            }
        }
    }
    return found == kNoSlot ? -1 : found;
}

void CtrUI::changeChannel(int32_t slot)
{
    if (Tessary::tessary != nullptr) {
        Tessary::tessary->changeChannel(slot);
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

void CtrUI::leaveChannel(int32_t slot, bool isConnectedChannel)
{
    Tessary* root = Tessary::tessary;
    if (root == nullptr || root->channelList.size() == 1) {
        return;
    }
    if (root->channelList.bySlot(slot) == nullptr) {
        engine::log::warn("table: slot " + std::to_string(slot) + " has no open table to leave");
        return;
    }
    if (isConnectedChannel) {
        // Sent while the registry still knows the slot's server channel.
        if (GamesApiConnect::gamesApiConnect != nullptr) {
            GamesApiConnect::gamesApiConnect->sendMessage_Leave(slot);
        }
        if (GameView* view = root->viewAt(slot)) {
            view->stopTimersAndAnimations();
            view->delayQueue.clearQueue();
        }
        if (GamesApiDataSet::gamesApiDataSet != nullptr) {
            GamesApiDataSet::gamesApiDataSet->stopRunSendDataSetsForStatistics();
        }
        if (GamesApiTournament::gamesApiTournament != nullptr) {
            GamesApiTournament::gamesApiTournament->stopRunRequestBalanceForRequestReplyCoroutine();
        }
    }
    root->channelList.remove(slot);
    const int32_t top = getTopChannel();
    if (isConnectedChannel && top >= 0) {
        changeChannel(top);
    }
    dropTable(slot, isConnectedChannel);
    const auto views = std::count_if(root->gView.begin(), root->gView.end(), [](const GameView* view) { return view != nullptr; });
    if (views == 3 && root->multiTableBarView != nullptr) {
        root->multiTableBarView->setEmptySlot(3);
    }
}

void CtrUI::dropTable(int32_t slot, bool setsTurnOff)
{
    Tessary* root = Tessary::tessary;
    MultiTableBarView* bar = root->multiTableBarView;
    if (setsTurnOff && bar != nullptr) {
        bar->updateGameStatus(slot, MultiTable::kTurnOff, -1);
    }
    root->removeGameView(slot);
    if (bar != nullptr) {
        bar->clearTable(slot);
    }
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

void CtrUI::leaveChannelWithoutLeaveMessage(int32_t slot)
{
    Tessary* root = Tessary::tessary;
    if (root == nullptr || root->channelList.size() == 1) {
        return;
    }
    if (!root->channelList.remove(slot)) {
        engine::log::warn("table: slot " + std::to_string(slot) + " has no open table to drop");
        return;
    }
    if (!root->channelList.empty()) {
        changeChannel(root->channelList[0].channel);
    }
    dropTable(slot, true);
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

int64_t CtrUI::getCurrentBigBlind(int32_t slot) const
{
    const GameView* view = Tessary::tessary != nullptr ? Tessary::tessary->viewAt(slot) : nullptr;
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    if (model == nullptr) {
        return 0;
    }
    if (model->maxStakes != 0) {
        return model->maxStakes;
    }
    if (model->bblindAmount != 0) {
        return model->bblindAmount;
    }
    // Without stakes yet, the level structure: the current level, at most the last one.
    const auto count = static_cast<int32_t>(model->levelArray.size());
    if (!model->levelArray.isArray() || count == 0) {
        return 0;
    }
    const int32_t position = model->level <= 0 ? 0 : std::min(model->level, count) - 1;
    const engine::Json entry = model->levelArray[static_cast<std::size_t>(position)];
    return PacketFields::longOr(entry.has("maxStakes") ? entry["maxStakes"] : entry["bigBlind"], 0);
}

std::string CtrUI::getBigBlindAmount(int32_t slot, int64_t amount, bool isBbText) const
{
    const int64_t bigBlind = getCurrentBigBlind(slot);
    if (amount < 0 || bigBlind < 1) {
        return std::string();
    }
    // Cut to hundredths of a big blind on the whole numbers, so no binary fraction drops a digit.
    const auto hundredths = static_cast<int64_t>(static_cast<__int128>(amount) * 100 / bigBlind);
    std::string text = InvariantNumber::centsAsDollarsShortest(hundredths);
    return isBbText ? text + " BB" : text;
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

// FIXME: the table's timers, all-in-or-fold pad and for-the-win control are not built yet; these
// operations are logged.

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
    GameView* view = Tessary::tessary != nullptr ? Tessary::tessary->viewAt(slot) : nullptr;
    const AnimationView* animations = view != nullptr ? view->animationView() : nullptr;
    if (MysteryBountyView* mystery = animations != nullptr ? animations->mysteryBountyView() : nullptr) {
        mystery->updateBountyPublishSnapshot();
    }
}

void CtrUI::clickFtwBtn(int32_t slot, bool isReserved)
{
    engine::log::debug("table: the for-the-win control of slot " + std::to_string(slot) + " is not built yet ("
        + (isReserved ? "reserved" : "free") + ")");
}

void CtrUI::OnStartWinAmount(int32_t slot, const engine::Json& winData)
{
    const GameView* view = Tessary::tessary != nullptr ? Tessary::tessary->viewAt(slot) : nullptr;
    if (PlayView* seats = view != nullptr ? view->playerView() : nullptr) {
        seats->setWinChip(winData);
    }
}

void CtrUI::OnHandFinished(int32_t slot, bool isHandAbort)
{
    GameView* view = Tessary::tessary != nullptr ? Tessary::tessary->viewAt(slot) : nullptr;
    gameModel* model = view != nullptr ? view->model() : nullptr;
    if (model == nullptr) {
        return;
    }
    model->currentSelection.clear();
    startRoutine(isRunningPlayerSeatAnimationForHandDelay(slot, isHandAbort, 1));
}

engine::Routine CtrUI::isRunningPlayerSeatAnimationForHandDelay(int32_t slot, bool isHandAbort, int32_t seconds)
{
    GameView* start = Tessary::tessary != nullptr ? Tessary::tessary->viewAt(slot) : nullptr;
    engine::WeakRef<GameView> table = start != nullptr ? start->weakRef(start) : engine::WeakRef<GameView>();
    while (true) {
        co_await engine::WaitSeconds(seconds);
        GameView* view = table.get();
        // A table left meanwhile, or a slot that holds another table now, finishes nothing.
        if (view == nullptr || Tessary::tessary == nullptr || Tessary::tessary->viewAt(slot) != view) {
            co_return;
        }
        const gameModel* model = view->model();
        const AnimationView* animations = view->animationView();
        const MysteryBountyView* mystery = animations != nullptr ? animations->mysteryBountyView() : nullptr;
        const bool isRunning = (mystery != nullptr && mystery->isRunningBountyKoVillainAnimation())
            || (model != nullptr && (model->isAvailableMinimumRabbitCardSelectionTime || model->isRunningOpenRabbitCardAni));
        if (!isRunning) {
            break;
        }
    }
    OnHandFinishedRun(slot, isHandAbort);
}

void CtrUI::OnHandFinishedRun(int32_t slot, bool /*isHandAbort*/)
{
    GameView* view = Tessary::tessary != nullptr ? Tessary::tessary->viewAt(slot) : nullptr;
    gameModel* model = view != nullptr ? view->model() : nullptr;
    if (model == nullptr) {
        return;
    }
    // FIXME: the seats' stacks, the hand-strength texts, the sit-out step and the ready packet come
    // with the hand-finish controller; the table is reset and its turn handed back.
    model->totalPot = 0;
    model->currentSeat = -1;
    view->initLayer();
    model->myHoleCards.clear();
    model->isPossibleClickRabbitCard = false;
    MessageController::handTurnBack(slot);
    model->isShowCards = false;
}

// FIXME: the seats' and pad's amounts in big blinds are not built yet; their redraw is logged.

void CtrUI::setAllAmountWithShowChipsModel(int32_t slot)
{
    GameView* view = Tessary::tessary != nullptr ? Tessary::tessary->viewAt(slot) : nullptr;
    if (slot < 0 || view == nullptr) {
        return;
    }
    if (BoardCardLayer* board = view->boardCardLayer()) {
        board->setAllAmountWithShowChipsModel();
    }
    engine::log::debug("table: the seat and pad amount redraw of slot " + std::to_string(slot) + " is not built yet");
}

