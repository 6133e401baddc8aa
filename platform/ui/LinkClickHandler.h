// Reports taps on the links of the rich text on the same node.
#pragma once

#include "platform/scene/Component.h"
#include "platform/signal/Signal.h"
#include "platform/ui/IPointerClickHandler.h"

#include <string>

namespace engine {

class LinkClickHandler : public Component, public IPointerClickHandler {
public:
    // The id of the tapped link; taps beside links report nothing.
    Signal<const std::string&> onLinkClicked;

    void onPointerClick(Vec2 position) override;
};

} // namespace engine
