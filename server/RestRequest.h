// What every back-end request has in common: its address, headers, body, sending and the
// standard judgement of its answer.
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
    // The "Authorization" header of a call: none, "Bearer " and the internal token of the global
    // state, "Bearer " and a given token, or "Basic " and a given login credential.
    enum class Authorization { None, Internal, Bearer, Basic };

    using Completion = std::function<void(const engine::QelmWebResponse*)>;
    // Placeholders of a path ("{TOKEN}") and the values that take their places.
    using PathValues = std::vector<std::pair<std::string_view, std::string>>;

    // The configured "apiHost" as text; empty without a global state.
    static std::string apiHost();
    // A request to apiHost followed by the path. Each value is percent-encoded into its
    // placeholder, so it can only ever fill that one place; logs show the path with its
    // placeholders and without its query.
    static engine::HttpRequest build(std::string_view method, std::string_view path, Authorization authorization,
        const PathValues& values = {}, std::string_view credential = {});
    // A request to a whole address; logs show the route given (empty: only the address's origin).
    // Every request carries "Content-Type" "application/json".
    static engine::HttpRequest buildAt(std::string_view method, std::string url, std::string_view route,
        Authorization authorization, std::string_view credential = {});
    // The document as compact UTF-8 JSON text.
    static void setJsonBody(engine::HttpRequest& request, const engine::Json& document);

    // The path with every occurrence of the placeholder replaced by the value, percent-encoded, so
    // an outside value can only ever fill its own segment.
    static std::string fill(std::string_view path, std::string_view placeholder, std::string_view value);
    // A query value percent-encoded.
    static std::string queryValue(std::string_view value);
    // A comma-separated list with each item percent-encoded and the commas kept.
    static std::string queryList(std::string_view commaSeparated);

    // Sends it on the shared HTTP client; the completion gets the record, or null when there is
    // no client to send it. A failure raised by the completion is logged under the call's name.
    static void send(engine::HttpRequest request, std::string_view callName, Completion completion);

    // The standard rule of every back-end call: a successful request with status 200 resolves
    // with the parsed answer; anything else rejects with the status code as text ("0" when no
    // HTTP answer came); no record rejects with "503". A rejection carries the call's name as its
    // context, so its description reads "balance: 503" while its message stays the code.
    static void settleStandard(const engine::Promise<engine::Json>& promise, const engine::QelmWebResponse* response,
        std::string_view callName = {});
    // True when the record is a successful request with status 200.
    static bool isOk(const engine::QelmWebResponse* response);
    // The status text a failure rejects with: "503" without a record, else the status code.
    static std::string statusText(const engine::QelmWebResponse* response);
    // The rejection of a call: the message is the status text alone, the call's name its context.
    static engine::Error failure(std::string statusText, std::string_view callName);
    // The promise of a call judged by the standard rule: `send` is given the completion to pass to
    // the call's inner operation.
    template <class Send>
    static engine::Promise<engine::Json> standardCall(std::string_view callName, Send send)
    {
        engine::Promise<engine::Json> promise;
        send([promise, name = std::string(callName)](
                 const engine::QelmWebResponse* response) { settleStandard(promise, response, name); });
        return promise;
    }

    // Rejects with failure(statusText(response), callName) and logs the call and its status.
    static void reject(const engine::Promise<engine::Json>& promise, const engine::QelmWebResponse* response,
        std::string_view callName = {});
};
