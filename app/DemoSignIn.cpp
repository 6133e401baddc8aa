// The run command's sign-in.
#include "app/DemoSignIn.h"

#include "core/Format.h"
#include "core/Global.h"
#include "platform/log/Log.h"
#include "platform/net/LoginCredential.h"
#include "popups/CommonUiLoading.h"
#include "popups/CommonUiOTPPopup.h"
#include "popups/CommonUiPopup.h"
#include "server/restAccount.h"
#include "session/Login.h"

void DemoSignIn::awake()
{
    setWantsUpdate(true);
}

void DemoSignIn::update(double /*deltaTime*/)
{
    const Global* state = Global::global;
    if (m_started || state == nullptr || !state->websiteConfig.has("apiHost") || restAccount::raccount == nullptr) {
        return;
    }
    m_started = true;
    setWantsUpdate(false);
    signIn();
}

void DemoSignIn::signIn()
{
    engine::log::info("run: signing in as " + userId + " on the local network");
    // The same credential text the connector page computes from the typed pair.
    const std::string auth = engine::LoginCredential::fromPassword(userId, password).encoded();
    const std::string id = userId;
    const engine::Promise<engine::Json> answer = restAccount::raccount->LoginForAgentServer(auth, id);
    answer.then([auth, id](const engine::Json& login) {
        if (login.has("id") && login.has("iv")) {
            if (CommonUiLoading::loading != nullptr) {
                CommonUiLoading::loading->spinOff();
            }
            if (CommonUiOTPPopup* box = CommonUiOTPPopup::popup) {
                engine::log::info("run: the back-end asks this device for a one-time password");
                box->bindDataForPost(Format::ToString(login["id"]), Format::ToString(login["iv"]), auth, id);
                box->showOTPPopup();
            }
            return;
        }
        const std::string sessionToken = Format::ToString(login["sessionToken"]);
        if (Global::global != nullptr) {
            Global::global->sessionToken = sessionToken;
        }
        if (Login::login != nullptr) {
            Login::login->runAuthorizeAndLoginToFrontend(sessionToken, id);
        }
    });
    answer.catchError([](const engine::Error& error) {
        engine::log::warn("run: the sign-in failed (" + error.describe() + ")");
        if (CommonUiLoading::loading != nullptr) {
            CommonUiLoading::loading->spinOff();
        }
        if (CommonUiPopup::popup != nullptr) {
            CommonUiPopup::popup->onErrorPopupRequest(error.message, [] {}, true);
        }
    });
}
