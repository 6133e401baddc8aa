// The red selection border of a survivor-satellite card.
#include "table/seats/RedCardBorderController.h"

#include "platform/engine/Engine.h"
#include "platform/scene/Node.h"
#include "platform/ui/Camera.h"
#include "platform/ui/EventSystem.h"
#include "table/seats/PlayerArea.h"

#include <algorithm>

// On each update, turns a touch that began on the table into a card choice. The touch point is
// converted to world coordinates and tested against this node's rectangle, and on a hit the
// nearest PlayerArea above the node receives cardArrayIndex.
bool RedCardBorderController::isUnderPointer(engine::Vec2 pointer) const
{
    const engine::RectTransform& rect = node()->transform();
    const engine::Vec2 a = node()->pointToRoot({-rect.pivot.x * rect.size.x, -rect.pivot.y * rect.size.y});
    const engine::Vec2 b = node()->pointToRoot({(1 - rect.pivot.x) * rect.size.x, (1 - rect.pivot.y) * rect.size.y});
    // The min and max keep the test right when a mirrored parent swaps the corners; the edges
    // count as inside.
    return pointer.x >= std::min(a.x, b.x) && pointer.x <= std::max(a.x, b.x) && pointer.y >= std::min(a.y, b.y)
        && pointer.y <= std::max(a.y, b.y);
}

void RedCardBorderController::update(double /*deltaTime*/)
{
    const engine::EventSystem* events = engine().services().findEvents();
    const engine::Camera* camera = engine::Camera::main(engine());
    if (events == nullptr || camera == nullptr || !events->touchBeganThisFrame() || events->isTouchOverInterface()) {
        return;
    }
    if (!isUnderPointer(camera->screenToWorldPoint(events->touchStartPosition()))) {
        return;
    }
    // Stops at the first seat found, so one tap selects at most once.
    for (engine::Node* up = node()->parent(); up != nullptr; up = up->parent()) {
        if (auto* seat = up->getComponent<PlayerArea>()) {
            seat->selectCardForSurvivorSats(cardArrayIndex);
            return;
        }
    }
}
