// The scenes of the client executable.
#include "app/ClientScenes.h"

#include "core/Global.h"
#include "platform/engine/Engine.h"
#include "popups/CommonUiLoading.h"
#include "popups/CommonUiPopup.h"
#include "server/RestConfiguration.h"
#include "server/SocketController.h"

void registerClientScenes(engine::Engine& engine)
{
    // FIXME: the update check of this scene is not built yet; it goes straight on to the lobby.
    engine.scenes().registerScene("LiveUpdateScene", [](engine::Engine& owner) {
        owner.scenes().createRoot("LiveUpdate");
        owner.scenes().loadScene("IntroScene");
    });
    // The lobby scene carries the global state object, which runs the start-up against the
    // packaged files in its first frame and then survives every later scene load.
    engine.scenes().registerScene("IntroScene", [](engine::Engine& owner) {
        owner.scenes().createRoot("Global")->addComponent<Global>();
        engine::Node* lobby = owner.scenes().createRoot("Lobby");
        lobby->addComponent<RestConfiguration>();
        lobby->addComponent<SocketController>();
        engine::Node* commonUi = lobby->createChild("CommonUi");
        commonUi->addComponent<CommonUiLoading>();
        commonUi->addComponent<CommonUiPopup>();
    });
}
