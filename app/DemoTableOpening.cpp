// The run command's table opening.
#include "app/DemoTableOpening.h"

#include "platform/log/Log.h"
#include "server/SocketController.h"
#include "session/gameTable.h"

// Waits frame by frame for a connected bridge and a game-row service, then opens the row once and
// stops updating.
void DemoTableOpening::awake()
{
    setWantsUpdate(true);
}

void DemoTableOpening::update(double /*deltaTime*/)
{
    const SocketController* bridge = SocketController::socketManager;
    // Another lobby scene's component may have opened the table already; the shared flag then ends
    // this one's updates too.
    if (opened == nullptr || *opened) {
        setWantsUpdate(false);
        return;
    }
    if (bridge == nullptr || !bridge->isConnected || gameTable::gtable == nullptr) {
        return;
    }
    *opened = true;
    setWantsUpdate(false);
    engine::log::info("run: opening the scenario's table " + row.dump());
    gameTable::gtable->gameStart(row, engine::Json(), false);
}
