// The configuration calls of the web back-end.
#include "server/RestConfiguration.h"

#include "core/Format.h"
#include "core/Global.h"
#include "platform/engine/Engine.h"
#include "platform/http/HttpClient.h"
#include "platform/log/Log.h"
#include "platform/net/UrlCoding.h"
#include "server/RestRequest.h"

#include <utility>

RestConfiguration* RestConfiguration::restConfiguration = nullptr;

namespace {

// The standard rule: status 200 of a successful request resolves with the parsed answer, anything
// else rejects with the status; no record at all rejects with "503".
void settleStandard(const engine::Promise<engine::Json>& promise, const engine::QelmWebResponse* response)
{
    if (response == nullptr) {
        promise.reject(engine::Error("http", "503"));
        return;
    }
    if (response->IsSuccess && response->StatusCode == 200) {
        promise.resolve(engine::Json::parse(response->DataAsText));
        return;
    }
    promise.reject(engine::Error("http", std::to_string(response->StatusCode)));
}

} // namespace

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
        settleStandard(promise, response);
    });
    return promise;
}

void RestConfiguration::_getAgentAttributes(const std::string& agentNumber, callGetAgentAttributes callback)
{
    engine::HttpClient* client = engine().services().http();
    if (client == nullptr) {
        engine::log::error("rest: no HTTP client for the agent-attribute request");
        callback(nullptr);
        return;
    }
    const Global* state = Global::global;
    engine::HttpRequest request;
    request.method = "GET";
    const std::string apiHost = state != nullptr ? Format::ToString(state->websiteConfig["apiHost"]) : std::string();
    request.url = apiHost + "/frontend/attributes/" + engine::url::percentEncode(agentNumber);
    request.header("Content-Type", "application/json");
    request.header("Authorization", "Bearer " + (state != nullptr ? state->internalToken : std::string()));
    // The second try after the switch to the fallback addresses keeps the time-out of the first,
    // so a silent back-end never leaves the start-up spinner up for ever.
    const bool hasFallback = state != nullptr && (state->skinInfo.has("fallbackInfo") || state->isTriedToFallbackUrl);
    if (hasFallback) {
        request.timeoutSeconds = kFallbackTimeoutSeconds;
    }
    client->send(std::move(request)).then([callback](const engine::QelmWebResponse& response) {
        callback(&response);
    });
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
        RestRequest::settleStandard(promise, response);
    });
    return promise;
}

void RestConfiguration::_getPlayRestriction(callGetPlayRestriction callback)
{
    RestRequest::send(RestRequest::build("GET", "/frontend/play-restriction", RestRequest::Authorization::Internal),
        "play restrictions", std::move(callback));
}
