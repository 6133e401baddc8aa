// An orthographic camera: which part of the world the world-space canvases show on the screen.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Vec2.h"

namespace engine {

// The camera looks at the world position of its node. Its orthographic size is half the height
// of the world it shows, so one world unit covers screen height / (2 x size) pixels whatever the
// screen's width. Screen points are pixels with the origin at the bottom left and y growing
// upwards, as the event system reports them.
class Camera : public Component {
public:
    static constexpr float kDefaultOrthographicSize = 5;

    float orthographicSize() const { return m_orthographicSize; }
    // Sizes of 0 or less, and NaN, are refused.
    void setOrthographicSize(float size);

    // The world point at the centre of the screen.
    Vec2 position() const;

    float pixelsPerUnit(Vec2 screenSize) const;
    Vec2 worldToScreenPoint(Vec2 world, Vec2 screenSize) const;
    Vec2 screenToWorldPoint(Vec2 screen, Vec2 screenSize) const;
    // The same on the device's screen size.
    Vec2 screenToWorldPoint(Vec2 screen) const;

    // The camera the world-space canvases are drawn through: the first enabled camera on an
    // active node of the scene's roots, depth first; null when there is none.
    static Camera* main(const Engine& engine);

private:
    float m_orthographicSize = kDefaultOrthographicSize;
};

} // namespace engine
