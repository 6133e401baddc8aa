// A scrolling list of a panel's rows that binds only the rows in view: a few row nodes are made
// once and bound again to the rows that scroll into view, so a list of ten thousand rows costs
// what the rows on screen cost.
#pragma once

#include "platform/scene/Component.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace engine {
class Node;
class ScrollRect;
} // namespace engine

class PanelRows : public engine::Component {
public:
    // Makes one row node under the given parent, of the given size.
    using MakeRow = std::function<engine::Node*(engine::Node* parent, float width, float height)>;
    // Binds a row node to the row at an index.
    using BindRow = std::function<void(engine::Node* row, std::size_t index)>;

    // Sets up the viewport on this node (its size as laid out) with rows of the given height.
    void setUp(float rowHeight, MakeRow make, BindRow bind);
    // The rows to show: the list starts again at its top.
    void setCount(std::size_t count);
    std::size_t count() const { return m_count; }
    // Binds the shown rows again, after their data changed.
    void rebind();
    // The row nodes in view, in list order, with the index each is bound to.
    struct Bound {
        engine::Node* row;
        std::size_t index;
    };
    std::vector<Bound> boundRows() const;
    engine::ScrollRect* scroll() const { return m_scroll; }
    float rowHeight() const { return m_rowHeight; }

private:
    void bindVisible();

    engine::ScrollRect* m_scroll = nullptr;
    engine::Node* m_content = nullptr;
    std::vector<engine::Node*> m_pool;
    std::vector<std::size_t> m_poolIndex;
    MakeRow m_make;
    BindRow m_bind;
    float m_rowHeight = 40;
    std::size_t m_count = 0;
};
