// The lobby's cash filter panel.
#include "lobby/CashFilterController.h"

#include "platform/log/Log.h"
#include "platform/scene/Node.h"

void CashFilterController::SetLocalizableString()
{
    engine::log::debug("lobby: the cash filter panel's texts are not built yet");
}

void CashFilterController::setExpandCashFormat(bool /*isExpand*/)
{
    engine::log::debug("lobby: the cash filter panel's sections are not built yet");
}

void CashFilterController::setExpandStakes(bool /*isExpand*/)
{
    engine::log::debug("lobby: the cash filter panel's sections are not built yet");
}

void CashFilterController::setExpandHideTables(bool /*isExpand*/)
{
    engine::log::debug("lobby: the cash filter panel's sections are not built yet");
}

void CashFilterController::setExpandCashPlayersPerTable(bool /*isExpand*/)
{
    engine::log::debug("lobby: the cash filter panel's sections are not built yet");
}

void CashFilterController::setExpandCashAnte(bool /*isExpand*/)
{
    engine::log::debug("lobby: the cash filter panel's sections are not built yet");
}

void CashFilterController::closeCashFilter()
{
    node()->setActive(false);
}
