// Following a redirect answer: the next address, method and headers, and when not to follow.
#pragma once

#include "platform/http/HttpRequest.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The parts of a request that change from one redirect hop to the next.
struct HttpHop {
    std::string url;
    std::string method;
    std::string body;
    HttpHeaders headers;
};

class HttpRedirect {
public:
    static constexpr int kMaxRedirects = 10;

    // 301, 302, 303, 307 and 308.
    static bool isRedirectStatus(int status);

    // The next hop for a redirect answer. The location is resolved against the current address
    // and must pass the client's address rule; on any change of scheme, host or port the
    // credentials ("Authorization", "Proxy-Authorization", "Cookie") are dropped. 303 turns the
    // request into a GET (HEAD stays HEAD), and so do 301 and 302 for a POST; 307 and 308 keep
    // method and body. Nullopt, with the reason, when the location must not be followed.
    static std::optional<HttpHop> next(const HttpHop& current, int status, std::string_view location, std::string* reason);
};

} // namespace engine
