// The pay-for-the-win view of a fast-fold satellite table's action pad.
#pragma once

#include "platform/scene/Component.h"

#include <cstdint>

// FIXME: the for-the-win panel, its price and its ticket progress bar are not built yet; the
// refresh is logged.
class FtwView : public engine::Component {
public:
    // Recomputes the price from the player's chips and moves the ticket progress bar.
    void setAtmAmountForFleetorSatellite(int64_t chips);
};
