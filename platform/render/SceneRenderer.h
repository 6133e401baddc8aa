// Draws the canvases of the scene tree onto a render target and answers what lies under a point.
#pragma once

#include "platform/render/Affine.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/Painter.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/SpriteImages.h"
#include "platform/render/TextPainter.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {
class Engine;
class Node;
} // namespace engine

namespace engine::render {

// What is drawn: every node under a canvas, from the outermost canvases down. A root canvas (one
// with no canvas above it) covers the whole target: its origin is the target's centre, one of its
// units is Canvas::scaleFactor(target size) pixels and y grows upwards; its own position, scale
// and rotation are left aside, as the screen places it. Under it every node is drawn at its
// transform composed through its ancestors, in sibling order, parents before children:
// - inactive nodes (and all below them), disabled components and nodes about to be destroyed are
//   skipped;
// - an Image fills the node's rectangle with its sprite (SpriteImages) or, without a sprite, with
//   its colour; the sprite is tinted by the colour; a fill amount below 1 cuts it;
// - an InputField shows its text and, while focused, a blinking caret;
// - a Text is laid out with the TrueType font, characters it lacks with a fallback font
//   (TextLayout, FontLibrary);
// - CanvasGroup alphas multiply into everything below them;
// - a ScrollRect clips what lies below it to its rectangle (the screen-aligned box around it);
// - root canvases, and nested canvases that override sorting, are drawn by sorting order, lower
//   first, ties in tree order;
// - a world-space canvas is drawn through the main camera (Camera::main) at its node's world
//   transform, its own included; without a camera it is not drawn. Every world canvas is drawn
//   before every screen canvas, and a screen canvas inside a world canvas draws its tree over the
//   screen as a root canvas of its own.
// The renderer only reads the tree; it changes nothing in it.
class SceneRenderer {
public:
    SceneRenderer(Engine& engine, RenderTarget& target);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // The colour under every canvas.
    static constexpr Color kDefaultBackground = Color::fromBytes(0x18, 0x24, 0x30);
    void setBackground(Color color) { m_background = color; }

    // Walks the tree and draws the frame. True when what was drawn differs from the frame before
    // (or `force` is set); otherwise the target keeps the earlier frame and nothing is drawn.
    bool draw(bool force = true);

    // The node under a target pixel in the frame drawn last: the topmost one with a picture or
    // label that takes taps, or with a tap handler, inside every clip over it and not under a
    // canvas group that lets taps through. `rootPosition` is the point in the space of
    // Node::worldPosition, as tap handlers expect it.
    struct Hit {
        Node* node = nullptr;
        Vec2 rootPosition;
        // Under a screen canvas (an interface element), not in the world.
        bool isInterface = true;
    };
    std::optional<Hit> hitTest(SDL_FPoint pixel) const;

    // Where a node's space lies on the target now (y up in the node's space, y down on the
    // target); nullopt when it is under no canvas.
    std::optional<Affine> nodeToTarget(const Node* node) const;
    // The centre of a node's rectangle on the target, for tests that tap it.
    std::optional<SDL_FPoint> centreOf(const Node* node) const;
    // A target pixel in the space of Node::worldPosition, through the root canvas over `node`.
    std::optional<Vec2> targetToRoot(const Node* node, SDL_FPoint pixel) const;

    RenderTarget& target() const { return m_target; }
    FontLibrary& fonts() { return m_fonts; }
    const TextPainter& texts() const { return m_texts; }
    SpriteImages& sprites() { return m_sprites; }

private:
    struct Item;
    struct HitRecord;
    struct Context;

    void collect(std::vector<Item>& items);
    void visit(Node* node, const Context& inherited, std::vector<Item>& items, bool isRootCanvas);
    void drawItem(const Item& item);
    void drawImage(const Item& item);
    // Null for a world canvas without a camera.
    std::optional<Affine> rootCanvasToTarget(const Node* canvasNode) const;
    // The context of a canvas that places its tree itself; false when it cannot be drawn.
    bool rootContext(const Node* canvasNode, Context& context) const;

    Engine& m_engine;
    RenderTarget& m_target;
    FontLibrary m_fonts;
    Painter m_painter;
    SpriteImages m_sprites;
    TextPainter m_texts;
    Color m_background = kDefaultBackground;
    std::vector<HitRecord> m_hits;
    std::optional<uint64_t> m_lastSignature;
    std::size_t m_sequence = 0;
};

} // namespace engine::render
