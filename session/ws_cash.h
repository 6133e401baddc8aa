// The lobby's cash-game packets.
#pragma once

#include "platform/json/Json.h"
#include "platform/scene/Component.h"

#include <cstdint>

// FIXME: only leaving a waiting list is built; the fast-fold joins, watching from the lobby and
// the topic subscriptions are not built yet.
class ws_cash : public engine::Component {
public:
    static ws_cash* wcash;

    // "Unjoin" {"gameNumber", "request": {"tableNumber"}}: leaves a cash waiting list.
    void unJoin(int32_t gameNumber, int32_t tableNumber);

protected:
    void awake() override;
    void onDestroy() override;
};
