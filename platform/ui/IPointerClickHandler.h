// The interface of components that take taps delivered by the event system.
#pragma once

#include "platform/scene/Vec2.h"

namespace engine {

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;

    // The position is in root space, the space of Node::worldPosition.
    virtual void onPointerClick(Vec2 position) = 0;
    // Whether a tap now would do anything; the event system counts only accepted taps as handled.
    virtual bool acceptsPointerClick() const { return true; }
};

} // namespace engine
