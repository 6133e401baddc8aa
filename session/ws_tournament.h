// The lobby's tournament and sit-and-go packets.
#pragma once

#include "platform/json/Json.h"
#include "platform/scene/Component.h"

#include <cstdint>

// FIXME: only the unregistration of several entries is built; the join variants, spin-to-join
// and the ticket requests are not built yet.
class ws_tournament : public engine::Component {
public:
    static ws_tournament* wtournament;

    // "Unjoin" {"gameNumber", "request": {"entriesToBeUnjoin"}}.
    void unJoinForMultiEntries(int32_t gameNumber, int32_t entryCnt);

protected:
    void awake() override;
    void onDestroy() override;
};
