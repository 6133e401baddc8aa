// The local network's web back-end: turns one HTTP request into the scenario's answer. Knows
// nothing of sockets, so it is tested on its own.
#pragma once

#include "localnet/Scenario.h"

#include "platform/http/HttpRequest.h"

#include <cstdint>
#include <functional>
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

// What the built-in answers remember between requests: each account's profile and preference
// document (a saved preference replaces the scenario's, a saved profile change sets the members it
// names), its play-restriction document, whether it was closed (a closed account's logins and
// requests get 403), and the open one-time-password requests.
class BackEnd {
public:
    // Wrong codes of one one-time-password request before it ends with 465, and new codes a
    // login may ask for while one is open before it gets 464.
    static constexpr int kMaxWrongCodes = 3;
    static constexpr int kMaxNewCodes = 3;

    explicit BackEnd(const Scenario& scenario);

    // "{baseUrl}" and "{gameServerUrl}" in bodies and header values become these.
    void setAddresses(std::string baseUrl, std::string gameServerUrl);

    // The answer to one request; unknown paths get 404, refused credentials 401.
    RouteAnswer answer(const RecordedRequest& request);

    // "*" matches one segment; everything else must be equal.
    static bool pathMatches(std::string_view pattern, std::string_view path);

    // The account's preference document as the back-end holds it now.
    engine::Json preferenceOf(std::string_view accountId) const;
    engine::Json playRestrictionOf(std::string_view accountId) const;
    bool isClosed(std::string_view accountId) const;

    // The UTC clock that stamps exclusions (the system clock until set).
    void setClock(std::function<int64_t()> nowUtcMillis);

private:
    struct AccountState {
        engine::Json profile;
        engine::Json preference;
        engine::Json playRestriction;
        bool closed = false;
    };
    struct Challenge {
        std::string accountId;
        std::string id;
        std::string iv;
        int wrongCodes = 0;
        int newCodes = 0;
    };

    RouteAnswer builtIn(const Route& route, const RouteAnswer& base, const RecordedRequest& request);
    // The route's message list without the messages up to the query's "last_message_number".
    RouteAnswer clientMessages(const RouteAnswer& base, const RecordedRequest& request) const;
    RouteAnswer accountLogin(const RouteAnswer& base, const RecordedRequest& request);
    RouteAnswer verifyOtp(const RouteAnswer& base, const RecordedRequest& request);
    RouteAnswer stored(const RouteAnswer& base, const RecordedRequest& request, const Account& account, bool preference);
    // The account whose Basic credential the request carries, or null.
    const Account* credentialAccount(const RecordedRequest& request) const;
    const Account* bearerAccount(const RecordedRequest& request, std::string_view kind) const;
    RouteAnswer playRestriction(const RouteAnswer& base, const RecordedRequest& request, const Account& account);
    RouteAnswer closeAccount(const RouteAnswer& base, const RecordedRequest& request, const Account& account);
    AccountState& stateOf(const Account& account);
    std::string expand(std::string text) const;

    const Scenario& m_scenario;
    std::map<std::string, AccountState, std::less<>> m_accounts;
    std::vector<Challenge> m_challenges;
    int m_nextChallenge = 1;
    std::vector<std::size_t> m_used;
    std::string m_baseUrl;
    std::string m_gameServerUrl;
    std::function<int64_t()> m_clock;
};

} // namespace localnet
