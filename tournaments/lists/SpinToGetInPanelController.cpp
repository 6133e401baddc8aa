// The spin-to-get-in panel of the tournament page.
#include "tournaments/lists/SpinToGetInPanelController.h"

#include "platform/log/Log.h"

void SpinToGetInPanelController::SpinToJoinResultFailure(const engine::Json& packet)
{
    engine::log::info("spin to get in: ending a failed spin is not built yet (" + packet["header"]["type"].asString() + ")");
}

void SpinToGetInPanelController::updateSpinData(int32_t gameNumber, const engine::Json& buyInMethods)
{
    spinGameNumber = gameNumber;
    spinBuyInMethods = buyInMethods;
}

void SpinToGetInPanelController::onSocketMessage(const engine::Json& packet)
{
    engine::log::debug("spin to get in: the panel's answers are not built yet (" + packet["header"]["type"].asString() + ")");
}
