// The local network's web back-end: turns one HTTP request into the scenario's answer. Knows
// nothing of sockets, so it is tested on its own.
#pragma once

#include "localnet/Scenario.h"

#include "platform/http/HttpRequest.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace localnet {

struct RecordedRequest {
    std::string method;
    // As sent: path and query.
    std::string target;
    std::string path;
    std::map<std::string, std::string> query;
    engine::HttpHeaders headers;
    std::string body;
};

class BackEnd {
public:
    explicit BackEnd(const Scenario& scenario);

    // "{baseUrl}" and "{gameServerUrl}" in bodies and header values become these.
    void setAddresses(std::string baseUrl, std::string gameServerUrl);

    // The answer to one request; unknown paths get 404, refused credentials 401.
    RouteAnswer answer(const RecordedRequest& request);

    // "*" matches one segment; everything else must be equal.
    static bool pathMatches(std::string_view pattern, std::string_view path);

private:
    RouteAnswer builtIn(const Route& route, const RouteAnswer& base, const RecordedRequest& request) const;
    const Account* bearerAccount(const RecordedRequest& request, std::string_view kind) const;
    std::string expand(std::string text) const;

    const Scenario& m_scenario;
    std::vector<std::size_t> m_used;
    std::string m_baseUrl;
    std::string m_gameServerUrl;
};

} // namespace localnet
