// The table scene's session flags.
#include "table/scene/PokerModel.h"

PokerModel* PokerModel::tessaryModel = nullptr;

void PokerModel::awake()
{
    tessaryModel = this;
}

void PokerModel::onDestroy()
{
    if (tessaryModel == this) {
        tessaryModel = nullptr;
    }
}
