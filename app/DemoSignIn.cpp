// The run command's sign-in through the login form.
#include "app/DemoSignIn.h"

#include "lobby/LobbyController.h"
#include "lobby/LoginButton.h"
#include "platform/log/Log.h"
#include "platform/ui/InputField.h"
#include "server/SocketController.h"

// Checks every frame until the bridge's page has loaded and the login form is visible, then fills
// in both fields and presses the button once. Updates are asked for here and given up at the
// sign-in. The account is set after the component is added, so it is read only in the update.
void DemoSignIn::awake()
{
    setWantsUpdate(true);
}

void DemoSignIn::update(double /*deltaTime*/)
{
    SocketController* bridge = SocketController::socketManager;
    if (m_started || bridge == nullptr || !bridge->webViewLoaded) {
        return;
    }
    LobbyController* lobby = LobbyController::find(bridge->lobbyCanvas != nullptr ? bridge->lobbyCanvas : bridge->node());
    LoginButton* form = lobby != nullptr ? lobby->node()->getComponent<LoginButton>() : nullptr;
    // Nothing is marked as done here, so the next frame tries again.
    if (form == nullptr || form->inputId == nullptr || form->inputPassword == nullptr || lobby->loginView == nullptr
        || !lobby->loginView->activeInHierarchy()) {
        return;
    }
    // Set before the click, so nothing the click sets off can start a second sign-in.
    m_started = true;
    setWantsUpdate(false);
    engine::log::info("run: signing in as " + userId + " through the login form");
    form->inputId->setText(userId);
    form->inputPassword->setText(password);
    form->OnClickLogIn();
}
