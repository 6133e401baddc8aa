// The game front-end login of the session.
#pragma once

#include "platform/scene/Component.h"

class Login : public engine::Component {
public:
    static Login* login_;

    // Re-reads the player's preference document for the table scene.
    virtual void requestLogin();

protected:
    void awake() override;
    void onDestroy() override;
};
