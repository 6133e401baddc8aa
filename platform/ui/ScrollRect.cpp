// Scroll position, content offset and dragging.
#include "platform/ui/ScrollRect.h"

#include "platform/log/Log.h"
#include "platform/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Turns scroll requests and finger movement into one normalised position, kept in 0..1 on each
// axis, and places the content node from it. Pixel offsets are not stored but derived from the
// position and the scrollable extent. setContentOffset therefore converts its argument and hands
// it to setNormalizedPosition, which clamps, moves the content and notifies. A drag reads the
// current offset, applies the finger's movement and writes it back along the same path.
float clampUnit(float value)
{
    return std::isnan(value) ? 0.0F : std::clamp(value, 0.0F, 1.0F);
}

} // namespace

void ScrollRect::setContent(std::string path)
{
    m_contentPath = std::move(path);
    Node* content = m_contentPath.empty() || node() == nullptr ? nullptr : node()->find(m_contentPath, Lookup::IncludeInactive);
    if (content == nullptr) {
        if (!m_contentPath.empty()) {
            log::warn("scroll rect: no content node \"" + m_contentPath + "\" under \""
                + (node() != nullptr ? node()->path() : std::string()) + "\"");
        }
        // With the path cleared, moveContent returns early instead of searching for a node that
        // was not found.
        m_contentPath.clear();
        return;
    }
    // Taken before moveContent shifts the node; in the other order the offset would be counted
    // into the rest position.
    m_contentRestPosition = content->transform().localPosition;
    moveContent();
}

void ScrollRect::moveContent()
{
    if (m_contentPath.empty() || node() == nullptr) {
        return;
    }
    if (Node* content = node()->find(m_contentPath, Lookup::IncludeInactive)) {
        Vec2 offset = contentOffset();
        // Screen y grows upwards: content scrolled down by the offset stands higher.
        content->transform().localPosition = m_contentRestPosition + Vec2{-offset.x, offset.y};
    }
}

void ScrollRect::setContentSize(Vec2 size)
{
    // With zero as the first argument a NaN size also becomes 0, as std::max returns its first
    // argument when the comparison is false.
    m_contentSize = Vec2{std::max(0.0F, size.x), std::max(0.0F, size.y)};
    moveContent();
}

Vec2 ScrollRect::viewportSize() const
{
    return node() != nullptr ? node()->transform().size : Vec2{};
}

Vec2 ScrollRect::scrollableExtent() const
{
    Vec2 viewport = viewportSize();
    return {std::max(0.0F, m_contentSize.x - viewport.x), std::max(0.0F, m_contentSize.y - viewport.y)};
}

void ScrollRect::setNormalizedPosition(Vec2 position)
{
    Vec2 clamped{clampUnit(position.x), clampUnit(position.y)};
    if (clamped == m_normalized) {
        return;
    }
    m_normalized = clamped;
    // The content moves before the signal goes out, so listeners find it in its new place.
    moveContent();
    onValueChanged.emit(m_normalized);
}

void ScrollRect::setHorizontalNormalizedPosition(float x)
{
    setNormalizedPosition({x, m_normalized.y});
}

void ScrollRect::setVerticalNormalizedPosition(float y)
{
    setNormalizedPosition({m_normalized.x, y});
}

Vec2 ScrollRect::contentOffset() const
{
    Vec2 extent = scrollableExtent();
    // Content 300 high in a viewport 100 high has an extent of 200; normalised y 0.75 then gives
    // (1 - 0.75) * 200 = 50 pixels down from the top.
    return {m_normalized.x * extent.x, (1.0F - m_normalized.y) * extent.y};
}

void ScrollRect::setContentOffset(Vec2 offset)
{
    Vec2 extent = scrollableExtent();
    // An axis without room to scroll keeps its normalised position.
    float x = extent.x > 0 ? offset.x / extent.x : m_normalized.x;
    // The inverse of contentOffset: offset 50 over extent 200 gives 1 - 0.25 = 0.75.
    float y = extent.y > 0 ? 1.0F - offset.y / extent.y : m_normalized.y;
    setNormalizedPosition({x, y});
}

bool ScrollRect::takesDrags() const
{
    return isActiveAndEnabled() && CanvasGroup::receivesRaycasts(node());
}

void ScrollRect::beginDrag(Vec2 position)
{
    if (!takesDrags()) {
        return;
    }
    m_dragging = true;
    m_lastDragPosition = position;
    onBeginDrag.emit(position);
}

void ScrollRect::drag(Vec2 position)
{
    if (!m_dragging || !takesDrags()) {
        return;
    }
    Vec2 delta = position - m_lastDragPosition;
    // Updated even when the content is held at an edge, so a finger that turns back scrolls at
    // once instead of first making up the distance dragged past the edge.
    m_lastDragPosition = position;
    Vec2 offset = contentOffset();
    // Screen y grows upwards: a finger moving up pulls the content up, showing what is below.
    if (m_horizontal) {
        offset.x -= delta.x;
    }
    if (m_vertical) {
        offset.y += delta.y;
    }
    // A changed position emits onValueChanged inside this call, ahead of onDrag.
    setContentOffset(offset);
    onDrag.emit(position);
}

void ScrollRect::endDrag(Vec2 position)
{
    // takesDrags is not asked here, so a drag that has begun can still end after a canvas group
    // stops taking input.
    if (!m_dragging) {
        return;
    }
    m_dragging = false;
    onEndDrag.emit(position);
}

} // namespace engine
