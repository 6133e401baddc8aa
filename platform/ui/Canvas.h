// The root of a UI tree: reference resolution, scaling and sorting order.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Vec2.h"

namespace engine {

// Where a canvas draws: over the screen, scaled from its reference resolution, or in the world,
// through the main camera (Camera::main), at its node's world transform. Screen canvases are drawn
// over every world canvas; a screen canvas inside a world canvas still draws over the screen.
enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

class Canvas : public Component {
public:
    RenderMode renderMode() const { return m_renderMode; }
    void setRenderMode(RenderMode mode) { m_renderMode = mode; }
    Vec2 referenceResolution() const { return m_referenceResolution; }
    void setReferenceResolution(Vec2 resolution) { m_referenceResolution = resolution; }
    // 0 scales by width, 1 by height, values between blend the two (on a log scale).
    float matchWidthOrHeight() const { return m_matchWidthOrHeight; }
    void setMatchWidthOrHeight(float match);
    int sortingOrder() const { return m_sortingOrder; }
    void setSortingOrder(int order) { m_sortingOrder = order; }
    // A nested canvas sorts by its own order only when it overrides sorting.
    bool overrideSorting() const { return m_overrideSorting; }
    void setOverrideSorting(bool override) { m_overrideSorting = override; }

    // How much the reference layout is scaled to fill a screen of that size in pixels.
    float scaleFactor(Vec2 screenSize) const;

    // A canvas tree is laid out centred on the screen and scaled by its outermost canvas: the
    // root's point (0, 0) is the screen's centre and y grows upwards. The scale of the node's
    // outermost canvas, 1 when it is under none.
    static float scaleFactorOf(const Node* node, Vec2 screenSize);
    // A point of the node's own space in screen pixels, origin at the bottom left.
    static Vec2 screenPointOf(const Node* node, Vec2 pointInNode, Vec2 screenSize);

    // The canvas whose sorting order applies to the node: the nearest one that overrides
    // sorting, else the outermost; null when the node is under no canvas.
    static Canvas* sortingCanvasOf(const Node* node);
    // 0 when the node is under no canvas.
    static int sortingOrderOf(const Node* node);

private:
    RenderMode m_renderMode = RenderMode::ScreenSpaceOverlay;
    Vec2 m_referenceResolution{1080, 1920};
    float m_matchWidthOrHeight = 0;
    int m_sortingOrder = 0;
    bool m_overrideSorting = false;
};

} // namespace engine
