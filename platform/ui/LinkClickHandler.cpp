// Link taps on rich text.
#include "platform/ui/LinkClickHandler.h"

#include "platform/log/Log.h"
#include "platform/ui/Text.h"

namespace engine {

// Looks up the text component afresh on each tap and leaves it to map the position to a link, so
// nothing is cached between taps.
void LinkClickHandler::onPointerClick(Vec2 position)
{
    const Text* text = node()->getComponent<Text>();
    if (text == nullptr) {
        log::warn("link click handler: no text on \"" + node()->path() + "\"");
        return;
    }
    if (auto link = text->linkAt(position)) {
        onLinkClicked.emit(*link);
    }
}

} // namespace engine
