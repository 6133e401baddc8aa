// The configuration calls of the web back-end.
#include "server/RestConfiguration.h"

#include "core/Format.h"
#include "core/Global.h"
#include "platform/log/Log.h"
#include "platform/net/UrlCoding.h"
#include "server/RestRequest.h"

#include <utility>

RestConfiguration* RestConfiguration::restConfiguration = nullptr;

void RestConfiguration::awake()
{
    restConfiguration = this;
}

void RestConfiguration::onDestroy()
{
    if (restConfiguration == this) {
        restConfiguration = nullptr;
    }
}

engine::Promise<engine::Json> RestConfiguration::getAgentAttributes(const std::string& agentNumber)
{
    engine::Promise<engine::Json> promise;
    _getAgentAttributes(agentNumber, [promise](const engine::QelmWebResponse* response) {
        RestRequest::settleStandard(promise, response, "agent attributes");
    });
    return promise;
}

void RestConfiguration::_getAgentAttributes(const std::string& agentNumber, callGetAgentAttributes callback)
{
    const Global* state = Global::global;
    engine::HttpRequest request = RestRequest::build(
        "GET", "/frontend/attributes/" + engine::url::percentEncode(agentNumber), RestRequest::Authorization::Internal);
    // The second try after the switch to the fallback addresses keeps the time-out of the first,
    // so a silent back-end never leaves the start-up spinner up for ever.
    const bool hasFallback = state != nullptr && (state->skinInfo.has("fallbackInfo") || state->isTriedToFallbackUrl);
    if (hasFallback) {
        request.timeoutSeconds = kFallbackTimeoutSeconds;
    }
    RestRequest::send(std::move(request), "agent attributes", std::move(callback));
}

engine::Promise<engine::Json> RestConfiguration::getStatusConfig()
{
    engine::Promise<engine::Json> promise;
    _getStatusConfig([promise](const engine::QelmWebResponse* response) {
        if (response != nullptr && response->IsSuccess && response->StatusCode == 200) {
            engine::Json answer = engine::Json::parse(response->DataAsText);
            if (Global::global != nullptr) {
                Global::global->isDownTime = answer.has("isDownTime") && Format::ToString(answer["isDownTime"]) == "true";
            }
            promise.resolve(answer);
            return;
        }
        engine::Json answer = engine::Json::object();
        answer.set("isDownTime", "false");
        promise.resolve(answer);
    });
    return promise;
}

void RestConfiguration::_getStatusConfig(callGetStatusConfig callback)
{
    RestRequest::send(RestRequest::build("GET", "/status-config/status-config.json", RestRequest::Authorization::None),
        "status configuration", std::move(callback));
}

engine::Promise<engine::Json> RestConfiguration::getPlayRestriction()
{
    engine::Promise<engine::Json> promise;
    _getPlayRestriction([promise](const engine::QelmWebResponse* response) {
        RestRequest::settleStandard(promise, response, "play restrictions");
    });
    return promise;
}

void RestConfiguration::_getPlayRestriction(callGetPlayRestriction callback)
{
    RestRequest::send(RestRequest::build("GET", "/frontend/play-restriction", RestRequest::Authorization::Internal),
        "play restrictions", std::move(callback));
}
