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
