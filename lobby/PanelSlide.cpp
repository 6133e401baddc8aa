// The slide of a lobby panel.
#include "lobby/PanelSlide.h"

#include "platform/scene/Node.h"

namespace {

// Moves a panel between two captured positions, one step a frame. captureSlidePositions must run
// before a slide starts; startOpening and startClosing then only choose the target, so a reversal
// halfway continues from where the panel is.
constexpr float kArrivalDistance = 0.001F;

} // namespace

void PanelSlide::captureSlidePositions(const engine::Node* panel)
{
    closedPosition = panel->transform().localPosition;
    openedPosition = {-closedPosition.x, closedPosition.y};
}

void PanelSlide::startOpening()
{
    isMoving = true;
    isOpened = true;
}

void PanelSlide::startClosing()
{
    isMoving = true;
    isOpened = false;
}

PanelSlide::Step PanelSlide::stepSlide(engine::Node* panel, double deltaTime)
{
    if (!isMoving) {
        return Step::Idle;
    }
    const engine::Vec2 target = isOpened ? openedPosition : closedPosition;
    engine::Vec2& position = panel->transform().localPosition;
    const engine::Vec2 remaining = target - position;
    const float distance = remaining.length();
    const float step = static_cast<float>(deltaTime) * kUnitsPerSecond;
    // At 1/60 second a step is 100 units: 250 remaining shrinks to 150, then 50, then lands
    // exactly. A distance of zero never reaches the division.
    if (distance > step) {
        position = position + remaining * (step / distance);
    } else {
        position = target;
    }
    if ((target - position).length() >= kArrivalDistance) {
        return Step::Moving;
    }
    position = target;
    isMoving = false;
    return isOpened ? Step::Opened : Step::Closed;
}
