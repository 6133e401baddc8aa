// Building, sending and judging back-end requests.
#include "server/RestRequest.h"

#include "core/Format.h"
#include "core/Global.h"
#include "platform/engine/Services.h"
#include "platform/http/HttpClient.h"
#include "platform/log/Log.h"
#include "platform/net/UrlCoding.h"

#include <exception>
#include <utility>

std::string RestRequest::apiHost()
{
    const Global* state = Global::global;
    return state != nullptr ? Format::ToString(state->websiteConfig["apiHost"]) : std::string();
}

engine::HttpRequest RestRequest::build(std::string_view method, std::string_view path, Authorization authorization,
    const PathValues& values, std::string_view credential)
{
    std::string filled(path);
    for (const auto& [placeholder, value] : values) {
        filled = fill(filled, placeholder, value);
    }
    return buildAt(method, apiHost() + filled, path.substr(0, path.find('?')), authorization, credential);
}

engine::HttpRequest RestRequest::buildAt(std::string_view method, std::string url, std::string_view route,
    Authorization authorization, std::string_view credential)
{
    engine::HttpRequest request;
    request.method = std::string(method);
    request.url = std::move(url);
    request.route = std::string(route);
    request.header("Content-Type", "application/json");
    switch (authorization) {
    case Authorization::None:
        break;
    case Authorization::Internal: {
        const Global* state = Global::global;
        request.header("Authorization", "Bearer " + (state != nullptr ? state->internalToken : std::string()));
        break;
    }
    case Authorization::Bearer:
        request.header("Authorization", "Bearer " + std::string(credential));
        break;
    case Authorization::Basic:
        request.header("Authorization", "Basic " + std::string(credential));
        break;
    }
    return request;
}

void RestRequest::setJsonBody(engine::HttpRequest& request, const engine::Json& document)
{
    request.body = document.dump();
}

std::string RestRequest::fill(std::string_view path, std::string_view placeholder, std::string_view value)
{
    std::string filled(path);
    const std::string encoded = engine::url::percentEncode(value);
    for (std::size_t at = filled.find(placeholder); at != std::string::npos;
         at = filled.find(placeholder, at + encoded.size())) {
        filled.replace(at, placeholder.size(), encoded);
    }
    return filled;
}

std::string RestRequest::queryValue(std::string_view value)
{
    return engine::url::percentEncode(value);
}

std::string RestRequest::queryList(std::string_view commaSeparated)
{
    std::string list;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = commaSeparated.find(',', start);
        list += engine::url::percentEncode(commaSeparated.substr(start, comma - start));
        if (comma == std::string_view::npos) {
            return list;
        }
        list += ',';
        start = comma + 1;
    }
}

void RestRequest::send(engine::HttpRequest request, std::string_view callName, Completion completion)
{
    engine::HttpClient* client = engine::Services::current().http();
    const std::string name(callName);
    auto run = [completion = std::move(completion), name](const engine::QelmWebResponse* response) {
        try {
            completion(response);
        } catch (const std::exception& exception) {
            engine::log::error("rest: the answer handler of " + name + " failed: " + exception.what());
        }
    };
    if (client == nullptr) {
        engine::log::error("rest: no HTTP client for " + name);
        run(nullptr);
        return;
    }
    client->send(std::move(request)).then([run](const engine::QelmWebResponse& response) { run(&response); });
}

bool RestRequest::isOk(const engine::QelmWebResponse* response)
{
    return response != nullptr && response->IsSuccess && response->StatusCode == 200;
}

std::string RestRequest::statusText(const engine::QelmWebResponse* response)
{
    return response == nullptr ? std::string("503") : std::to_string(response->StatusCode);
}

engine::Error RestRequest::failure(std::string statusText, std::string_view callName)
{
    return engine::Error("http", std::move(statusText)).withContext(std::string(callName));
}

void RestRequest::reject(
    const engine::Promise<engine::Json>& promise, const engine::QelmWebResponse* response, std::string_view callName)
{
    const std::string status = statusText(response);
    // Only the call's name and the status: addresses may carry tokens and identifiers.
    engine::log::info("rest: " + (callName.empty() ? std::string("a request") : std::string(callName)) + " failed with "
        + status);
    promise.reject(failure(status, callName));
}

void RestRequest::settleStandard(
    const engine::Promise<engine::Json>& promise, const engine::QelmWebResponse* response, std::string_view callName)
{
    if (isOk(response)) {
        promise.resolve(engine::Json::parse(response->DataAsText));
        return;
    }
    reject(promise, response, callName);
}
