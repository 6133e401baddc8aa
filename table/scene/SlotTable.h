// The table a slot holds at one moment, to know it again after a wait.
#pragma once

#include "platform/scene/Component.h"

#include <cstdint>

class GameView;

// Kept across a wait (an answer from the back-end, a timer): the slot's registry entry (game,
// table and entry) and its view. After the wait the slot may have been closed, or given to
// another table or a new view; then the table is no longer held and late work for it is dropped.
class SlotTable {
public:
    // The table in the slot now; an empty record when the slot has no registry entry or view.
    static SlotTable of(int32_t slot);

    int32_t slot() const { return m_slot; }
    // The slot's view while the slot still holds this table, else null.
    GameView* view() const;
    bool isHeld() const { return view() != nullptr; }

private:
    int32_t m_slot = -1;
    int32_t m_gameNumber = -1;
    int32_t m_tableNumber = -1;
    int32_t m_entryIndex = -1;
    engine::WeakRef<GameView> m_view;
};
