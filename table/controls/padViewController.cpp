// The action pad of one table view.
#include "table/controls/padViewController.h"

#include "platform/log/Log.h"

// FIXME: the pad's button groups are not built yet; the operations are logged.

void padViewController::inActivePadActionBtnForObserver()
{
    engine::log::debug("action pad: the observer switch is not built yet");
}
