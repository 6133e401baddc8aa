// The table scene's root.
#include "table/scene/Tessary.h"

Tessary* Tessary::tessary = nullptr;

void Tessary::awake()
{
    tessary = this;
}

void Tessary::onDestroy()
{
    if (tessary == this) {
        tessary = nullptr;
    }
}

GameView* Tessary::viewAt(int32_t slot) const
{
    if (slot < 0 || slot >= kSlotCount) {
        return nullptr;
    }
    return gView[static_cast<size_t>(slot)];
}
