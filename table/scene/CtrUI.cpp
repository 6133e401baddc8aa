// The table controller.
#include "table/scene/CtrUI.h"

#include "core/InvariantNumber.h"
#include "core/PacketFields.h"
#include "packets/GamesApiTournament.h"
#include "platform/log/Log.h"
#include "core/Format.h"
#include "session/GamesApiConnect.h"
#include "session/GamesApiDataSet.h"
#include "table/controls/FtwView.h"
#include "table/controls/padViewController.h"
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

// Looks up table slots in the open-table registry, moves the focus between them and closes tables.
// The registry, the views and the bar belong to the scene root, so each lookup goes through
// Tessary::tessary and yields -1 or null while there is none. Both ways of closing a table first
// take the entry out of the registry, then move the focus, and leave the view and the bar entry to
// dropTable. The remaining methods pass a call down to one view of the slot and do nothing when a
// link on the way is null.
CtrUI* CtrUI::ctrUI = nullptr;

namespace {

// What the downward search starts from: nothing found.
constexpr int32_t kNoSlot = 9999;

// Points at the live list, not a copy, so the loops over it must not add or remove entries.
const ChannelRegistry* registry()
{
    return Tessary::tessary != nullptr ? &Tessary::tessary->channelList : nullptr;
}

} // namespace

void CtrUI::awake()
{
    keepInstanceIn(ctrUI);
}

int32_t CtrUI::getTopChannel() const
{
    // The loop runs to the end instead of stopping at a match, so registry order decides and not
    // the slot number: bound slots 2, 0, 1 in that order give 1.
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

// With slots 0, 1 and 3 bound, slot 1 leads to 0, while slot 0 has nothing below it and wraps
// round to 3. The slot asked about is excluded by both strict comparisons, so a lone table gets
// -1.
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

// Mirrors getUpChannel: with slots 0, 1 and 3 bound, slot 1 leads to 3, and slot 3 wraps round to
// 0. The minimum needs a start above any real slot, hence kNoSlot, which is turned into -1 before
// it can reach a caller.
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

GameView* CtrUI::viewAt(int32_t slot)
{
    return Tessary::tessary != nullptr ? Tessary::tessary->viewAt(slot) : nullptr;
}

gameModel* CtrUI::modelAt(int32_t slot)
{
    GameView* view = viewAt(slot);
    return view != nullptr ? view->model() : nullptr;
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
    // An empty registry passes this test and ends at the entry lookup below, with a warning.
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
        // Timers and queued packets end while the view still exists, as dropTable removes it
        // further down.
        if (GameView* view = root->viewAt(slot)) {
            view->stopTimersAndAnimations();
            view->delayQueue.clearQueue();
        }
        if (GamesApiDataSet::gamesApiDataSet != nullptr) {
            GamesApiDataSet::gamesApiDataSet->stopRunSendDataSetsForStatistics();
        }
        if (GamesApiTournament::gamesApiTournament != nullptr) {
            GamesApiTournament::gamesApiTournament->stopRunRequestBalanceForRequestReplyCoroutine(slot);
        }
    }
    root->channelList.remove(slot);
    // Asked after the removal, so the slot being left no longer counts. It is -1 when the
    // remaining entries are all unbound, and the focus then stays untouched.
    const int32_t top = getTopChannel();
    if (isConnectedChannel && top >= 0) {
        changeChannel(top);
    }
    dropTable(slot, isConnectedChannel);
    // Counts the views left after the drop, skipping the null places of gView. Going from four
    // tables to three gives 3 and marks the bar's empty slot; going from three to two does not.
    const auto views = std::count_if(root->gView.begin(), root->gView.end(), [](const GameView* view) { return view != nullptr; });
    if (views == 3 && root->multiTableBarView != nullptr) {
        root->multiTableBarView->setEmptySlot(3);
    }
}

// Needs a scene root, which both callers have checked; the bar may be missing. The turn state is
// reported before the view goes, and the bar's entry is cleared after it.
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
    // Covers unbound entries too, and a single open table, which leaveChannel would refuse.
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
    // The removal doubles as the check that the slot is open, so an unknown slot changes nothing
    // but the log.
    if (!root->channelList.remove(slot)) {
        engine::log::warn("table: slot " + std::to_string(slot) + " has no open table to drop");
        return;
    }
    if (!root->channelList.empty()) {
        // The focus goes to the first entry in registry order, bound or not, whereas leaveChannel
        // picks the last bound one.
        changeChannel(root->channelList[0].channel);
    }
    dropTable(slot, true);
}

void CtrUI::updateBountyPublishSnapshot(int32_t slot)
{
    GameView* view = viewAt(slot);
    const AnimationView* animations = view != nullptr ? view->animationView() : nullptr;
    // Each step of the chain passes null on, so a table without an animation view or bounty view
    // is skipped silently.
    if (MysteryBountyView* mystery = animations != nullptr ? animations->mysteryBountyView() : nullptr) {
        mystery->updateBountyPublishSnapshot();
    }
}

void CtrUI::clickFtwBtn(int32_t slot, bool isReserved)
{
    GameView* view = viewAt(slot);
    padViewController* pad = view != nullptr ? view->padView() : nullptr;
    if (FtwView* ftw = pad != nullptr ? pad->ftwLayer() : nullptr) {
        ftw->clickFtwBtn(isReserved);
    }
}
