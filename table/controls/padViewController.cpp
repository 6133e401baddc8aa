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

void padViewController::setSButtons(const std::string& name, int32_t timeout)
{
    m_shownButtons[name] = timeout;
}

void padViewController::updateShowBtnAmount(const std::string& name, int64_t amount)
{
    m_amounts[name] = amount;
}

bool padViewController::isHiddenShowBtn(const std::string& name) const
{
    return !m_shownButtons.contains(name);
}

void padViewController::hideRebuyBtn(bool /*flag*/)
{
    m_shownButtons.erase("Rebuy-In");
}

void padViewController::startDownSButtons()
{
    m_shownButtons.clear();
}

void padViewController::setCustomPreActionForWaitForBB()
{
    engine::log::debug("action pad: the wait-for-big-blind pre-action is not built yet");
}

std::optional<int32_t> padViewController::shownTimeout(const std::string& name) const
{
    const auto found = m_shownButtons.find(name);
    return found != m_shownButtons.end() ? std::optional<int32_t>(found->second) : std::nullopt;
}

int64_t padViewController::shownAmount(const std::string& name) const
{
    const auto found = m_amounts.find(name);
    return found != m_amounts.end() ? found->second : 0;
}
