// The run command's stand-in for the login screen: signs one scenario account in through the
// account login, the one-time-password box when the back-end asks for it, and the front-end login.
#pragma once

#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"

#include <string>

// Waits until the global state has read the website configuration, then logs in once.
class DemoSignIn : public engine::Component {
public:
    std::string userId;
    std::string password;

protected:
    void awake() override;
    void update(double deltaTime) override;

private:
    engine::Routine signIn();
    bool m_started = false;
};
