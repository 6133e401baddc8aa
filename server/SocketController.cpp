// The bridge to the game-server connector page.
#include "server/SocketController.h"

SocketController* SocketController::socketManager = nullptr;

void SocketController::awake()
{
    socketManager = this;
}

void SocketController::onDestroy()
{
    if (socketManager == this) {
        socketManager = nullptr;
    }
}
