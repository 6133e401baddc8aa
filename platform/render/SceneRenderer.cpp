// Walking the canvases, drawing them in order and hit-testing the drawn frame.
#include "platform/render/SceneRenderer.h"

#include "platform/engine/Engine.h"
#include "platform/render/Signature.h"
#include "platform/scene/Node.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::render {

namespace {

// The caret shows for the first half of every second of engine time.
constexpr double kCaretBlinkSeconds = 1.0;

// A node's rectangle in its own space: y grows upwards and the pivot is the origin.
struct LocalRect {
    float left;
    float bottom;
    float right;
    float top;
};

// A size of 100x40 with the pivot at (0.5, 0) gives left -50, right 50, bottom 0 and top 40.
LocalRect localRectOf(const RectTransform& rect)
{
    const float left = -rect.pivot.x * rect.size.x;
    const float bottom = -rect.pivot.y * rect.size.y;
    return {left, bottom, left + rect.size.x, bottom + rect.size.y};
}

// The smallest whole-pixel rectangle round the quad, rounded outwards: x from 10.2 to 19.5 gives
// left 10 and width 10. A rotated quad gets its enclosing upright box.
SDL_Rect boundsOf(const Quad& quad)
{
    float minX = quad[0].x;
    float maxX = quad[0].x;
    float minY = quad[0].y;
    float maxY = quad[0].y;
    for (const SDL_FPoint& point : quad) {
        minX = std::min(minX, point.x);
        maxX = std::max(maxX, point.x);
        minY = std::min(minY, point.y);
        maxY = std::max(maxY, point.y);
    }
    const int left = static_cast<int>(std::floor(minX));
    const int top = static_cast<int>(std::floor(minY));
    return SDL_Rect{left, top, static_cast<int>(std::ceil(maxX)) - left, static_cast<int>(std::ceil(maxY)) - top};
}

// No outer clip means no limit, so `inner` stands alone. Rectangles that do not meet give a 0x0
// clip instead of nullopt, because nullopt would lift the clipping altogether.
std::optional<SDL_Rect> intersect(const std::optional<SDL_Rect>& outer, const SDL_Rect& inner)
{
    if (!outer) {
        return inner;
    }
    SDL_Rect result{};
    if (!SDL_IntersectRect(&*outer, &inner, &result)) {
        return SDL_Rect{0, 0, 0, 0};
    }
    return result;
}

// The right and bottom edges are outside: a clip at x 10 with width 5 takes 10 up to, but not
// including, 15. An empty clip therefore contains no pixel.
bool contains(const std::optional<SDL_Rect>& clip, SDL_FPoint pixel)
{
    return !clip
        || (pixel.x >= static_cast<float>(clip->x) && pixel.x < static_cast<float>(clip->x + clip->w)
            && pixel.y >= static_cast<float>(clip->y) && pixel.y < static_cast<float>(clip->y + clip->h));
}

float distance(Vec2 from, Vec2 to)
{
    return (to - from).length();
}

template <class T>
const T* enabledComponent(const Component* component)
{
    const auto* typed = dynamic_cast<const T*>(component);
    return typed != nullptr && typed->enabled() && !typed->isDestroyed() ? typed : nullptr;
}

// A disabled or destroyed canvas counts as none, so collect() walks on through its node as through
// a plain one.
const Canvas* enabledCanvasOn(const Node* node)
{
    const auto* canvas = node->getComponent<Canvas>();
    return canvas != nullptr && canvas->enabled() && !canvas->isDestroyed() ? canvas : nullptr;
}

// The canvas that places the node on the target (the node itself included), and the nodes from
// just below it down to the node: the outermost canvas over the node, except that a screen canvas
// inside a world canvas places its own tree over the screen.
const Node* rootCanvasOf(const Node* node, std::vector<const Node*>& below)
{
    // `chain` runs from the node up to its topmost ancestor, and `canvasAt` holds the positions of
    // canvases in it, so later entries lie further out.
    std::vector<const Node*> chain;
    std::vector<std::size_t> canvasAt;
    for (const Node* current = node; current != nullptr; current = current->parent()) {
        if (enabledCanvasOn(current) != nullptr) {
            canvasAt.push_back(chain.size());
        }
        chain.push_back(current);
    }
    if (canvasAt.empty()) {
        return nullptr;
    }
    std::size_t root = canvasAt.back();
    // Goes from the outermost canvas inwards. For a chain of text, screen canvas, panel, world
    // canvas, the root moves from position 3 to 1. Once the root is a screen canvas it stays, so a
    // world canvas inside a screen canvas does not take over.
    for (auto inward = canvasAt.rbegin() + 1; inward != canvasAt.rend(); ++inward) {
        const bool rootIsWorld = enabledCanvasOn(chain[root])->renderMode() == RenderMode::WorldSpace;
        if (rootIsWorld && enabledCanvasOn(chain[*inward])->renderMode() == RenderMode::ScreenSpaceOverlay) {
            root = *inward;
        }
    }
    // The reversed range covers chain[root - 1] down to chain[0], outermost first, the order in
    // which nodeToTarget() multiplies. A root of 0 means the node is itself the canvas, and
    // `below` ends up empty.
    below.assign(chain.rend() - static_cast<std::ptrdiff_t>(root), chain.rend());
    return chain[root];
}

// Each parent is multiplied in from the left, so a point passes through the node's own transform
// first and the topmost ancestor's last.
Affine worldOf(const Node* node)
{
    Affine world;
    for (const Node* current = node; current != nullptr; current = current->parent()) {
        world = Affine::ofNode(current->transform()) * world;
    }
    return world;
}

} // namespace

// What visit() hands down the tree. Each child gets its own copy, so a change made for one subtree
// does not reach its siblings.
struct SceneRenderer::Context {
    // The node's space to the target, once the node's own transform is applied.
    Affine toTarget;
    // From a target pixel, through the root canvas's own space, to the space above all the nodes.
    // rootContext() leaves it as it was when the canvas mapping has no inverse.
    Affine targetToRoot;
    float alpha = 1;
    bool receivesTaps = true;
    std::optional<SDL_Rect> clip;
    int layer = 0;
    // Under a world canvas, drawn through the camera before every screen canvas.
    bool isWorld = false;
};

// One component to draw, with the state it inherited. The component is a plain pointer, so items
// are for use within the draw() that collected them.
struct SceneRenderer::Item {
    enum class Kind { Image, InputField, Text };
    Kind kind = Kind::Image;
    const Component* component = nullptr;
    std::string sprite;
    Affine toTarget;
    std::optional<SDL_Rect> clip;
    float alpha = 1;
    bool isWorld = false;
    int layer = 0;
    // Shared by the components of one node; the stable sort in collect() keeps those in their
    // component order.
    std::size_t sequence = 0;
};

// One tappable node. Records stay in m_hits after draw() returns, so the component is held weakly
// and hitTest() must check it, while the geometry is a copy from the time of the walk.
struct SceneRenderer::HitRecord {
    WeakRef<Component> anchor;
    Affine targetToNode;
    LocalRect rect{};
    std::optional<SDL_Rect> clip;
    Affine targetToRoot;
    bool isWorld = false;
    int layer = 0;
    std::size_t sequence = 0;
};

SceneRenderer::SceneRenderer(Engine& engine, RenderTarget& target)
    : m_engine(engine)
    , m_target(target)
    , m_painter(target.renderer())
    , m_sprites(target.renderer(), m_fonts)
    , m_texts(target.renderer(), m_fonts)
{
}

// Defined here because HitRecord is a complete type only in this file.
SceneRenderer::~SceneRenderer() = default;

// Maps the root canvas's space to target pixels. Gives nullopt for a world canvas when there is no
// main camera.
std::optional<Affine> SceneRenderer::rootCanvasToTarget(const Node* canvasNode) const
{
    const SDL_Point size = m_target.size();
    const Vec2 targetSize{static_cast<float>(size.x), static_cast<float>(size.y)};
    const auto* canvas = enabledCanvasOn(canvasNode);
    if (canvas != nullptr && canvas->renderMode() == RenderMode::WorldSpace) {
        const Camera* camera = Camera::main(m_engine);
        if (camera == nullptr) {
            return std::nullopt;
        }
        // World y grows upwards, the target's downwards; the camera's point is the target's centre.
        const float scale = camera->pixelsPerUnit(targetSize);
        const Vec2 centre = camera->position();
        // With scale 100, a target of 800x600 and the camera at (2, 1), the offsets are 200 and
        // 400: world point (2, 1) lands on (400, 300), and (2, 2), one unit higher, on (400, 200).
        const Affine worldToTarget{
            scale, 0, 0, -scale, targetSize.x / 2 - scale * centre.x, targetSize.y / 2 + scale * centre.y};
        return worldToTarget * worldOf(canvasNode);
    }
    // A screen canvas ignores its node's own transform: its origin is the target's centre. On
    // 800x600 with scale 2, the point (10, 20) lands on (420, 260).
    const float scale = canvas != nullptr ? canvas->scaleFactor(targetSize) : 1.0F;
    // The target's y grows downwards.
    return Affine{scale, 0, 0, -scale, targetSize.x / 2, targetSize.y / 2};
}

// Multiplies the root canvas's mapping by the transforms below it, outermost first, as visit()
// does on its way down. A null node, a node under no enabled canvas and a world canvas without a
// camera give nullopt. activeSelf() is not consulted, so a node that is not being drawn can have a
// mapping too.
std::optional<Affine> SceneRenderer::nodeToTarget(const Node* node) const
{
    std::vector<const Node*> below;
    const Node* canvas = node != nullptr ? rootCanvasOf(node, below) : nullptr;
    std::optional<Affine> toTarget = canvas != nullptr ? rootCanvasToTarget(canvas) : std::nullopt;
    if (!toTarget) {
        return std::nullopt;
    }
    for (const Node* step : below) {
        *toTarget = *toTarget * Affine::ofNode(step->transform());
    }
    return toTarget;
}

// The middle of the rectangle, not the pivot: a 100x40 node with its pivot at (0, 0) gives the
// local point (50, 20). A null node has already left through the empty mapping.
std::optional<SDL_FPoint> SceneRenderer::centreOf(const Node* node) const
{
    const std::optional<Affine> toTarget = nodeToTarget(node);
    if (!toTarget) {
        return std::nullopt;
    }
    const LocalRect rect = localRectOf(node->transform());
    const Vec2 centre = toTarget->apply({(rect.left + rect.right) / 2, (rect.bottom + rect.top) / 2});
    return SDL_FPoint{centre.x, centre.y};
}

// Takes the pixel back into the canvas's space and from there up through the canvas node's
// ancestors, the same product that rootContext() stores for hits. Also nullopt when the mapping
// cannot be inverted, as with a scale of zero.
std::optional<Vec2> SceneRenderer::targetToRoot(const Node* node, SDL_FPoint pixel) const
{
    std::vector<const Node*> below;
    const Node* canvas = node != nullptr ? rootCanvasOf(node, below) : nullptr;
    const std::optional<Affine> toTarget = canvas != nullptr ? rootCanvasToTarget(canvas) : std::nullopt;
    const std::optional<Affine> inverse = toTarget ? toTarget->inverse() : std::nullopt;
    if (!inverse) {
        return std::nullopt;
    }
    return (worldOf(canvas) * *inverse).apply({pixel.x, pixel.y});
}

// Fills in what a root canvas decides by itself. Alpha and receivesTaps are left alone, so a
// screen canvas inside a world canvas keeps what its ancestors gave it. The node must carry an
// enabled canvas, since it is dereferenced below; callers check that first. On false the context
// is unchanged and the tree is to be skipped.
bool SceneRenderer::rootContext(const Node* canvasNode, Context& context) const
{
    const std::optional<Affine> toTarget = rootCanvasToTarget(canvasNode);
    if (!toTarget) {
        return false;
    }
    const Canvas* canvas = enabledCanvasOn(canvasNode);
    context.toTarget = *toTarget;
    if (const auto inverse = toTarget->inverse()) {
        context.targetToRoot = worldOf(canvasNode) * *inverse;
    }
    // A root canvas starts unclipped, so a scroll area in the world does not cut a screen canvas
    // nested in it.
    context.clip.reset();
    context.layer = canvas->sortingOrder();
    context.isWorld = canvas->renderMode() == RenderMode::WorldSpace;
    return true;
}

// Rebuilds both the items to draw and the hit records in one walk, then sorts both by the same
// rule, so that taps agree with what lies on top.
void SceneRenderer::collect(std::vector<Item>& items)
{
    m_hits.clear();
    m_sequence = 0;
    // Outermost canvases, found depth-first through the nodes that carry none.
    std::vector<Node*> pending = m_engine.scenes().roots();
    // `pending` is a stack taken from the back. Reversing the roots here, and pushing children
    // last to first below, makes nodes come out in tree order, which the sequence numbers then
    // record.
    std::reverse(pending.begin(), pending.end());
    while (!pending.empty()) {
        Node* node = pending.back();
        pending.pop_back();
        if (!node->activeSelf() || node->isDestroyPending()) {
            continue;
        }
        if (enabledCanvasOn(node) != nullptr) {
            Context context;
            if (rootContext(node, context)) {
                visit(node, context, items, true);
            }
            // visit() deals with everything under the canvas, so its children are not pushed here.
            // That also holds when the canvas could not be placed: its whole tree is left out.
            continue;
        }
        for (std::size_t index = node->childCount(); index > 0; --index) {
            pending.push_back(node->child(index - 1));
        }
    }
    // World before screen, then lower layer, then earlier in the walk. A world item on layer 5 is
    // thus drawn before, and so beneath, a screen item on layer 0.
    auto order = [](const auto& left, const auto& right) {
        if (left.isWorld != right.isWorld) {
            return left.isWorld;
        }
        return left.layer != right.layer ? left.layer < right.layer : left.sequence < right.sequence;
    };
    std::stable_sort(items.begin(), items.end(), order);
    std::stable_sort(m_hits.begin(), m_hits.end(), order);
}

// `context.toTarget` already holds the node's own transform.
void SceneRenderer::visit(Node* node, const Context& inherited, std::vector<Item>& items, bool isRootCanvas)
{
    Context context = inherited;
    float groupAlpha = 1;
    bool groupsBlock = true;
    bool ignoresParents = false;
    const Component* hitAnchor = nullptr;
    bool clips = false;
    // The groups need a pass of their own before the items are made: a CanvasGroup may stand after
    // an Image in the component list and must still affect it.
    for (const auto& component : node->components()) {
        if (const auto* group = enabledComponent<CanvasGroup>(component.get())) {
            groupAlpha *= group->alpha();
            groupsBlock = groupsBlock && group->blocksRaycasts();
            ignoresParents = ignoresParents || group->ignoreParentGroups();
        }
    }
    // An inherited 0.5 and a group of 0.5 give 0.25. If a group on the node ignores its parents,
    // the result is 0.5, and a tap block from above is lifted as well; the node's own groups still
    // count.
    context.alpha = (ignoresParents ? 1.0F : inherited.alpha) * groupAlpha;
    context.receivesTaps = (ignoresParents || inherited.receivesTaps) && groupsBlock;
    // A nested canvas is placed like any other node and changes only the layer, for itself and its
    // subtree, when it overrides sorting. A root canvas already has its layer from rootContext().
    if (!isRootCanvas) {
        if (const Canvas* nested = enabledCanvasOn(node); nested != nullptr && nested->overrideSorting()) {
            context.layer = nested->sortingOrder();
        }
    }

    // Taken before the children are visited, so within one layer a parent is drawn beneath its
    // children and later siblings lie above earlier ones.
    const std::size_t sequence = m_sequence++;
    for (const auto& owned : node->components()) {
        const Component* component = owned.get();
        Item item;
        item.component = component;
        item.toTarget = context.toTarget;
        item.clip = context.clip;
        item.alpha = context.alpha;
        item.isWorld = context.isWorld;
        item.layer = context.layer;
        item.sequence = sequence;
        if (const auto* image = enabledComponent<Image>(component)) {
            item.kind = Item::Kind::Image;
            item.sprite = image->resolvedSprite();
            items.push_back(std::move(item));
            // The first component that accepts taps becomes the anchor and later ones do not
            // replace it, so a node yields at most one hit record. An image that is no raycast
            // target leaves the place open.
            hitAnchor = hitAnchor != nullptr || !image->raycastTarget() ? hitAnchor : component;
        } else if (enabledComponent<InputField>(component) != nullptr) {
            item.kind = Item::Kind::InputField;
            items.push_back(std::move(item));
            hitAnchor = hitAnchor != nullptr ? hitAnchor : component;
        } else if (const auto* text = enabledComponent<Text>(component)) {
            item.kind = Item::Kind::Text;
            items.push_back(std::move(item));
            hitAnchor = hitAnchor != nullptr || !text->raycastTarget() ? hitAnchor : component;
        } else if (dynamic_cast<const IPointerClickHandler*>(component) != nullptr && component->enabled()) {
            // A click handler makes its node tappable even when the node draws nothing.
            hitAnchor = hitAnchor != nullptr ? hitAnchor : component;
        }
        clips = clips || enabledComponent<ScrollRect>(component) != nullptr;
    }
    const LocalRect rect = localRectOf(node->transform());
    if (hitAnchor != nullptr && context.receivesTaps) {
        // A mapping without an inverse, such as a scale of zero, flattens the node to a line or
        // point, so it gets no hit record.
        if (const auto inverse = context.toTarget.inverse()) {
            auto* anchor = const_cast<Component*>(hitAnchor);
            m_hits.push_back(HitRecord{anchor->weakRef(anchor), *inverse, rect, context.clip, context.targetToRoot,
                context.isWorld, context.layer, sequence});
        }
    }
    // Done after the node's own items and hit record have copied the old clip: a scroll area cuts
    // its children but not itself. The clip is an upright box, so for a rotated area it is the box
    // around it.
    if (clips) {
        context.clip = intersect(context.clip, boundsOf(mapRect(context.toTarget, rect.left, rect.top, rect.right, rect.bottom)));
    }
    for (std::size_t index = 0; index < node->childCount(); ++index) {
        Node* child = node->child(index);
        if (!child->activeSelf() || child->isDestroyPending()) {
            continue;
        }
        Context childContext = context;
        const Canvas* childCanvas = enabledCanvasOn(child);
        if (context.isWorld && childCanvas != nullptr && childCanvas->renderMode() == RenderMode::ScreenSpaceOverlay) {
            // A screen canvas in the world draws its tree over the screen.
            childContext.alpha = context.alpha;
            childContext.receivesTaps = context.receivesTaps;
            // Replaces the mapping, clip, layer and world flag copied from the parent, and visits
            // the child as a root, so its own sorting order is not looked at a second time.
            if (rootContext(child, childContext)) {
                visit(child, childContext, items, true);
            }
            continue;
        }
        // Meets what visit() expects: the child's own transform is already part of toTarget.
        childContext.toTarget = context.toTarget * Affine::ofNode(child->transform());
        visit(child, childContext, items, false);
    }
}

// Redraws only if the signature of the collected items differs from that of the last drawn frame,
// or if forced. False means nothing was drawn; the hit records are renewed all the same. A new
// property that changes how an item looks must also be added to the signature, or a change to it
// alone will not cause a redraw.
bool SceneRenderer::draw(bool force)
{
    std::vector<Item> items;
    collect(items);

    // At 3.2 seconds the remainder is 0.2 and the caret shows; at 3.7 it is 0.7 and the caret is
    // hidden.
    const bool caretOn = std::fmod(m_engine.time().time(), kCaretBlinkSeconds) < kCaretBlinkSeconds / 2;
    Signature signature;
    signature.add(m_target.size());
    signature.add(m_background);
    for (const Item& item : items) {
        const RectTransform& rect = item.component->node()->transform();
        signature.add(item.kind);
        signature.add(item.toTarget);
        signature.add(item.alpha);
        signature.add(rect.size);
        signature.add(rect.pivot);
        // The presence of a clip is added too, so that having none is told apart from having one.
        signature.add(item.clip.has_value());
        if (item.clip) {
            signature.add(*item.clip);
        }
        switch (item.kind) {
        case Item::Kind::Image: {
            const auto& image = static_cast<const Image&>(*item.component);
            signature.add(std::string_view(item.sprite));
            signature.add(image.color());
            signature.add(image.fillAmount());
            signature.add(image.fillMethod());
            break;
        }
        case Item::Kind::InputField: {
            const auto& field = static_cast<const InputField&>(*item.component);
            signature.add(std::string_view(field.displayText()));
            signature.add(field.textColor());
            signature.add(field.fontSize());
            // The blink counts only for the focused field; otherwise every input field would cause
            // a redraw each half second.
            signature.add(field.isFocused() && caretOn);
            signature.add(field.caretPosition());
            break;
        }
        case Item::Kind::Text: {
            const auto& text = static_cast<const Text&>(*item.component);
            signature.add(std::string_view(text.text()));
            signature.add(text.richText());
            signature.add(text.color());
            TextLayoutSettings::of(text, rect.size).sign(signature);
            break;
        }
        }
    }
    if (!force && m_lastSignature == signature.value()) {
        return false;
    }
    // Stored for forced draws as well, so the next unforced call compares with what is really on
    // the target.
    m_lastSignature = signature.value();

    m_painter.clear(m_background);
    for (const Item& item : items) {
        m_painter.setClip(item.clip);
        switch (item.kind) {
        case Item::Kind::Image:
            drawImage(item);
            break;
        case Item::Kind::InputField:
            m_texts.drawInputField(m_painter, static_cast<const InputField&>(*item.component), item.toTarget, item.alpha, caretOn);
            break;
        case Item::Kind::Text:
            m_texts.drawText(m_painter, static_cast<const Text&>(*item.component), item.toTarget, item.alpha);
            break;
        }
    }
    // Leaves the renderer unclipped for whatever is drawn on the target after this frame.
    m_painter.setClip(std::nullopt);
    // Reached only for frames that are really drawn; the early return above passes these calls by.
    m_sprites.endFrame();
    m_texts.endFrame();
    return true;
}

void SceneRenderer::drawImage(const Item& item)
{
    const auto& image = static_cast<const Image&>(*item.component);
    Color colour = image.color();
    colour.a *= item.alpha;
    const float fill = image.fillAmount();
    if (colour.a <= 0 || fill <= 0) {
        return;
    }
    LocalRect rect = localRectOf(image.node()->transform());
    const float width = rect.right - rect.left;
    const float height = rect.top - rect.bottom;
    // Measured between mapped corners, so scale and rotation are both accounted for. The picture
    // is requested at the size in pixels it will have on the target.
    const float pixelWidth = distance(item.toTarget.apply({rect.left, rect.top}), item.toTarget.apply({rect.right, rect.top}));
    const float pixelHeight = distance(item.toTarget.apply({rect.left, rect.top}), item.toTarget.apply({rect.left, rect.bottom}));
    SDL_Texture* texture = nullptr;
    if (!item.sprite.empty()) {
        texture = m_sprites.picture(item.sprite, static_cast<int>(std::lround(pixelWidth)), static_cast<int>(std::lround(pixelHeight))).texture;
    }

    if (fill < 1 && image.fillMethod() == FillMethod::Radial360) {
        // A fan from the centre, clockwise from the top, through the corners the cut passes.
        const Vec2 centre{(rect.left + rect.right) / 2, (rect.bottom + rect.top) / 2};
        const float halfWidth = width / 2;
        const float halfHeight = height / 2;
        // The point where a ray from the centre meets the rectangle's edge, the angle running
        // clockwise from straight up. The nearer of side and top or bottom wins: with halves 50
        // and 30, a quarter turn reaches (50, 0) from the centre. A direction almost parallel to
        // an edge gets infinity instead of a division by nearly zero.
        auto boundary = [&](float angle) {
            const Vec2 direction{std::sin(angle), std::cos(angle)};
            const float toSide = std::abs(direction.x) > 1e-6F ? halfWidth / std::abs(direction.x) : INFINITY;
            const float toTop = std::abs(direction.y) > 1e-6F ? halfHeight / std::abs(direction.y) : INFINITY;
            return centre + direction * std::min(toSide, toTop);
        };
        const float end = fill * 2 * std::numbers::pi_v<float>;
        // The angle of the top right corner, measured from the top, hence width before height; a
        // square gives a quarter of pi. The other three corners follow by symmetry, listed in
        // ascending order as the fan needs.
        const float corner = std::atan2(halfWidth, halfHeight);
        // For a square filled to 0.5 the end is pi: the corners at pi/4 and 3pi/4 are passed, the
        // other two are not. The fan is the centre, top middle, two right corners and bottom
        // middle: five points, three triangles.
        std::vector<Vec2> local{centre, boundary(0)};
        for (float angle : {corner, std::numbers::pi_v<float> - corner, std::numbers::pi_v<float> + corner,
                 2 * std::numbers::pi_v<float> - corner}) {
            if (angle < end) {
                local.push_back(boundary(angle));
            }
        }
        local.push_back(boundary(end));
        std::vector<SDL_FPoint> points;
        std::vector<SDL_FPoint> uvs;
        for (const Vec2 point : local) {
            const Vec2 mapped = item.toTarget.apply(point);
            points.push_back({mapped.x, mapped.y});
            // Texture coordinates grow downwards, so y is measured from the top. An empty side
            // yields 0 instead of a division by zero.
            uvs.push_back({width > 0 ? (point.x - rect.left) / width : 0, height > 0 ? (rect.top - point.y) / height : 0});
        }
        m_painter.fillFan(points, colour, texture, uvs);
        return;
    }
    UvRect uv;
    // The rectangle and its texture part are cut by the same share, so the picture is cropped, not
    // squeezed. A width of 200 filled to 0.25 shows the left 50 units with uv.right at 0.25.
    if (fill < 1 && image.fillMethod() == FillMethod::Horizontal) {
        rect.right = rect.left + width * fill;
        uv.right = fill;
    } else if (fill < 1 && image.fillMethod() == FillMethod::Vertical) {
        rect.top = rect.bottom + height * fill;
        // A vertical fill rises from the bottom: at 0.25 the lowest quarter shows, so the texture
        // part starts at 0.75 from the top.
        uv.top = 1 - fill;
    }
    const Quad quad = mapRect(item.toTarget, rect.left, rect.top, rect.right, rect.bottom);
    if (texture != nullptr) {
        m_painter.textureQuad(texture, quad, uv, colour);
    } else {
        m_painter.fillQuad(quad, colour);
    }
}

// Tests the records of the latest collect() from last to first, which is from the topmost down,
// and returns the first match. Pixels are in target coordinates.
std::optional<SceneRenderer::Hit> SceneRenderer::hitTest(SDL_FPoint pixel) const
{
    for (auto record = m_hits.rbegin(); record != m_hits.rend(); ++record) {
        Component* anchor = record->anchor.get();
        // The component may have been destroyed or detached since the walk; such a record is
        // passed over and those beneath it still get their turn.
        if (anchor == nullptr || anchor->node() == nullptr || !contains(record->clip, pixel)) {
            continue;
        }
        // The test runs in the node's own space, so a rotated node is hit by its real shape, not
        // by its bounding box.
        const Vec2 local = record->targetToNode.apply({pixel.x, pixel.y});
        // The left and top edges belong to the node, the right and bottom ones do not, so two
        // nodes that touch do not both claim the shared edge.
        if (local.x >= record->rect.left && local.x < record->rect.right && local.y > record->rect.bottom
            && local.y <= record->rect.top) {
            return Hit{anchor->node(), record->targetToRoot.apply({pixel.x, pixel.y}), !record->isWorld};
        }
    }
    return std::nullopt;
}

} // namespace engine::render
