// An exclusive set of toggles: at most one is on, and exactly one unless switching off is allowed.
#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace engine {

class Toggle;

// Membership does not depend on whether a toggle's node is active.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff() const { return m_allowSwitchOff; }
    void setAllowSwitchOff(bool allow) { m_allowSwitchOff = allow; }

    std::vector<Toggle*> toggles() const;
    std::vector<Toggle*> activeToggles() const;
    bool anyTogglesOn() const;
    // Turns every member off, whatever allowSwitchOff says.
    void setAllTogglesOff();
    void setAllTogglesOffWithoutNotify();

protected:
    void onDestroy() override;

private:
    friend class Toggle;

    enum class Notify { Yes, No };
    void add(Toggle* toggle);
    void remove(Toggle* toggle);
    // Turns every member but `on` off.
    void toggleTurnedOn(Toggle* on, Notify notify);
    void turnAllOff(Notify notify);
    void prune();

    bool m_allowSwitchOff = false;
    std::vector<WeakRef<Toggle>> m_toggles;
};

} // namespace engine
