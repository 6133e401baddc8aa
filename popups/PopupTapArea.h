// A tappable area of a popup: a backdrop that closes its popup, or a body that keeps taps from
// reaching the backdrop behind it.
#pragma once

#include "platform/scene/Component.h"
#include "platform/signal/Signal.h"
#include "platform/ui/IPointerClickHandler.h"

// A tap goes to the nearest node that has a click handler, so an area on a sheet's body takes
// the taps on the body and on its unhandled parts; only a tap beside the body reaches the
// backdrop. An area that nobody listens to just absorbs the tap.
class PopupTapArea : public engine::Component, public engine::IPointerClickHandler {
public:
    engine::Signal<> onTap;

    void onPointerClick(engine::Vec2 /*position*/) override { onTap.emit(); }
};
