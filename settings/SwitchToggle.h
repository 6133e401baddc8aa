// The on/off switch of the settings pages: a knob on a track, on a toggle.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Vec2.h"
#include "platform/ui/Color.h"

namespace engine {
class Image;
class Toggle;
} // namespace engine

// Sits on the node of the toggle, whose image is the track; the knob is its child "Handle". The
// knob's laid-out position (measured from the track's centre) is its off position; on, it stands
// mirrored at the other end. The track shows the skin's button colour while on and its laid-out
// colour while off. The knob moves at once, without animation.
class SwitchToggle : public engine::Component {
public:
    engine::Vec2 handlePosition;
    engine::Color backGroundActiveColor;
    engine::Color backgroundDefaultColor;
    bool isUpdated = false;

    void OnSwitch(bool on);

    engine::Node* handle() const;
    engine::Toggle* nlPl() const;
    engine::Image* backgroundImage() const;

protected:
    void awake() override;
};
