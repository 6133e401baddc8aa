// Toggle group membership and exclusivity.
#include "platform/ui/ToggleGroup.h"

#include "platform/ui/Toggle.h"

#include <algorithm>

namespace engine {

// Members are held as weak references, and each change works on a fresh list of the live ones, so
// a handler that joins or leaves the group during a notification does not alter the list being
// walked. States are written straight into m_isOn instead of through setIsOn, which keeps the
// group rules from being applied again inside the loop.
std::vector<Toggle*> ToggleGroup::toggles() const
{
    std::vector<Toggle*> result;
    for (const auto& toggle : m_toggles) {
        if (Toggle* live = toggle.get()) {
            result.push_back(live);
        }
    }
    return result;
}

std::vector<Toggle*> ToggleGroup::activeToggles() const
{
    std::vector<Toggle*> result = toggles();
    std::erase_if(result, [](Toggle* toggle) { return !toggle->isOn(); });
    return result;
}

bool ToggleGroup::anyTogglesOn() const
{
    return !activeToggles().empty();
}

void ToggleGroup::setAllTogglesOff()
{
    turnAllOff(Notify::Yes);
}

void ToggleGroup::setAllTogglesOffWithoutNotify()
{
    turnAllOff(Notify::No);
}

void ToggleGroup::turnAllOff(Notify notify)
{
    // Bypasses the keep-one-on rule, which guards single toggles, not the group itself.
    for (Toggle* toggle : toggles()) {
        // A member that is already off is skipped, so its listeners hear only real changes.
        if (!toggle->m_isOn) {
            continue;
        }
        // The state changes before the signal, so a handler that asks isOn() already sees false.
        toggle->m_isOn = false;
        if (notify == Notify::Yes) {
            toggle->onValueChanged.emit(false);
        }
    }
}

void ToggleGroup::toggleTurnedOn(Toggle* on, Notify notify)
{
    for (Toggle* toggle : toggles()) {
        if (toggle == on || !toggle->m_isOn) {
            continue;
        }
        toggle->m_isOn = false;
        if (notify == Notify::Yes) {
            toggle->onValueChanged.emit(false);
        }
    }
}

void ToggleGroup::add(Toggle* toggle)
{
    // Expired entries go on each join, which keeps them from piling up as toggles are destroyed.
    prune();
    m_toggles.push_back(toggle->weakRef(toggle));
}

void ToggleGroup::remove(Toggle* toggle)
{
    std::erase_if(m_toggles, [&](const WeakRef<Toggle>& entry) { return entry.get() == toggle || !entry; });
}

void ToggleGroup::prune()
{
    std::erase_if(m_toggles, [](const WeakRef<Toggle>& entry) { return !entry; });
}

void ToggleGroup::onDestroy()
{
    m_toggles.clear();
}

} // namespace engine
