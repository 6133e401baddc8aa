// Lays the lobby out again when the window changes shape after the lobby was built: the canvas
// keeps its width and takes the window's height, the header stays at the top and the footer at
// the bottom, and what stands between them stretches with the height. A window squatter than an
// upright tablet gets the lobby at that tablet's height, fitted whole with bands at the sides, so
// the header and the footer are never cut off and nothing is squeezed over them.
#pragma once

#include "platform/scene/Component.h"

namespace engine {
class Node;
}

class LobbyScreenFit : public engine::Component {
public:
    // The squattest shape the lobby is laid out for: height by width of an upright 3:4 tablet.
    static constexpr float kLeastHeightByWidth = 4.0F / 3.0F;
    // A part at least this share of its parent's height spans it and stretches with it; a
    // smaller one keeps its size and stays with the nearer edge (or the middle, which it covers).
    static constexpr float kStretchShare = 0.6F;

    // Makes `node` (and what it holds) `delta` units taller in its own space: its parts move and
    // stretch as above. Scroll contents keep their size and stay at the top of their viewports.
    static void stretchHeight(engine::Node* node, float delta);

protected:
    void awake() override;
    void update(double deltaTime) override;
    // A resize comes with the window's own events, which run a frame anyway.
    bool updateNeedsFrames() const override { return false; }

private:
    int m_fittedWidth = -1;
    int m_fittedHeight = -1;
};
