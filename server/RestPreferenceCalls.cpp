// The profile and preference calls of the web back-end that a table session uses.
#include "core/Global.h"
#include "platform/http/HttpRequest.h"
#include "server/RestConfiguration.h"
#include "server/RestRequest.h"
#include "server/restAccount.h"

engine::Promise<engine::Json> RestConfiguration::getPreferenceAll()
{
    engine::Promise<engine::Json> promise;
    RestRequest::send(RestRequest::build("GET", "/frontend/preference", RestRequest::Authorization::Internal),
        "preference read", [promise](const engine::QelmWebResponse* response) {
            engine::Promise<engine::Json> judged;
            RestRequest::settleStandard(judged, response, "preference read");
            judged.then([promise](const engine::Json& document) {
                if (Global::global != nullptr) {
                    Global::global->preference = document;
                }
                promise.resolve(document);
            });
            judged.catchError([promise](const engine::Error& error) { promise.reject(error); });
        });
    return promise;
}

engine::Promise<engine::Json> RestConfiguration::setPreference(const engine::Json& preference)
{
    engine::Promise<engine::Json> promise;
    engine::HttpRequest request
        = RestRequest::build("PUT", "/frontend/preference", RestRequest::Authorization::Internal);
    request.body = preference.dump();
    RestRequest::send(std::move(request), "preference write",
        [promise](const engine::QelmWebResponse* response) { RestRequest::settleStandard(promise, response, "preference write"); });
    return promise;
}

engine::Promise<engine::Json> restAccount::getProfile()
{
    engine::Promise<engine::Json> promise;
    RestRequest::send(RestRequest::build("GET", "/frontend/profile", RestRequest::Authorization::Internal),
        "profile read",
        [promise](const engine::QelmWebResponse* response) { RestRequest::settleStandard(promise, response, "profile read"); });
    return promise;
}
