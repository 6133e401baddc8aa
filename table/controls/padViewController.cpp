// The action pad of one table view.
#include "table/controls/padViewController.h"

#include "platform/log/Log.h"

void padViewController::UpdateOptionMode(int32_t mode)
{
    m_optionMode = mode;
}

void padViewController::stopTimersAndAnimations()
{
    engine::log::debug("action pad: the pad's timers are not built yet");
}

void padViewController::inActivePadActionBtnForObserver()
{
    engine::log::debug("action pad: the observer switch is not built yet");
}
