// Toggle state changes and their group rules.
#include "platform/ui/Toggle.h"

#include "platform/ui/ToggleGroup.h"

namespace engine {

// Changes a toggle's state within the rules of its group. Clicks and both setters lead to set,
// which may refuse to switch off, then stores the state, tells the group about a toggle turned on
// and finally notifies. setGroup and onDestroy add and remove the toggle as a group member.
void Toggle::setIsOn(bool on)
{
    set(on, Notify::Yes);
}

void Toggle::setIsOnWithoutNotify(bool on)
{
    set(on, Notify::No);
}

void Toggle::set(bool on, Notify notify)
{
    // Null without a group, and the toggle then switches freely.
    ToggleGroup* group = m_group.get();
    if (!on && m_isOn && group != nullptr && !group->allowSwitchOff()) {
        // The group must keep one toggle on.
        return;
    }
    if (m_isOn == on) {
        return;
    }
    // Stored first, so the group and the listeners already see the new state.
    m_isOn = on;
    if (on && group != nullptr) {
        group->toggleTurnedOn(this, notify == Notify::Yes ? ToggleGroup::Notify::Yes : ToggleGroup::Notify::No);
    }
    if (notify == Notify::Yes) {
        onValueChanged.emit(on);
    }
}

void Toggle::setGroup(ToggleGroup* group)
{
    if (ToggleGroup* previous = m_group.get()) {
        if (previous == group) {
            return;
        }
        previous->remove(this);
    }
    m_group = group != nullptr ? group->weakRef(group) : WeakRef<ToggleGroup>();
    if (group != nullptr) {
        group->add(this);
        // A toggle that joins while on is reported to the group like one just switched on.
        if (m_isOn) {
            group->toggleTurnedOn(this, ToggleGroup::Notify::Yes);
        }
    }
}

void Toggle::onPointerClick(Vec2 /*position*/)
{
    if (isInteractable()) {
        setIsOn(!m_isOn);
    }
}

void Toggle::onDestroy()
{
    if (ToggleGroup* group = m_group.get()) {
        group->remove(this);
    }
}

} // namespace engine
