// The orthographic camera.
#include "platform/ui/Camera.h"

#include "platform/device/DeviceInfo.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Node.h"

#include <cmath>

namespace engine {

namespace {

// Finds the camera that shows the world and converts between world units and screen pixels. The
// search walks the scene roots depth first, testing a node's own components before its children
// and skipping the whole subtree of an inactive or dying node. Both conversions share
// pixelsPerUnit and the node's world position, so each undoes the other for the same screen size.
Camera* firstCameraIn(Node* node)
{
    if (!node->activeInHierarchy() || node->isDestroyPending()) {
        return nullptr;
    }
    for (const auto& component : node->components()) {
        auto* camera = dynamic_cast<Camera*>(component.get());
        if (camera != nullptr && camera->enabled() && !camera->isDestroyed()) {
            return camera;
        }
    }
    for (std::size_t index = 0; index < node->childCount(); ++index) {
        if (Camera* found = firstCameraIn(node->child(index))) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

void Camera::setOrthographicSize(float size)
{
    // A refused size leaves the old one in place, which keeps the divisor in pixelsPerUnit above
    // zero.
    if (size > 0 && std::isfinite(size)) {
        m_orthographicSize = size;
    }
}

Vec2 Camera::position() const
{
    return node() != nullptr ? node()->worldPosition() : Vec2{};
}

float Camera::pixelsPerUnit(Vec2 screenSize) const
{
    // A screen 1920 high with size 5 gives 192 pixels per unit. Without a height the scale falls
    // back to 1, so screenToWorldPoint does not divide by zero.
    return screenSize.y > 0 ? screenSize.y / (2 * m_orthographicSize) : 1.0F;
}

Vec2 Camera::worldToScreenPoint(Vec2 world, Vec2 screenSize) const
{
    const float scale = pixelsPerUnit(screenSize);
    const Vec2 centre = position();
    // On a 1080 x 1920 screen with size 5 and the camera at (1, 0), world (2, 1) lands on (732,
    // 1152).
    return {screenSize.x / 2 + (world.x - centre.x) * scale, screenSize.y / 2 + (world.y - centre.y) * scale};
}

Vec2 Camera::screenToWorldPoint(Vec2 screen, Vec2 screenSize) const
{
    const float scale = pixelsPerUnit(screenSize);
    const Vec2 centre = position();
    return {centre.x + (screen.x - screenSize.x / 2) / scale, centre.y + (screen.y - screenSize.y / 2) / scale};
}

Vec2 Camera::screenToWorldPoint(Vec2 screen) const
{
    const ScreenSize size = engine().services().device().screenSize();
    return screenToWorldPoint(screen, Vec2{static_cast<float>(size.width), static_cast<float>(size.height)});
}

Camera* Camera::main(const Engine& engine)
{
    for (Node* root : engine.scenes().roots()) {
        if (Camera* found = firstCameraIn(root)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace engine
