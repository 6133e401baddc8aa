// The action pad of one table view.
#include "table/controls/padViewController.h"

#include "platform/log/Log.h"

#include <string>

void padViewController::UpdateOptionMode(int32_t mode)
{
    engine::log::debug("action pad: option mode " + std::to_string(mode) + " is not built yet");
}

void padViewController::stopTimersAndAnimations()
{
    engine::log::debug("action pad: the pad's timers are not built yet");
}
