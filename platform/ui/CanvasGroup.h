// A group setting over a node and its descendants: alpha, interactable and whether it takes taps.
#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/Alpha.h"

namespace engine {

// Groups combine from a node up through its ancestors, stopping after a group that ignores its
// parent groups. Disabled groups and groups on other branches have no effect.
class CanvasGroup : public Component, public IAlpha {
public:
    float alpha() const override { return m_alpha; }
    // Clamped to 0..1; NaN is refused.
    void setAlpha(float alpha) override;
    bool interactable() const { return m_interactable; }
    void setInteractable(bool interactable) { m_interactable = interactable; }
    bool blocksRaycasts() const { return m_blocksRaycasts; }
    void setBlocksRaycasts(bool blocks) { m_blocksRaycasts = blocks; }
    bool ignoreParentGroups() const { return m_ignoreParentGroups; }
    void setIgnoreParentGroups(bool ignore) { m_ignoreParentGroups = ignore; }

    // False when a group on the node or an ancestor is not interactable: widgets there refuse input.
    static bool allowsInteraction(const Node* node);
    // False when a group on the node or an ancestor lets taps through (blocksRaycasts off).
    static bool receivesRaycasts(const Node* node);
    // Either of the two: the node takes no taps at all.
    static bool isInputBlocked(const Node* node);
    // The product of the group alphas over the node.
    static float effectiveAlpha(const Node* node);

private:
    float m_alpha = 1;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
    bool m_ignoreParentGroups = false;
};

} // namespace engine
