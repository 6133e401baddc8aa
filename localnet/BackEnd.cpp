// Route matching, the built-in login, profile, balance and client-report answers, and address
// templates.
#include "localnet/BackEnd.h"

#include "localnet/PlayRestrictions.h"

#include "platform/json/Json.h"
#include "platform/net/LoginCredential.h"
#include "platform/net/Sha256.h"
#include "platform/net/UrlCoding.h"

#include <algorithm>
#include <chrono>
#include <optional>

namespace localnet {

namespace {

using engine::Json;

RouteAnswer jsonAnswer(int status, const Json& body, const RouteAnswer& base)
{
    RouteAnswer answer;
    answer.status = status;
    answer.body = body.dump();
    answer.delaySeconds = base.delaySeconds;
    answer.headers = {{"Content-Type", "application/json"}};
    return answer;
}

RouteAnswer refusal(int status, const std::string& why, const RouteAnswer& base)
{
    Json body = Json::object();
    body.set("error", why);
    return jsonAnswer(status, body, base);
}

std::string credentialOf(const RecordedRequest& request, std::string_view scheme)
{
    std::string header = engine::findHeader(request.headers, "Authorization").value_or("");
    std::string prefix = std::string(scheme) + " ";
    if (header.size() < prefix.size() || header.compare(0, prefix.size(), prefix) != 0) {
        return {};
    }
    std::string value = header.substr(prefix.size());
    std::size_t end = value.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : value.substr(0, end + 1);
}

} // namespace

BackEnd::BackEnd(const Scenario& scenario)
    : m_scenario(scenario)
    , m_used(scenario.routes.size(), 0)
{
}

void BackEnd::setClock(std::function<int64_t()> nowUtcMillis)
{
    m_clock = std::move(nowUtcMillis);
}

void BackEnd::setAddresses(std::string baseUrl, std::string gameServerUrl)
{
    m_baseUrl = std::move(baseUrl);
    m_gameServerUrl = std::move(gameServerUrl);
}

bool BackEnd::pathMatches(std::string_view pattern, std::string_view path)
{
    while (true) {
        std::size_t patternEnd = pattern.find('/', 1);
        std::size_t pathEnd = path.find('/', 1);
        std::string_view patternSegment = pattern.substr(0, patternEnd);
        std::string_view pathSegment = path.substr(0, pathEnd);
        if (patternSegment != "/*" && patternSegment != pathSegment) {
            return false;
        }
        if (patternSegment == "/*" && pathSegment.size() < 2) {
            return false;
        }
        if (patternEnd == std::string_view::npos || pathEnd == std::string_view::npos) {
            return patternEnd == std::string_view::npos && pathEnd == std::string_view::npos;
        }
        pattern = pattern.substr(patternEnd);
        path = path.substr(pathEnd);
    }
}

std::string BackEnd::expand(std::string text) const
{
    auto replaceAll = [&text](std::string_view from, const std::string& to) {
        for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
            text.replace(at, from.size(), to);
        }
    };
    replaceAll("{baseUrl}", m_baseUrl);
    replaceAll("{gameServerUrl}", m_gameServerUrl);
    return text;
}

const Account* BackEnd::bearerAccount(const RecordedRequest& request, std::string_view kind) const
{
    std::string token = credentialOf(request, "Bearer");
    return kind == "session" ? m_scenario.findBySessionToken(token) : m_scenario.findByInternalToken(token);
}

RouteAnswer BackEnd::answer(const RecordedRequest& request)
{
    for (std::size_t index = 0; index < m_scenario.routes.size(); ++index) {
        const Route& route = m_scenario.routes[index];
        if (route.method != request.method || !pathMatches(route.path, request.path)) {
            continue;
        }
        std::size_t pick = std::min(m_used[index], route.answers.size() - 1);
        ++m_used[index];
        const RouteAnswer& base = route.answers[pick];
        if (!route.auth.empty() && bearerAccount(request, route.auth) == nullptr) {
            return refusal(401, "unknown token", base);
        }
        if (!route.auth.empty() && isClosed(bearerAccount(request, route.auth)->id)) {
            return refusal(403, "account closed", base);
        }
        if (!route.handler.empty()) {
            return builtIn(route, base, request);
        }
        RouteAnswer answer = base;
        answer.body = expand(answer.body);
        for (engine::HttpHeader& header : answer.headers) {
            header.value = expand(header.value);
        }
        return answer;
    }
    return refusal(404, "no route for " + request.method + " " + request.path, RouteAnswer{});
}

const Account* BackEnd::credentialAccount(const RecordedRequest& request) const
{
    std::optional<engine::LoginCredential> credential = engine::LoginCredential::decode(credentialOf(request, "Basic"));
    const Account* account = credential ? m_scenario.findAccount(credential->identifier) : nullptr;
    auto flag = request.query.find("hashed_secret");
    bool hashed = flag == request.query.end() || flag->second != "false";
    if (account == nullptr || credential->passwordDigest != (hashed ? engine::sha256Hex(account->password) : account->password)) {
        return nullptr;
    }
    return account;
}

BackEnd::AccountState& BackEnd::stateOf(const Account& account)
{
    auto found = m_accounts.find(account.id);
    if (found == m_accounts.end()) {
        found = m_accounts.emplace(account.id, AccountState{account.profile.clone(), account.preference.clone(),
                                                    account.playRestriction.isObject() ? account.playRestriction.clone() : Json::object()})
                    .first;
    }
    return found->second;
}

Json BackEnd::preferenceOf(std::string_view accountId) const
{
    auto found = m_accounts.find(accountId);
    if (found != m_accounts.end()) {
        return found->second.preference;
    }
    const Account* account = m_scenario.findAccount(accountId);
    return account != nullptr ? account->preference : Json();
}

Json BackEnd::playRestrictionOf(std::string_view accountId) const
{
    auto found = m_accounts.find(accountId);
    if (found != m_accounts.end()) {
        return found->second.playRestriction;
    }
    const Account* account = m_scenario.findAccount(accountId);
    return account != nullptr ? account->playRestriction : Json();
}

bool BackEnd::isClosed(std::string_view accountId) const
{
    auto found = m_accounts.find(accountId);
    return found != m_accounts.end() && found->second.closed;
}

RouteAnswer BackEnd::playRestriction(const RouteAnswer& base, const RecordedRequest& request, const Account& account)
{
    // The base answer's status stands for a back-end that fails.
    if (base.status != 200) {
        return refusal(base.status, "play restrictions are not served now", base);
    }
    AccountState& state = stateOf(account);
    if (request.method == "PUT") {
        const std::optional<Json> body = Json::parseStrict(request.body);
        if (!body) {
            return refusal(400, "the body is not JSON", base);
        }
        const int64_t now = m_clock ? m_clock()
                                    : std::chrono::duration_cast<std::chrono::milliseconds>(
                                        std::chrono::system_clock::now().time_since_epoch())
                                          .count();
        const PlayRestrictions::Outcome outcome = PlayRestrictions::apply(state.playRestriction, *body, now);
        if (outcome.status != 200) {
            return refusal(outcome.status, outcome.error, base);
        }
    }
    return jsonAnswer(200, state.playRestriction, base);
}

RouteAnswer BackEnd::closeAccount(const RouteAnswer& base, const RecordedRequest& request, const Account& account)
{
    if (base.status != 200) {
        return refusal(base.status, "accounts are not closed now", base);
    }
    const std::optional<Json> body = Json::parseStrict(request.body);
    if (!body || !body->isObject() || !(*body)["reason"].isString() || (*body)["reason"].stringView().empty()) {
        return refusal(400, "a closure needs a reason", base);
    }
    stateOf(account).closed = true;
    return jsonAnswer(200, Json::object(), base);
}

RouteAnswer BackEnd::accountLogin(const RouteAnswer& base, const RecordedRequest& request)
{
    const Account* account = credentialAccount(request);
    if (account == nullptr) {
        return refusal(401, "invalid credentials", base);
    }
    if (isClosed(account->id)) {
        return refusal(403, "account closed", base);
    }
    auto device = request.query.find("new_device");
    const bool knownDevice = device != request.query.end() && !account->newDeviceId.empty() && device->second == account->newDeviceId;
    if (!account->otp.empty() && !knownDevice) {
        // One request per account stays open; asking again sends a new code for it.
        auto open = std::find_if(m_challenges.begin(), m_challenges.end(), [account](const Challenge& challenge) {
            return challenge.accountId == account->id;
        });
        if (open == m_challenges.end()) {
            const std::string number = std::to_string(m_nextChallenge++);
            m_challenges.push_back(Challenge{account->id, "otp-" + number, "iv-" + number, 0, 0});
            open = m_challenges.end() - 1;
        } else if (++open->newCodes > kMaxNewCodes) {
            m_challenges.erase(open);
            return refusal(464, "too many new codes", base);
        }
        Json body = Json::object();
        body.set("id", open->id);
        body.set("iv", open->iv);
        return jsonAnswer(202, body, base);
    }
    Json body = Json::object();
    body.set("sessionToken", account->sessionToken);
    if (!account->newDeviceId.empty()) {
        body.set("newDeviceId", account->newDeviceId);
    }
    return jsonAnswer(200, body, base);
}

RouteAnswer BackEnd::verifyOtp(const RouteAnswer& base, const RecordedRequest& request)
{
    const Account* account = credentialAccount(request);
    if (account == nullptr) {
        return refusal(401, "invalid credentials", base);
    }
    const Json body = Json::parse(request.body);
    auto open = std::find_if(m_challenges.begin(), m_challenges.end(), [&](const Challenge& challenge) {
        return challenge.accountId == account->id && challenge.id == body["id"].asString() && challenge.iv == body["iv"].asString();
    });
    if (open == m_challenges.end()) {
        return refusal(465, "no such one-time-password request", base);
    }
    if (body["otp"].asString() != account->otp) {
        if (++open->wrongCodes >= kMaxWrongCodes) {
            m_challenges.erase(open);
            return refusal(465, "too many wrong codes", base);
        }
        Json answer = Json::object();
        answer.set("isValid", false);
        return jsonAnswer(200, answer, base);
    }
    m_challenges.erase(open);
    Json answer = Json::object();
    answer.set("isValid", true);
    answer.set("sessionToken", account->sessionToken);
    return jsonAnswer(200, answer, base);
}

RouteAnswer BackEnd::stored(const RouteAnswer& base, const RecordedRequest& request, const Account& account, bool preference)
{
    AccountState& state = stateOf(account);
    Json& document = preference ? state.preference : state.profile;
    if (request.method == "PUT") {
        std::optional<Json> sent = Json::parseStrict(request.body);
        if (!sent || !sent->isObject()) {
            return refusal(400, "the document is not a JSON object", base);
        }
        if (preference) {
            document = *sent;
            return jsonAnswer(200, Json::object(), base);
        }
        // A profile change names only the members it changes (the settings send the language).
        if (!document.isObject()) {
            document = Json::object();
        }
        document.setAll(*sent);
        return jsonAnswer(200, document, base);
    }
    return jsonAnswer(200, document.isEmpty() ? Json(nullptr) : document, base);
}

RouteAnswer BackEnd::builtIn(const Route& route, const RouteAnswer& base, const RecordedRequest& request)
{
    if (route.handler == "accountLogin") {
        return accountLogin(base, request);
    }
    if (route.handler == "verifyOtp") {
        return verifyOtp(base, request);
    }
    if (route.handler == "authorize") {
        const Account* account = bearerAccount(request, "session");
        auto redirect = request.query.find("redirect_uri");
        if (account == nullptr) {
            return refusal(401, "unknown session", base);
        }
        if (redirect == request.query.end() || redirect->second.empty()) {
            return refusal(400, "no redirect_uri", base);
        }
        RouteAnswer answer = jsonAnswer(302, Json::object(), base);
        char separator = redirect->second.find('?') == std::string::npos ? '?' : '&';
        answer.headers.push_back({"Location", redirect->second + separator + "code=" + engine::url::percentEncode("code-" + account->sessionToken)});
        return answer;
    }
    if (route.handler == "frontendLogin") {
        auto code = request.query.find("code");
        const Account* account = nullptr;
        if (code != request.query.end() && code->second.starts_with("code-")) {
            account = m_scenario.findBySessionToken(code->second.substr(5));
        }
        if (account == nullptr) {
            return refusal(401, "unknown authorisation code", base);
        }
        AccountState& state = stateOf(*account);
        Json body = Json::object();
        body.set("internalToken", account->internalToken);
        body.set("profile", state.profile.clone());
        body.set("preference", state.preference.isEmpty() ? Json(nullptr) : state.preference.clone());
        return jsonAnswer(200, body, base);
    }
    if (route.handler == "clientMessages") {
        return clientMessages(base, request);
    }
    const Account* account = bearerAccount(request, "internal");
    if (account == nullptr) {
        return refusal(401, "unknown token", base);
    }
    if (isClosed(account->id)) {
        return refusal(403, "account closed", base);
    }
    if (route.handler == "playRestriction") {
        return playRestriction(base, request, *account);
    }
    if (route.handler == "closeAccount") {
        return closeAccount(base, request, *account);
    }
    if (route.handler == "clientReport") {
        // The base answer's status stands for a back-end that fails; a report it takes must name
        // its time, code and game.
        if (base.status != 200) {
            return refusal(base.status, "reports are not taken now", base);
        }
        const std::optional<Json> report = Json::parseStrict(request.body);
        if (!report || !report->isObject() || !(*report)["dateTime"].isString() || !(*report)["errorCode"].isInt()
            || !(*report)["uniqueId"].isString()) {
            return refusal(400, "not a client report", base);
        }
        return jsonAnswer(200, Json::object(), base);
    }
    if (route.handler == "profile" || route.handler == "preference") {
        return stored(base, request, *account, route.handler == "preference");
    }
    return jsonAnswer(200, account->balance, base);
}

RouteAnswer BackEnd::clientMessages(const RouteAnswer& base, const RecordedRequest& request) const
{
    // The messages after the number the client names, or all of them.
    const Json messages = Json::parse(expand(base.body));
    auto after = request.query.find("last_message_number");
    const int64_t last = after == request.query.end() ? -1 : Json(after->second).asInt(-1);
    Json answer = Json::array();
    for (const Json& message : messages.items()) {
        if (message["messageNumber"].asInt(0) > last) {
            answer.push(message);
        }
    }
    return jsonAnswer(200, answer, base);
}

} // namespace localnet
