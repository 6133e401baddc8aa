// The lobby's cash filter panel.
#include "lobby/CashFilterController.h"

#include "platform/log/Log.h"
#include "platform/scene/Node.h"

void CashFilterController::SetLocalizableString()
{
    engine::log::debug("lobby: the cash filter panel's texts are not built yet");
}

void CashFilterController::closeCashFilter()
{
    node()->setActive(false);
}
