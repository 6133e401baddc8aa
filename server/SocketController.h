// The bridge to the game-server connector page of one scene.
#pragma once

#include "platform/scene/Component.h"

class SocketController : public engine::Component {
public:
    // The bridge of the loaded scene; null when none.
    static SocketController* socketManager;

    // The game-server connection is open.
    bool isConnected = false;

protected:
    void awake() override;
    void onDestroy() override;
};
