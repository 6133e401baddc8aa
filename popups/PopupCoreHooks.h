// The hooks by which core reaches the popups.
#pragma once

namespace engine {
class Engine;
}

class PopupCoreHooks {
public:
    // Fills the popup part of the engine's core hooks: the close-application question and the
    // loading spinner of the view in front; and has the browser opener's failures told in the
    // message box in front.
    static void install(engine::Engine& engine);
};
