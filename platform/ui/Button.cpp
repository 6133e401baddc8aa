// Button clicks.
#include "platform/ui/Button.h"

namespace engine {

void Button::onPointerClick(Vec2 /*position*/)
{
    if (isInteractable()) {
        onClick.emit();
    }
}

} // namespace engine
