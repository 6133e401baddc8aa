// The base of the popup components.
#include "popups/PopupComponent.h"

#include "platform/ui/Text.h"
#include "popups/CommonUi.h"

void PopupComponent::setLabel(engine::Text* label, const std::string& text)
{
    if (label != nullptr) {
        label->setText(text);
    }
}

std::string PopupComponent::labelText(const engine::Text* label)
{
    return label != nullptr ? label->text() : std::string();
}

int32_t PopupComponent::tableChannel() const
{
    return CommonUi::tableChannelOf(node());
}
