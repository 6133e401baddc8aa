// The pooled rows of a lobby list.
#include "lobby/ListRows.h"

#include "platform/scene/Node.h"
#include "platform/ui/ScrollRect.h"

#include <algorithm>

namespace {

// Gives null both for a missing node and for one without a ScrollRect, so stack still places its
// rows then and only skips the content size.
engine::ScrollRect* scrollOf(engine::Node* scrollArea)
{
    return scrollArea != nullptr ? scrollArea->getComponent<engine::ScrollRect>() : nullptr;
}

} // namespace

void ListRows::stack(engine::Node* contents, engine::Node* scrollArea, const std::vector<engine::Node*>& rows)
{
    if (contents == nullptr) {
        return;
    }
    // Positions are relative to the content's centre, so the top edge is half its height. With a
    // height of 400 and shown rows of 50 and 30, the rows' centres land at 175 and 135, and the
    // scroll height becomes 80.
    const float top = contents->transform().size.y / 2;
    float y = top;
    for (engine::Node* row : rows) {
        if (!row->activeSelf()) {
            continue;
        }
        const float height = row->transform().size.y;
        row->transform().localPosition = {0, y - height / 2};
        y -= height;
    }
    if (engine::ScrollRect* scroll = scrollOf(scrollArea)) {
        scroll->setContentSize({contents->transform().size.x, top - y});
    }
}

int32_t ListRows::shownCount(const std::vector<engine::Node*>& rows)
{
    return static_cast<int32_t>(std::count_if(rows.begin(), rows.end(), [](engine::Node* row) { return row->activeSelf(); }));
}

void ListRows::scrollToTop(engine::Node* scrollArea)
{
    if (engine::ScrollRect* scroll = scrollOf(scrollArea)) {
        scroll->setContentOffset({0, 0});
    }
}
