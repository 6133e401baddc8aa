// The table scene's way back from a lost game-server connection.
#pragma once

#include "platform/routines/Routine.h"

#include <cstdint>

class SocketController;

// Runs on the bridge of the table scene, whose routines it starts and whose routine handles
// (`onNotConnectedCoroutine`, `onSocketClosedCoroutine`, `waitAndReloadCoroutine`) it keeps:
// the wait for a first connection after the page has loaded, the scene reloads after a loss
// (bounded by the global reload count across reloads and by the try count without network) and
// the give-up box that leads back to the lobby's login view.
class ConnectionRecovery {
public:
    explicit ConnectionRecovery(SocketController& bridge);

    // The page has loaded in the table scene and no connection is up: after the wait the
    // network error box.
    void startFirstConnectionWait();
    void stopFirstConnectionWait();
    // The table scene's connection was lost: reload the scene to reconnect, or give up.
    void onConnectionLost();
    // The tries of the current lost connection.
    int32_t tries() const { return m_tries; }

private:
    engine::Routine waitForFirstConnection();
    engine::Routine checkNetworkThenReload();
    engine::Routine reloadRoutine();
    void startReloadRoutine();
    void giveUp();

    SocketController& m_bridge;
    int32_t m_tries = 0;
};
