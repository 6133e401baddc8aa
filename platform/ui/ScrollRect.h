// A scrolling viewport: normalised position, content offset and drag events.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Vec2.h"
#include "platform/signal/Signal.h"

#include <string>

namespace engine {

// The viewport is the node's own rectangle; the content size is set by whoever fills the
// content. Normalised x runs from 0 (left edge shown) to 1 (right edge shown); normalised y from
// 1 (top shown) to 0 (bottom shown). The content offset is the scrolled distance in pixels:
// x from the left, y down from the top.
//
// The content node, when one is named, moves with the position: at offset 0 it stands where it
// stood when it was named, and it moves left and up by the offset, so what is drawn scrolls.
class ScrollRect : public Component {
public:
    // A descendant by path ("Content"); it is looked up at every move, so a content node that
    // was destroyed moves nothing. An empty path names none; a path that finds nothing is
    // logged and names none.
    void setContent(std::string path);
    const std::string& content() const { return m_contentPath; }

    bool horizontal() const { return m_horizontal; }
    void setHorizontal(bool horizontal) { m_horizontal = horizontal; }
    bool vertical() const { return m_vertical; }
    void setVertical(bool vertical) { m_vertical = vertical; }

    Vec2 contentSize() const { return m_contentSize; }
    // Keeps the normalised position, so the offset follows the new size.
    void setContentSize(Vec2 size);
    Vec2 viewportSize() const;
    // How far the content can scroll on each axis; 0 when it fits the viewport.
    Vec2 scrollableExtent() const;

    Vec2 normalizedPosition() const { return m_normalized; }
    // Each axis clamped to 0..1; notifies when it changes.
    void setNormalizedPosition(Vec2 position);
    void setHorizontalNormalizedPosition(float x);
    void setVerticalNormalizedPosition(float y);

    Vec2 contentOffset() const;
    // Clamped to the scrollable extent; notifies when the position changes.
    void setContentOffset(Vec2 offset);

    // A drag moves the content with the finger on the enabled axes. Drags are ignored while the
    // component is inactive or a canvas group lets taps through it.
    void beginDrag(Vec2 position);
    void drag(Vec2 position);
    void endDrag(Vec2 position);
    bool isDragging() const { return m_dragging; }

    Signal<Vec2> onBeginDrag;
    Signal<Vec2> onDrag;
    Signal<Vec2> onEndDrag;
    // The new normalised position.
    Signal<Vec2> onValueChanged;

protected:
    void onDisable() override { m_dragging = false; }

private:
    bool takesDrags() const;
    void moveContent();

    bool m_horizontal = true;
    bool m_vertical = true;
    Vec2 m_contentSize;
    Vec2 m_normalized{0, 1};
    bool m_dragging = false;
    Vec2 m_lastDragPosition;
    std::string m_contentPath;
    Vec2 m_contentRestPosition;
};

} // namespace engine
