// What every back-end request has in common: its address, headers and the standard judgement.
#pragma once

#include "platform/http/HttpRequest.h"
#include "platform/http/QelmWebResponse.h"
#include "platform/json/Json.h"
#include "platform/promise/Promise.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class RestRequest {
public:
    enum class Authorization { None, Internal };

    using Completion = std::function<void(const engine::QelmWebResponse*)>;
    // Placeholders of a path ("{TOKEN}") and the values that take their places.
    using PathValues = std::vector<std::pair<std::string_view, std::string>>;

    // A request to the configured "apiHost" followed by the path, with "Content-Type"
    // "application/json" and, for internal calls, "Bearer " and the internal token. Each value is
    // percent-encoded into its placeholder, so it can only ever fill that one place; logs show
    // the path with its placeholders and without its query.
    static engine::HttpRequest build(std::string_view method, std::string_view path, Authorization authorization,
        const PathValues& values = {});
    // Sends it on the shared HTTP client; the completion gets the record, or null when there is
    // no client to send it (logged under the call's name).
    static void send(engine::HttpRequest request, std::string_view callName, Completion completion);
    // The standard rule of every back-end call: status 200 of a successful request resolves with
    // the parsed answer; anything else rejects with the status code as text ("0" when no HTTP
    // answer came); no record rejects with "503". A rejection carries the call's name as its
    // context, so its description reads "balance: 503" while its message stays the code.
    static void settleStandard(
        const engine::Promise<engine::Json>& promise, const engine::QelmWebResponse* response, std::string_view callName);
    // The rejection of a call that could not be judged by the standard rule.
    static engine::Error failure(std::string code, std::string_view callName);
};
