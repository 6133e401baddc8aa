// The action pad of one table view.
#include "table/controls/padViewController.h"

#include "platform/log/Log.h"
#include "platform/scene/Node.h"

engine::Node* padViewController::gameButtons() const
{
    return node() != nullptr ? node()->findDescendant("GameButtons", engine::Lookup::IncludeInactive) : nullptr;
}

engine::Node* padViewController::whirloButtons() const
{
    return node() != nullptr ? node()->findDescendant("WhirloButtons", engine::Lookup::IncludeInactive) : nullptr;
}

// FIXME: the pad's button groups are not built yet; the operations are logged.

void padViewController::inActivePadActionBtnForObserver()
{
    engine::log::debug("action pad: the observer switch is not built yet");
}
