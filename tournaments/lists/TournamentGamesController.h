// The scheduled and sit-and-go tournament list: the parts the server bridge uses.
#pragma once

#include "platform/json/Json.h"
#include "platform/scene/Component.h"

class TournamentGamesController : public engine::Component {
public:
    // Receiver of the bridge's "initWsPageLoad" broadcast: asks the data sets once the
    // connection is up.
    void initWsPageLoad();
    // A lobby packet for this screen.
    void onSocketMessage(const engine::Json& packet);

protected:
    void awake() override;
};
