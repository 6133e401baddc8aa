// A switch with an on state, optionally one of an exclusive toggle group.
#pragma once

#include "platform/signal/Signal.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/Selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool isOn() const { return m_isOn; }
    // Notifies when the state changes; in a group, turning on turns the others off (they notify
    // too), and turning off the only toggle that is on is refused unless the group allows it.
    void setIsOn(bool on);
    // The same rules without any notification, for showing a state the code already knows.
    void setIsOnWithoutNotify(bool on);

    ToggleGroup* group() const { return m_group.get(); }
    // Joins the group (null leaves it); joining while on turns the group's other toggles off.
    void setGroup(ToggleGroup* group);

    Signal<bool> onValueChanged;

    // A tap flips the state.
    void onPointerClick(Vec2 position) override;
    bool acceptsPointerClick() const override { return isInteractable(); }

protected:
    void onDestroy() override;

private:
    friend class ToggleGroup;

    enum class Notify { Yes, No };
    void set(bool on, Notify notify);

    bool m_isOn = false;
    WeakRef<ToggleGroup> m_group;
};

} // namespace engine
