// Keeps the whole lobby on the screen when the window changes shape after the lobby was laid
// out: a wider window shows the lobby's full height with bands at the sides, a taller one its
// full width with bands above and below, so the header and the footer are never cut off.
#pragma once

#include "platform/scene/Component.h"

class LobbyScreenFit : public engine::Component {
protected:
    void awake() override;
    void update(double deltaTime) override;
    // A resize comes with the window's own events, which run a frame anyway.
    bool updateNeedsFrames() const override { return false; }

private:
    int m_fittedWidth = -1;
    int m_fittedHeight = -1;
};
