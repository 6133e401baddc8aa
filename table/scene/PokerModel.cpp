// The table scene's session flags.
#include "table/scene/PokerModel.h"

PokerModel* PokerModel::tessaryModel = nullptr;

void PokerModel::awake()
{
    keepInstanceIn(tessaryModel);
}
