// The multi-table bar of the table scene: the mini-tables and the empty add-table slot.
#pragma once

#include "platform/scene/Component.h"

#include <cstdint>

class MultiTableBarView : public engine::Component {
public:
    // Shows an empty add-table slot at the first free bar position from the index (at most 3).
    void setEmptySlot(int32_t index);

    // The index of the last empty slot asked for; -1 when none.
    int32_t emptySlotIndex() const { return m_emptySlotIndex; }

private:
    int32_t m_emptySlotIndex = -1;
};
