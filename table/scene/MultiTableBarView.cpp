// The multi-table bar.
#include "table/scene/MultiTableBarView.h"

void MultiTableBarView::setEmptySlot(int32_t index)
{
    // FIXME: the bar's mini-tables are not built yet; only the asked position is kept.
    if (index > 3) {
        return;
    }
    m_emptySlotIndex = index;
}
