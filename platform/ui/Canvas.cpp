// Canvas scaling and sorting.
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Works out how a canvas tree is scaled and which canvas sorts a node. Both questions are answered
// by walking from the node up through its parents, passing over destroyed canvases.
void Canvas::setMatchWidthOrHeight(float match)
{
    // NaN would pass through clamp unchanged.
    if (!std::isnan(match)) {
        m_matchWidthOrHeight = std::clamp(match, 0.0F, 1.0F);
    }
}

float Canvas::scaleFactor(Vec2 screenSize) const
{
    // The logarithms below need positive ratios, so an empty screen or reference leaves the layout
    // unscaled.
    if (m_referenceResolution.x <= 0 || m_referenceResolution.y <= 0 || screenSize.x <= 0 || screenSize.y <= 0) {
        return 1;
    }
    float widthLog = std::log2(screenSize.x / m_referenceResolution.x);
    float heightLog = std::log2(screenSize.y / m_referenceResolution.y);
    // With a 1080 x 1920 reference, a 2160 x 1920 screen and a match of 0.5, the logs 1 and 0
    // blend to 0.5, a scale of about 1.41.
    return std::exp2(widthLog + (heightLog - widthLog) * m_matchWidthOrHeight);
}

float Canvas::scaleFactorOf(const Node* node, Vec2 screenSize)
{
    const Canvas* outermost = nullptr;
    for (const Node* current = node; current != nullptr; current = current->parent()) {
        if (auto* canvas = current->getComponent<Canvas>(); canvas != nullptr && !canvas->isDestroyed()) {
            // Overwritten on the way up without stopping, so the last canvas found is the
            // outermost.
            outermost = canvas;
        }
    }
    return outermost != nullptr ? outermost->scaleFactor(screenSize) : 1.0F;
}

Vec2 Canvas::screenPointOf(const Node* node, Vec2 pointInNode, Vec2 screenSize)
{
    if (node == nullptr) {
        return screenSize * 0.5F;
    }
    // On a 1080 x 1920 screen at scale 2, root point (10, 20) becomes (560, 1000).
    return screenSize * 0.5F + node->pointToRoot(pointInNode) * scaleFactorOf(node, screenSize);
}

Canvas* Canvas::sortingCanvasOf(const Node* node)
{
    Canvas* outermost = nullptr;
    for (const Node* current = node; current != nullptr; current = current->parent()) {
        auto* canvas = current->getComponent<Canvas>();
        if (canvas == nullptr || canvas->isDestroyed()) {
            continue;
        }
        if (canvas->overrideSorting()) {
            // Returning at the first override makes the nearest one win over those further up.
            return canvas;
        }
        outermost = canvas;
    }
    return outermost;
}

int Canvas::sortingOrderOf(const Node* node)
{
    Canvas* canvas = sortingCanvasOf(node);
    return canvas != nullptr ? canvas->sortingOrder() : 0;
}

} // namespace engine
