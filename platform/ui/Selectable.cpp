// The shared interactable check of input widgets.
#include "platform/ui/Selectable.h"

#include "platform/ui/CanvasGroup.h"

namespace engine {

bool Selectable::isInteractable() const
{
    return m_interactable && isActiveAndEnabled() && CanvasGroup::allowsInteraction(node());
}

} // namespace engine
