// The account calls of the web back-end.
#include "server/restAccount.h"

#include "popups/CommonUiLoading.h"
#include "server/RestRequest.h"

#include <utility>

restAccount* restAccount::raccount = nullptr;

void restAccount::awake()
{
    raccount = this;
}

void restAccount::onDestroy()
{
    if (raccount == this) {
        raccount = nullptr;
    }
}

engine::Promise<engine::Json> restAccount::LogOut()
{
    engine::Promise<engine::Json> promise;
    _LogOut([promise](const engine::QelmWebResponse* response) {
        if (CommonUiLoading::loading != nullptr) {
            CommonUiLoading::loading->spinOff();
        }
        RestRequest::settleStandard(promise, response, "logout");
    });
    return promise;
}

void restAccount::_LogOut(CallBackLogOut callback)
{
    RestRequest::send(RestRequest::build("POST", "/frontend/logout", RestRequest::Authorization::Internal), "logout",
        std::move(callback));
}

engine::Promise<engine::Json> restAccount::postTermsAndConditions(const std::string& token)
{
    engine::Promise<engine::Json> promise;
    _postwTermsAndConditions(token, [promise](const engine::QelmWebResponse* response) {
        RestRequest::settleStandard(promise, response, "terms confirmation");
    });
    return promise;
}

void restAccount::_postwTermsAndConditions(const std::string& token, CallBackPostwTermsAndConditions callback)
{
    // The token comes from the game server: it fills its one path segment and never reaches a log.
    RestRequest::send(RestRequest::build("POST", "/frontend/terms-and-conditions/{TOKEN}/confirm",
                          RestRequest::Authorization::Internal, {{"{TOKEN}", token}}),
        "terms confirmation", std::move(callback));
}
