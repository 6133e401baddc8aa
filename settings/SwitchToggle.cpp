// The on/off switch of the settings pages.
#include "settings/SwitchToggle.h"

#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "settings/SettingsColors.h"
#include "settings/SettingsLayout.h"

namespace layout = settings_layout;

// Draws a toggle as a knob that slides on a coloured track. At start-up it records the knob's
// position and the track's colour as the off look, then listens to the toggle, and OnSwitch moves
// between that look and the on look. The recording must come before the first OnSwitch, which
// would otherwise overwrite what is to be recorded.
void SwitchToggle::awake()
{
    // Without a colour configuration the on colour stays transparent black.
    if (SettingsColors::isLoaded()) {
        backGroundActiveColor = SettingsColors::at({"common", "buttonBg"}, "#ff0000");
    }
    if (engine::Node* knob = handle()) {
        handlePosition = knob->transform().localPosition;
    }
    if (engine::Image* track = backgroundImage()) {
        backgroundDefaultColor = track->color();
    }
    isUpdated = true;
    engine::Toggle* toggle = nlPl();
    if (toggle == nullptr) {
        return;
    }
    toggle->onValueChanged.connect([self = weakRef(this)](bool on) {
        if (SwitchToggle* widget = self.get()) {
            widget->OnSwitch(on);
        }
    });
    // A toggle that starts off already has the right look, so just the on state is drawn here.
    if (toggle->isOn()) {
        OnSwitch(true);
    }
}

void SwitchToggle::OnSwitch(bool on)
{
    if (engine::Node* knob = handle()) {
        // The on position mirrors the off position through the origin: a knob at (-20, 0) goes to
        // (20, 0).
        knob->transform().localPosition = on ? engine::Vec2{-handlePosition.x, -handlePosition.y} : handlePosition;
    }
    if (engine::Image* track = backgroundImage()) {
        track->setColor(on ? backGroundActiveColor : backgroundDefaultColor);
    }
}

engine::Node* SwitchToggle::handle() const
{
    return node()->find(layout::kSwitchHandle, engine::Lookup::IncludeInactive);
}

engine::Toggle* SwitchToggle::nlPl() const
{
    return node()->getComponent<engine::Toggle>();
}

engine::Image* SwitchToggle::backgroundImage() const
{
    engine::Node* knob = handle();
    // The track is the knob's parent, so moving the knob elsewhere in the node tree loses the
    // track colour.
    engine::Node* track = knob != nullptr ? knob->parent() : nullptr;
    return track != nullptr ? track->getComponent<engine::Image>() : nullptr;
}
