// Canvas groups and how they combine through ancestors.
#include "platform/ui/CanvasGroup.h"

#include "platform/log/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Visits every enabled group that applies to the node, nearest first; the visitor returns false
// to stop early.
template <class Visitor>
void forEachGroup(const Node* node, Visitor visit)
{
    // The walk starts at the node itself, so its own groups count as well as those of its
    // ancestors.
    for (const Node* current = node; current != nullptr; current = current->parent()) {
        bool stop = false;
        for (const auto& component : current->components()) {
            auto* group = dynamic_cast<const CanvasGroup*>(component.get());
            if (group == nullptr || !group->enabled() || group->isDestroyed()) {
                continue;
            }
            if (!visit(*group)) {
                return;
            }
            // The flag is applied after the component loop, so other groups on the same node are
            // still visited before the parents are cut off.
            stop = stop || group->ignoreParentGroups();
        }
        if (stop) {
            return;
        }
    }
}

} // namespace

void CanvasGroup::setAlpha(float alpha)
{
    // Clamp would let NaN through, and it would then spread through the product in effectiveAlpha.
    if (std::isnan(alpha)) {
        log::warn("canvas group: alpha NaN refused");
        return;
    }
    m_alpha = std::clamp(alpha, 0.0F, 1.0F);
}

bool CanvasGroup::allowsInteraction(const Node* node)
{
    // A node under no group keeps this default.
    bool allowed = true;
    forEachGroup(node, [&](const CanvasGroup& group) {
        allowed = group.interactable();
        // The first group that refuses ends the walk, so a permissive ancestor cannot turn the
        // answer back.
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::receivesRaycasts(const Node* node)
{
    bool receives = true;
    forEachGroup(node, [&](const CanvasGroup& group) {
        receives = group.blocksRaycasts();
        return receives;
    });
    return receives;
}

bool CanvasGroup::isInputBlocked(const Node* node)
{
    return !allowsInteraction(node) || !receivesRaycasts(node);
}

float CanvasGroup::effectiveAlpha(const Node* node)
{
    float alpha = 1;
    forEachGroup(node, [&](const CanvasGroup& group) {
        alpha *= group.alpha();
        // Does not stop early, since each group up to an ignoreParentGroups boundary scales the
        // result: 0.5 inside 0.5 gives 0.25.
        return true;
    });
    return alpha;
}

} // namespace engine
