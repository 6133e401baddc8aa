// The run command's sign-in of one scenario account: it types the account into the lobby's login
// form and presses its button, as a person would.
#pragma once

#include "platform/scene/Component.h"

#include <string>

// Waits until the login form shows and the connector page that hashes the pair has loaded, then
// logs in once; a one-time password, when the back-end asks for one, is typed into its box by the
// person at the window.
class DemoSignIn : public engine::Component {
public:
    std::string userId;
    std::string password;

protected:
    void awake() override;
    void update(double deltaTime) override;

private:
    bool m_started = false;
};
