// The spin-to-get-in panel of the tournament page: the part the server bridge uses.
#pragma once

#include "platform/json/Json.h"
#include "platform/scene/Component.h"

#include <cstdint>

// FIXME: the slot-machine panel, its spin and its result are not built yet.
class SpinToGetInPanelController : public engine::Component {
public:
    // Ends a failed spin-to-join: stops the spin, refreshes the balance and shows the failure.
    void SpinToJoinResultFailure(const engine::Json& packet);
    // The tournament the panel spins for and the buy-in methods it offers.
    void updateSpinData(int32_t gameNumber, const engine::Json& buyInMethods);
    // A spin or unregistration answer for the panel.
    void onSocketMessage(const engine::Json& packet);

    int32_t spinGameNumber = 0;
    engine::Json spinBuyInMethods;
};
