// The game front-end login of the session.
#include "session/Login.h"

Login* Login::login_ = nullptr;

void Login::awake()
{
    login_ = this;
}

void Login::onDestroy()
{
    if (login_ == this) {
        login_ = nullptr;
    }
}

void Login::requestLogin()
{
    // FIXME: the front-end login and the preference re-read are not built yet.
}
