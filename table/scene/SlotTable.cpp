// The table a slot holds at one moment.
#include "table/scene/SlotTable.h"

#include "table/scene/GameView.h"
#include "table/scene/Tessary.h"

// Takes a record of a slot's registry entry and view, and later compares it with what the slot
// holds then. A slot without either gives a record whose view is null, so it never counts as held.
SlotTable SlotTable::of(int32_t slot)
{
    SlotTable table;
    table.m_slot = slot;
    Tessary* root = Tessary::tessary;
    const ChannelEntry* entry = root != nullptr ? root->channelList.bySlot(slot) : nullptr;
    GameView* view = root != nullptr ? root->viewAt(slot) : nullptr;
    if (entry == nullptr || view == nullptr) {
        return table;
    }
    table.m_gameNumber = entry->gameNumber;
    table.m_tableNumber = entry->tableNumber;
    table.m_entryIndex = entry->entryIndex;
    table.m_view = view->weakRef(view);
    return table;
}

GameView* SlotTable::view() const
{
    GameView* kept = m_view.get();
    Tessary* root = Tessary::tessary;
    if (kept == nullptr || root == nullptr || root->viewAt(m_slot) != kept) {
        return nullptr;
    }
    const ChannelEntry* entry = root->channelList.bySlot(m_slot);
    // The same view can serve a changed entry: a record of game 7, table 1 gives null once the
    // slot lists game 7, table 2.
    if (entry == nullptr || entry->gameNumber != m_gameNumber || entry->tableNumber != m_tableNumber
        || entry->entryIndex != m_entryIndex) {
        return nullptr;
    }
    return kept;
}
