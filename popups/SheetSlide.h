// The slide of the registration sheets between their closed and open places.
#pragma once

#include "platform/scene/Vec2.h"

// A sheet moves straight towards its target by at most one step a frame, never past it; closer
// than the tolerance it is put exactly on the target.
struct SheetSlide {
    // Reference units per second: 220 units for each frame at 60 frames per second.
    static constexpr float kSpeed = 220.0F * 60.0F;
    static constexpr float kArrivalTolerance = 0.001F;

    // Moves the position and reports whether it has arrived.
    static bool step(engine::Vec2& position, engine::Vec2 target, float maxDistance)
    {
        const engine::Vec2 offset = target - position;
        const float distance = offset.length();
        if (distance <= maxDistance) {
            position = target;
        } else {
            position = position + offset * (maxDistance / distance);
        }
        if ((target - position).length() < kArrivalTolerance) {
            position = target;
            return true;
        }
        return false;
    }
};
