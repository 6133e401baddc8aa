// A tappable button: clicks only while interactable and active.
#pragma once

#include "platform/signal/Signal.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    Signal<> onClick;

    void onPointerClick(Vec2 position) override;
    bool acceptsPointerClick() const override { return isInteractable(); }
};

} // namespace engine
