// The multi-table bar.
#include "table/scene/MultiTableBarView.h"

#include "core/PacketFields.h"
#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "table/scene/CtrUI.h"
#include "table/scene/MultiTable.h"
#include "table/scene/MultiTableBuilder.h"
#include "table/scene/Tessary.h"

namespace {

// The start value of the search for the soonest turn.
constexpr int32_t kNoTurn = 9999;

} // namespace

void MultiTableBarView::awake()
{
    // A template set before awake() is kept; the standard one only fills the gap. This has to come
    // before initTable(), since addMultiTable() makes nothing without a template.
    if (multiTablePrefab == nullptr) {
        multiTablePrefab = &MultiTableBuilder::buildMiniTable;
    }
    initTable();
}

engine::Node* MultiTableBarView::multiTable() const
{
    engine::Node* container = node()->find(kContainer, engine::Lookup::IncludeInactive);
    if (container == nullptr) {
        engine::log::warn("multi-table bar: no container for the mini-tables");
    }
    return container;
}

MultiTable* MultiTableBarView::miniTable(int32_t slot) const
{
    // The range is checked before the array is read, so callers may pass -1, as updateGameStatus()
    // can with activeTable.
    return slot >= 0 && slot < kSlotCount ? table[static_cast<std::size_t>(slot)] : nullptr;
}

bool MultiTableBarView::hasView(int32_t slot)
{
    return Tessary::tessary != nullptr && Tessary::tessary->viewAt(slot) != nullptr;
}

MultiTable* MultiTableBarView::miniTableWithView(int32_t slot) const
{
    return hasView(slot) ? miniTable(slot) : nullptr;
}

void MultiTableBarView::initTable()
{
    // Slot 0 gets its mini-table once; a repeated call keeps the one that is there.
    if (table[0] == nullptr) {
        addMultiTable(0);
    }
}

MultiTable* MultiTableBarView::addMultiTable(int32_t index)
{
    engine::Node* container = multiTable();
    if (index < 0 || index >= kSlotCount || container == nullptr || multiTablePrefab == nullptr) {
        return nullptr;
    }
    engine::Node* made = multiTablePrefab(container, index);
    auto* mini = made != nullptr ? made->getComponent<MultiTable>() : nullptr;
    if (mini == nullptr) {
        engine::log::error("multi-table bar: the mini-table template made no mini-table");
        return nullptr;
    }
    // The mini-table finds its table through channel, so it is set before the pointer is handed
    // out.
    mini->channel = index;
    mini->turnInfo.set("status", "");
    mini->turnInfo.set("sec", -1);
    table[static_cast<std::size_t>(index)] = mini;
    return mini;
}

void MultiTableBarView::moveChannel(int32_t slot, int32_t /*seconds*/)
{
    Tessary* root = Tessary::tessary;
    // The focus stays where it is if the slot already has it, a change is still running, the slot
    // has no table view or the live update popup is open.
    if (root == nullptr || slot == root->gameChannel || root->isChannelChanging || !hasView(slot)
        || root->isLiveUpdatePopupShown()) {
        return;
    }
    if (CtrUI::ctrUI != nullptr) {
        CtrUI::ctrUI->changeChannel(slot);
    }
    setTableColor(slot);
}

void MultiTableBarView::setTableColor(int32_t slot)
{
    for (int32_t index = 0; index < kSlotCount; ++index) {
        if (MultiTable* mini = miniTable(index)) {
            // Every existing mini-table is told, so the old focus is dropped in the same pass. A
            // slot outside 0 to 3 matches none and leaves all of them unfocused.
            mini->setTableColor(index == slot);
        }
    }
}

void MultiTableBarView::changeChannel(int32_t slot)
{
    setTableColor(slot);
}

void MultiTableBarView::myTurnAnimationStop(int32_t slot)
{
    setTableColor(slot);
}

void MultiTableBarView::activeTableToNull()
{
    isManualTouch = true;
    activeTable = -1;
}

void MultiTableBarView::setEmptySlot(int32_t position)
{
    if (position > 3 || position < 0) {
        return;
    }
    int32_t index = position;
    // If the wanted slot is taken, the lowest free one is used: with slots 0 and 1 in use,
    // position 1 ends up in slot 2. With all four in use index stays -1 and nothing is added.
    if (miniTable(position) != nullptr) {
        index = -1;
        for (int32_t free = 0; free < kSlotCount; ++free) {
            if (miniTable(free) == nullptr) {
                index = free;
                break;
            }
        }
    }
    if (index < 0) {
        return;
    }
    if (MultiTable* mini = addMultiTable(index)) {
        mini->setEmptySlot();
    }
}

void MultiTableBarView::setSlotBg(int32_t slot)
{
    MultiTable* mini = miniTable(slot);
    // Creates the mini-table on first use, but only for a slot that has a table view.
    if (mini == nullptr && hasView(slot)) {
        mini = addMultiTable(slot);
    }
    if (mini != nullptr && hasView(slot)) {
        mini->setSlotBg();
    }
}

void MultiTableBarView::setTableColorForRemovedTable(int32_t slot)
{
    if (MultiTable* mini = miniTable(slot)) {
        // Once the table view is gone, this call goes past the unfocused branch of
        // MultiTable::setTableColor() and stops the blink.
        mini->setTableColor(false);
    }
}

void MultiTableBarView::updateGameStatus(int32_t slot, std::string_view status, int32_t seconds)
{
    Tessary* root = Tessary::tessary;
    MultiTable* mini = miniTableWithView(slot);
    if (slot < 0 || mini == nullptr || root == nullptr) {
        return;
    }
    mini->turnInfo.set("status", std::string(status));
    // A negative value carries no time, so the seconds stored earlier stay.
    if (seconds >= 0) {
        mini->turnInfo.set("sec", seconds);
    }
    if (status == MultiTable::kTurnOff) {
        mini->turnInfo.set("sec", -1);
        if (slot == root->gameChannel) {
            // The player's turn at the focused table is over, so a focus chosen by hand no longer
            // holds the bar back.
            isManualTouch = false;
        }
    }
    // The active table is kept until its own turn ends. With activeTable 2, a "TurnOn" for slot 0
    // starts no search, but a "TurnOff" for slot 2 does.
    const bool keepsActive
        = activeTable >= 0 && (activeTable != slot || status != MultiTable::kTurnOff);
    if (!keepsActive) {
        int32_t soonest = -1;
        int32_t fewest = kNoTurn;
        for (int32_t index = 0; index < kSlotCount; ++index) {
            const MultiTable* candidate = miniTable(index);
            if (candidate == nullptr || candidate->turnInfo["status"].asString() != MultiTable::kTurnOn) {
                continue;
            }
            const int32_t left = PacketFields::intOr(candidate->turnInfo["sec"], -1);
            // Strictly less, so the lower slot wins a tie: 12, 7 and 7 seconds in slots 0, 1 and 2
            // give slot 1.
            if (left < fewest) {
                fewest = left;
                soonest = index;
            }
        }
        // With no turn running, or during a channel change, no table is active, so the next call
        // searches again.
        if (soonest < 0 || root->isChannelChanging) {
            activeTable = -1;
            return;
        }
        // After a focus change by hand, a soonest turn of 9 seconds moves nothing; at 4 seconds or
        // less the bar takes over and the mark is cleared.
        if (isManualTouch && fewest > kManualTouchSeconds) {
            if (activeTable < 0) {
                return;
            }
        } else {
            moveChannel(soonest, fewest);
            activeTable = soonest;
            isManualTouch = false;
        }
    }
    const MultiTable* active = miniTable(activeTable);
    // Needed when a hold by hand kept the focus from moving: the active slot's turn may just have
    // ended, and clearing it lets the next call search again.
    if (active != nullptr && active->turnInfo["status"].asString() == MultiTable::kTurnOff) {
        activeTable = -1;
    }
}

void MultiTableBarView::clearTable(int32_t slot)
{
    removeMultiTable(slot);
}

void MultiTableBarView::removeMultiTable(int32_t index)
{
    MultiTable* mini = miniTable(index);
    if (mini == nullptr) {
        return;
    }
    mini->node()->destroy();
    // The pointer must not outlive the node. An empty entry also marks the slot as free for
    // setEmptySlot() and addMultiTable().
    table[static_cast<std::size_t>(index)] = nullptr;
}

void MultiTableBarView::initCard(int32_t slot)
{
    // Unlike setSlotBg() and setSitInStatus(), this creates no mini-table; without one the call is
    // dropped.
    if (MultiTable* mini = miniTableWithView(slot)) {
        mini->initCard();
    }
}

void MultiTableBarView::setCurrentSeat(int32_t slot)
{
    if (MultiTable* mini = miniTableWithView(slot)) {
        mini->setCurrentSeat();
    }
}

void MultiTableBarView::setCards(int32_t slot, const std::vector<std::string>& cards)
{
    if (MultiTable* mini = miniTableWithView(slot)) {
        mini->setCards(cards);
    }
}

void MultiTableBarView::setSitInStatus(int32_t slot, bool isSittingIn)
{
    MultiTable* mini = miniTable(slot);
    if (mini == nullptr && hasView(slot)) {
        mini = addMultiTable(slot);
    }
    if (mini != nullptr && hasView(slot)) {
        mini->setSitInStatus(isSittingIn);
    }
}
