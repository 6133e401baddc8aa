// One HTTP request as the callers describe it: method, address, ordered headers, body, time-out
// and, for downloads, the file the body is written to.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct HttpHeader {
    std::string name;
    std::string value;

    bool operator==(const HttpHeader&) const = default;
};

using HttpHeaders = std::vector<HttpHeader>;

// The first value of a header, compared without letter case; nullopt when absent.
std::optional<std::string> findHeader(const HttpHeaders& headers, std::string_view name);
// Replaces every header of that name (without letter case) by one with the value, keeping the
// position of the first; appends when there is none.
void setHeader(HttpHeaders& headers, std::string_view name, std::string value);
void removeHeader(HttpHeaders& headers, std::string_view name);

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    // The path as a log line may show it: the caller's path with its values as placeholders
    // ("/frontend/terms-and-conditions/{TOKEN}/confirm"), never a query. Empty, logs name only
    // the method and the address's scheme, host and port.
    std::string route;
    // Sent in this order.
    HttpHeaders headers;
    std::string body;
    // Seconds of engine time for the whole request, redirects included; 0 leaves the client's
    // default.
    double timeoutSeconds = 0;
    // When set, the body of a successful answer is streamed into this file (through a temporary
    // file beside it, renamed at the end, so a broken download never replaces an earlier file)
    // and the answer's text stays empty.
    std::filesystem::path downloadFile;
    // Called from the frame loop whenever more of the body arrived: bytes so far and the announced
    // size ("Content-Length"), -1 when none was announced.
    std::function<void(int64_t received, int64_t total)> onProgress;

    HttpRequest& header(std::string_view name, std::string value)
    {
        setHeader(headers, name, std::move(value));
        return *this;
    }
};

// Method, scheme, host and port, and the route when there is one ("POST https://host:443/a/{ID}"):
// never the path values, the query, the user information or the headers, which may hold secrets.
std::string describeForLog(const HttpRequest& request);

} // namespace engine
