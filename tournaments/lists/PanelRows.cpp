// A panel's rows, bound as they come into view.
#include "tournaments/lists/PanelRows.h"

#include "platform/scene/Node.h"
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

// The node must already have its final size, because the number of pooled rows is worked out here
// once. Nothing is bound until setCount is called.
void PanelRows::setUp(float rowHeight, MakeRow make, BindRow bind)
{
    m_rowHeight = rowHeight;
    m_make = std::move(make);
    m_bind = std::move(bind);
    const engine::Vec2 size = node()->transform().size;
    m_content = node()->createChild("Content");
    m_content->transform().size = {size.x, size.y};
    m_scroll = node()->addComponent<engine::ScrollRect>();
    m_scroll->setHorizontal(false);
    m_scroll->setContent("Content");
    m_scroll->onValueChanged.connect([self = weakRef(this)](engine::Vec2) {
        if (self) {
            self->bindVisible();
        }
    });
    // Enough rows for a viewport that shows parts of two more at its edges.
    const auto rows = static_cast<std::size_t>(std::ceil(size.y / rowHeight)) + 1;
    for (std::size_t index = 0; index < rows; ++index) {
        engine::Node* row = m_make(m_content, size.x, rowHeight);
        row->setActive(false);
        m_pool.push_back(row);
        m_poolIndex.push_back(0);
    }
}

void PanelRows::setCount(std::size_t count)
{
    m_count = count;
    // Before setUp the count is just remembered.
    if (m_scroll == nullptr) {
        return;
    }
    const engine::Vec2 size = node()->transform().size;
    m_scroll->setContentSize({size.x, std::max(size.y, static_cast<float>(count) * m_rowHeight)});
    m_scroll->setVerticalNormalizedPosition(1);
    // Called directly, so new data is bound even if the scroll position did not change.
    bindVisible();
}

void PanelRows::rebind()
{
    bindVisible();
}

void PanelRows::bindVisible()
{
    if (m_scroll == nullptr) {
        return;
    }
    // Pulling past the top can make the offset negative, which must not reach the unsigned index.
    // An offset of 100 with rows of 40 starts at row 2.
    const float offset = std::max(0.0F, m_scroll->contentOffset().y);
    const auto first = static_cast<std::size_t>(offset / m_rowHeight);
    const float top = node()->transform().size.y / 2;
    for (std::size_t slot = 0; slot < m_pool.size(); ++slot) {
        engine::Node* row = m_pool[slot];
        const std::size_t index = first + slot;
        if (index >= m_count) {
            // boundRows tells bound rows by their active flag, so slots past the end must be
            // switched off.
            row->setActive(false);
            continue;
        }
        row->transform().localPosition = {0, top - (static_cast<float>(index) + 0.5F) * m_rowHeight};
        row->setActive(true);
        m_poolIndex[slot] = index;
        m_bind(row, index);
    }
}

std::vector<PanelRows::Bound> PanelRows::boundRows() const
{
    std::vector<Bound> bound;
    for (std::size_t slot = 0; slot < m_pool.size(); ++slot) {
        if (m_pool[slot]->activeSelf()) {
            bound.push_back({m_pool[slot], m_poolIndex[slot]});
        }
    }
    return bound;
}
