// The spin-to-get-in panel of the tournament page.
#include "tournaments/lists/SpinToGetInPanelController.h"

#include "platform/log/Log.h"

void SpinToGetInPanelController::SpinToJoinResultFailure(const engine::Json& packet)
{
    engine::log::info("spin to get in: ending a failed spin is not built yet (" + packet["header"]["type"].asString() + ")");
}
