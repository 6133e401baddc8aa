// The base of widgets that take input: the interactable switch and the checks around it.
#pragma once

#include "platform/scene/Component.h"

namespace engine {

class Selectable : public Component {
public:
    bool interactable() const { return m_interactable; }
    void setInteractable(bool interactable) { m_interactable = interactable; }

    // Interactable, enabled, on an active node and not in a canvas group that refuses interaction.
    bool isInteractable() const;

private:
    bool m_interactable = true;
};

} // namespace engine
