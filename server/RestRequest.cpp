// Building, sending and judging back-end requests.
#include "server/RestRequest.h"

#include "core/Format.h"
#include "core/Global.h"
#include "platform/engine/Services.h"
#include "platform/http/HttpClient.h"
#include "platform/log/Log.h"
#include "platform/net/UrlCoding.h"

#include <utility>

engine::HttpRequest RestRequest::build(std::string_view method, std::string_view path, Authorization authorization,
    const PathValues& values)
{
    const Global* state = Global::global;
    engine::HttpRequest request;
    request.method = std::string(method);
    const std::string apiHost = state != nullptr ? Format::ToString(state->websiteConfig["apiHost"]) : std::string();
    std::string filled(path);
    for (const auto& [placeholder, value] : values) {
        const std::size_t at = filled.find(placeholder);
        if (at != std::string::npos) {
            filled.replace(at, placeholder.size(), engine::url::percentEncode(value));
        }
    }
    request.url = apiHost + filled;
    request.route = std::string(path.substr(0, path.find('?')));
    request.header("Content-Type", "application/json");
    if (authorization == Authorization::Internal) {
        request.header("Authorization", "Bearer " + (state != nullptr ? state->internalToken : std::string()));
    }
    return request;
}

void RestRequest::send(engine::HttpRequest request, std::string_view callName, Completion completion)
{
    engine::HttpClient* client = engine::Services::current().http();
    if (client == nullptr) {
        engine::log::error("rest: no HTTP client for " + std::string(callName));
        completion(nullptr);
        return;
    }
    client->send(std::move(request)).then([completion](const engine::QelmWebResponse& response) {
        completion(&response);
    });
}

engine::Error RestRequest::failure(std::string code, std::string_view callName)
{
    return engine::Error("http", std::move(code)).withContext(std::string(callName));
}

void RestRequest::settleStandard(
    const engine::Promise<engine::Json>& promise, const engine::QelmWebResponse* response, std::string_view callName)
{
    if (response == nullptr) {
        promise.reject(failure("503", callName));
        return;
    }
    if (response->IsSuccess && response->StatusCode == 200) {
        promise.resolve(engine::Json::parse(response->DataAsText));
        return;
    }
    promise.reject(failure(std::to_string(response->StatusCode), callName));
}
