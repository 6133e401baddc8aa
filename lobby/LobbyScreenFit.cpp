// The lobby canvas's new layout for a window of a new shape.
#include "lobby/LobbyScreenFit.h"

#include "platform/device/DeviceInfo.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Node.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

namespace {

// A scroll's content keeps its size and its place at the viewport's top; the scroll keeps how
// far it was scrolled.
void keepContentAtTop(engine::ScrollRect& scroll, engine::Node* content, float shift)
{
    const engine::Vec2 offset = scroll.contentOffset();
    scroll.setContentOffset({0, 0});
    content->transform().localPosition.y += shift;
    // Naming the content again takes its new place as the place of offset 0.
    scroll.setContent(scroll.content());
    scroll.setContentOffset(offset);
}

} // namespace

void LobbyScreenFit::stretchHeight(engine::Node* node, float delta)
{
    engine::RectTransform& transform = node->transform();
    const float oldHeight = transform.size.y;
    transform.size.y += delta;
    auto* scroll = node->getComponent<engine::ScrollRect>();
    engine::Node* content = scroll != nullptr && !scroll->content().empty()
        ? node->find(scroll->content(), engine::Lookup::IncludeInactive)
        : nullptr;
    // The node's middle stays where it was (its edges move by half the growth each); its parts'
    // places are from its pivot, which moves against the middle unless it is the middle.
    const float pivotShift = delta * (0.5F - transform.pivot.y);
    const float middle = (0.5F - transform.pivot.y) * oldHeight;
    for (engine::Node* part : node->children()) {
        engine::RectTransform& placed = part->transform();
        if (part == content) {
            keepContentAtTop(*scroll, part, delta / 2 + pivotShift);
            continue;
        }
        const float scale = placed.scale.y != 0 ? placed.scale.y : 1.0F;
        const float height = placed.size.y * std::abs(scale);
        // The part's edges from the node's middle.
        const float bottom = placed.localPosition.y - placed.pivot.y * height - middle;
        const float top = bottom + height;
        placed.localPosition.y += pivotShift;
        if (oldHeight > 0 && height >= kStretchShare * oldHeight) {
            // Both edges stay with the parent's: the part grows with it.
            placed.localPosition.y += delta * (placed.pivot.y - 0.5F);
            stretchHeight(part, delta / std::abs(scale));
        } else if (bottom >= 0) {
            placed.localPosition.y += delta / 2;
        } else if (top <= 0) {
            placed.localPosition.y -= delta / 2;
        }
    }
}

void LobbyScreenFit::awake()
{
    const engine::ScreenSize screen = engine().services().device().screenSize();
    m_fittedWidth = screen.width;
    m_fittedHeight = screen.height;
    setWantsUpdate(true);
}

void LobbyScreenFit::update(double /*deltaTime*/)
{
    const engine::ScreenSize screen = engine().services().device().screenSize();
    if ((screen.width == m_fittedWidth && screen.height == m_fittedHeight) || screen.width <= 0 || screen.height <= 0) {
        return;
    }
    m_fittedWidth = screen.width;
    m_fittedHeight = screen.height;
    auto* canvas = node()->getComponent<engine::Canvas>();
    const engine::Vec2 laidOut = node()->transform().size;
    if (canvas == nullptr || laidOut.x <= 0 || laidOut.y <= 0) {
        return;
    }
    // The canvas keeps its width; the height follows the window down to the squattest shape.
    const float shape = static_cast<float>(screen.height) / static_cast<float>(screen.width);
    const float height = laidOut.x * std::max(shape, kLeastHeightByWidth);
    if (std::abs(height - laidOut.y) >= 0.5F) {
        stretchHeight(node(), height - laidOut.y);
    }
    const engine::Vec2 size = node()->transform().size;
    canvas->setReferenceResolution(size);
    canvas->setMatchWidthOrHeight(shape < size.y / size.x ? 1.0F : 0.0F);
}
