// The run command's sign-in.
#include "app/DemoSignIn.h"

#include "core/Format.h"
#include "core/Global.h"
#include "platform/log/Log.h"
#include "platform/net/LoginCredential.h"
#include "platform/routines/PromiseAwait.h"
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
    startRoutine(signIn());
}

engine::Routine DemoSignIn::signIn()
{
    engine::log::info("run: signing in as " + userId + " on the local network");
    // The same credential text the connector page computes from the typed pair.
    const std::string auth = engine::LoginCredential::fromPassword(userId, password).encoded();
    const std::string id = userId;
    const engine::Settled<engine::Json> answer = co_await restAccount::raccount->LoginForAgentServer(auth, id);
    if (!answer) {
        engine::log::warn("run: the sign-in failed (" + answer.error().describe() + ")");
        if (CommonUiLoading::loading != nullptr) {
            CommonUiLoading::loading->spinOff();
        }
        if (CommonUiPopup::popup != nullptr) {
            CommonUiPopup::popup->onErrorPopupRequest(answer.error().message, [] {}, true);
        }
        co_return;
    }
    const engine::Json& login = *answer;
    if (login.has("id") && login.has("iv")) {
        if (CommonUiLoading::loading != nullptr) {
            CommonUiLoading::loading->spinOff();
        }
        if (CommonUiOTPPopup* box = CommonUiOTPPopup::popup) {
            engine::log::info("run: the back-end asks this device for a one-time password");
            box->bindDataForPost(Format::ToString(login["id"]), Format::ToString(login["iv"]), auth, id);
            box->showOTPPopup();
        }
        co_return;
    }
    const std::string sessionToken = Format::ToString(login["sessionToken"]);
    if (Global::global != nullptr) {
        Global::global->sessionToken = sessionToken;
    }
    if (Login::login != nullptr) {
        Login::login->runAuthorizeAndLoginToFrontend(sessionToken, id);
    }
}
