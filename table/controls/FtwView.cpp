// The pay-for-the-win view of a fast-fold satellite table's action pad.
#include "table/controls/FtwView.h"

#include "platform/log/Log.h"

#include <string>

void FtwView::setAtmAmountForFleetorSatellite(int64_t chips)
{
    engine::log::debug("action pad: the for-the-win progress is not built yet (" + std::to_string(chips) + " chips)");
}
