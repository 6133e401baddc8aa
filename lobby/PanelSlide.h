// The slide of a lobby panel between its closed and its open position.
#pragma once

#include "platform/scene/Vec2.h"

namespace engine {
class Node;
}

// The side navigation and the tournament filter panels slide in a straight line at a fixed
// speed and stop exactly on their target. The open position is the closed one mirrored across
// the vertical axis, so a panel whose pivot sits on an edge slides in from that side.
class PanelSlide {
public:
    // 100 units a frame at 60 frames a second.
    static constexpr float kUnitsPerSecond = 6000;

    bool isMoving = false;
    bool isOpened = false;
    engine::Vec2 openedPosition;
    engine::Vec2 closedPosition;

    // Takes the panel's position as the closed one and its mirror image as the open one.
    void captureSlidePositions(const engine::Node* panel);
    void startOpening();
    void startClosing();
    enum class Step { Moving, Opened, Closed, Idle };
    // One frame of the slide; Closed when the panel has just come to rest at its closed position.
    Step stepSlide(engine::Node* panel, double deltaTime);
};
