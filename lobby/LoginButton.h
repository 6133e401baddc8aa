// The login form's logic: the remembered login, the show-password switch, the login sequence,
// the form's layout and its identifier placeholder.
#pragma once

#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class InputField;
class Node;
class Text;
class Toggle;
} // namespace engine

class LobbyController;

// Sits on the lobby root; its references are set when the lobby canvas is built. The password is
// never logged; it is kept only in the input while the form shows, and in the secure store while
// remember-me is on.
class LoginButton : public engine::Component {
public:
    engine::InputField* inputId = nullptr;
    engine::InputField* inputPassword = nullptr;
    // The remember-me toggle.
    engine::Toggle* isRememberPassword = nullptr;
    engine::Button* loginButton = nullptr;
    // The placeholder label of inputId.
    engine::Text* loginIdPlaceHolder = nullptr;
    // True while the password shows in plain text.
    bool showPassword = false;
    engine::Node* hidePasswordImage = nullptr;
    engine::Node* showPasswordImage = nullptr;
    // Background pictures; one is drawn at random when the form starts.
    std::vector<std::string> sprites;
    engine::Image* backGroundImage = nullptr;
    // The block that holds the two inputs, scaled on tall screens.
    engine::Node* middleLoginInput = nullptr;

    static constexpr float kTallInputScale = 0.85F;

    // The login button: hashes the typed pair on the connector page, stores the remember-me
    // choice and runs the account login.
    void OnClickLogIn();
    void OnClickShowPassword();
    // Every change of the remember-me toggle writes the choice at once.
    void isRememberPasswordChanged(bool isOn);
    // The account-login step for a hashed credential and the identifier.
    void login(const std::string& auth, const std::string& id);
    // Hides the login button, both inputs and the remember-me toggle.
    void hideLoginButtonElements();
    // The identifier placeholder by the site's login kind.
    void setLangLoginPopup();
    // Switching to the login view: the inputs are emptied unless remember-me is on.
    void clearInputsUnlessRemembered();

protected:
    void start() override;

private:
    // The account login of Basic auth; the routine ends with the form.
    engine::Routine accountLogin(std::string auth, std::string id);
    // The error box of a failed account login: the code as a login error while the back-end is
    // up, else the down-time notice.
    engine::Routine showLoginFailure(std::string errorCode);
    void applyLayout();
    void loadRememberedLogin();
    void pickBackground();
    LobbyController* lobbyRoot() const;
};
