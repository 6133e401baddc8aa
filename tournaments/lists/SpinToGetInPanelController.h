// The spin-to-get-in panel of the tournament page: the part the server bridge uses.
#pragma once

#include "platform/json/Json.h"
#include "platform/scene/Component.h"

// FIXME: the slot-machine panel, its spin and its result are not built yet.
class SpinToGetInPanelController : public engine::Component {
public:
    // Ends a failed spin-to-join: stops the spin, refreshes the balance and shows the failure.
    void SpinToJoinResultFailure(const engine::Json& packet);
};
