// The red selection border of a survivor-satellite card: a tap on it chooses its card to throw
// away.
#pragma once

#include "platform/scene/Component.h"

#include <cstdint>

class RedCardBorderController : public engine::Component {
public:
    int32_t cardArrayIndex = 0;

protected:
    void awake() override { setWantsUpdate(true); }
    void update(double deltaTime) override;
    // Taps come with frames of their own.
    bool updateNeedsFrames() const override { return false; }

private:
    bool isUnderPointer(engine::Vec2 pointer) const;
};
