// The account calls of the web back-end.
#include "server/restAccount.h"

#include "core/Common.h"
#include "core/Format.h"
#include "core/Global.h"
#include "core/inc_path.h"
#include "platform/device/DeviceInfo.h"
#include "platform/engine/Services.h"
#include "platform/log/Log.h"
#include "platform/net/UrlCoding.h"
#include "popups/CommonUiLoading.h"
#include "server/NewDeviceIdentifier.h"
#include "server/RestRequest.h"

#include <utility>

// Builds the account requests for the back-end and turns their answers into promises. Each public
// call has an underscore partner that builds the request and passes it to RestRequest::send, while
// the public one supplies the callback that settles the promise. Login and logout write that
// callback themselves, because they have work to do before settling; the other calls take it from
// RestRequest::standardCall. Agent key, agent number and client version are read from
// Global::global anew for each request, so a changed configuration counts from the next call on.
restAccount* restAccount::raccount = nullptr;

namespace {

using Authorization = RestRequest::Authorization;

// Gives an empty Json while there is no global state, so agentKey and authorizationQuery can look
// up their fields without a null check of their own.
engine::Json websiteConfig()
{
    return Global::global != nullptr ? Global::global->websiteConfig : engine::Json();
}

std::string skinVersion()
{
    return Global::global != nullptr ? Format::ToString(Global::global->skinInfo["version"]) : std::string();
}

std::string agentKey()
{
    return Format::ToString(websiteConfig()["agentKey"]);
}

// An agent call: the path with the agent key filled in and the query appended.
engine::HttpRequest agentRequest(std::string_view method, std::string_view path, const std::string& query,
    Authorization authorization, std::string_view credential = {})
{
    // The query is joined to the path as it stands, so it must bring its own question mark and
    // values that are already encoded, as loginQuery and authorizationQuery see to.
    return RestRequest::build(
        method, std::string(path) + query, authorization, {{"{AGENTKEY}", agentKey()}}, credential);
}

// "mobile,android" or "mobile,ios"; nothing on other platforms.
std::optional<std::string> platformText()
{
    const engine::DeviceInfo& device = engine::Services::current().device();
    if (device.isAndroid()) {
        return "mobile,android";
    }
    if (device.isIOS()) {
        return "mobile,ios";
    }
    return std::nullopt;
}

// "&platform=...&os_version=..." on phones, nothing elsewhere.
std::string platformQuery()
{
    const std::optional<std::string> platform = platformText();
    if (!platform) {
        return {};
    }
    // Starts with "&", so it can only follow a query that is already open. A missing version still
    // sends the parameter, with an empty value.
    return "&platform=" + *platform + "&os_version=" + RestRequest::queryValue(restAccount::getOSVersion().value_or(""));
}

} // namespace

void restAccount::awake()
{
    keepInstanceIn(raccount);
}

std::optional<std::string> restAccount::getOSVersion()
{
    const engine::DeviceInfo& device = engine::Services::current().device();
    if (device.isAndroid()) {
        return device.osVersion();
    }
    if (device.isIOS()) {
        // "iOS 17.2": the second space-separated word.
        const std::string& description = device.operatingSystem();
        const std::size_t start = description.find(' ');
        if (start == std::string::npos) {
            // A description of one word gives an empty text and not nullopt, which is kept for
            // platforms other than Android and iOS.
            return std::string();
        }
        // In "iOS 17.2" start is 3 and no second space follows, so the rest from index 4 is taken:
        // "17.2". In "iOS 17.2 beta" end is 8 and the length is 8 - 3 - 1 = 4, which gives "17.2"
        // again.
        const std::size_t end = description.find(' ', start + 1);
        return description.substr(start + 1, end == std::string::npos ? std::string::npos : end - start - 1);
    }
    return std::nullopt;
}

// Opens the query with the question mark, so it has to come before all parts that start with "&".
// The comparison is exact: "Bot" gives true as well.
std::string restAccount::hashedSecretFlag()
{
    return agentKey() == "bot" ? "?hashed_secret=false" : "?hashed_secret=true";
}

// With an agent key other than "bot", no stored identifier, Android release 14 and skin version
// 3.1 this gives "?hashed_secret=true&platform=mobile,android&os_version=14&client_version=3.1".
// The id itself is not put into the query; it only selects the stored identifier.
std::string restAccount::loginQuery(const std::string& id)
{
    std::string query = hashedSecretFlag();
    const std::string newDevice = NewDeviceIdentifier::get(id);
    if (!newDevice.empty()) {
        query += "&new_device=" + RestRequest::queryValue(newDevice);
    }
    query += platformQuery();
    query += "&client_version=" + RestRequest::queryValue(skinVersion());
    return query;
}

std::optional<std::string> restAccount::authorizationQuery()
{
    std::string agentNumber;
    try {
        agentNumber = std::to_string(Format::ToInt(websiteConfig()["agentNumber"]));
    } catch (const FormatError&) {
        engine::log::error("rest: the website configuration's agent number is not a number");
        return std::nullopt;
    }
    // The agent number follows the login path directly and the next parts begin with "&", so the
    // path constant has to open the query itself.
    const std::string redirect = RestRequest::apiHost() + std::string(inc_path::accountService::login) + agentNumber
        + platformQuery() + "&client_version=" + RestRequest::queryValue(skinVersion());
    // The whole redirect address is encoded once more, so that its own separators stay inside
    // redirect_uri: "&platform=" becomes "%26platform%3D". Without this the back-end would read
    // platform and client_version as parameters of the outer address.
    return "?client_id=vorn&redirect_uri=" + engine::url::formEncode(redirect) + "&response_type=code&state=";
}

engine::Json restAccount::verificationBody(const std::string& code, const engine::Json& data)
{
    engine::Json body = engine::Json::object();
    body.set("otp", code);
    body.set("id", Format::ToString(data["idForOTP"]));
    body.set("iv", Format::ToString(data["ivForOTP"]));
    // Two different ids are in play: "idForOTP" goes into the body, while "idFromLogin" is the key
    // for the stored device identifier. It has to equal the id given to LoginForAgentServer, which
    // stored the identifier under it.
    const std::string newDevice = NewDeviceIdentifier::get(Format::ToString(data["idFromLogin"]));
    if (!newDevice.empty()) {
        body.set("new_device", newDevice);
    }
    if (const std::optional<std::string> platform = platformText()) {
        body.set("platform", *platform);
    }
    return body;
}

// Account login.

engine::Promise<engine::Json> restAccount::LoginForAgentServer(const std::string& auth, const std::string& id)
{
    engine::Promise<engine::Json> promise;
    // Promise and id are captured by value, because the callback may run after this method has
    // returned and its reference parameters are gone.
    _loginForAgentServer(auth, id, [promise, id](const engine::QelmWebResponse* response) {
        constexpr std::string_view kCall = "account login";
        if (response == nullptr) {
            RestRequest::reject(promise, response, kCall);
            return;
        }
        // Parsed before the status is judged, since the 202 and 462 branches need fields of the
        // body too.
        const engine::Json answer = engine::Json::parse(response->DataAsText);
        if (RestRequest::isOk(response)) {
            // Stored before the promise settles, so a login started from the caller's handler
            // already sends the new identifier. This happens even if the session token turns out
            // to be missing.
            if (answer.has("newDeviceId")) {
                NewDeviceIdentifier::set(id, Format::ToString(answer["newDeviceId"]));
            }
            // Without a session token there is nothing to go on with; the caller hears the status
            // instead of waiting for ever.
            if (answer.has("sessionToken")) {
                promise.resolve(answer);
            } else {
                RestRequest::reject(promise, response, kCall);
            }
            return;
        }
        // A 202 that lacks "id" or "iv" cannot lead to the password step and falls through to the
        // rejection at the end.
        if (response->StatusCode == 202 && answer.has("id") && answer.has("iv")) {
            promise.resolve(answer);
            return;
        }
        // Storing does not make this a success: the call still rejects, but the next loginQuery
        // for the same id carries the identifier as new_device.
        if (response->StatusCode == 462 && answer.has("newDeviceId")) {
            NewDeviceIdentifier::set(id, Format::ToString(answer["newDeviceId"]));
        }
        RestRequest::reject(promise, response, kCall);
    });
    return promise;
}

void restAccount::_loginForAgentServer(
    const std::string& auth, const std::string& id, callbackLoginForAgentServer callback)
{
    RestRequest::send(
        agentRequest("POST", inc_path::accountService::loginForST, loginQuery(id), Authorization::Basic, auth),
        "account login", std::move(callback));
}

// Authorisation into the front end.

engine::Promise<engine::Json> restAccount::AuthorizeForAgentServer(const std::string& sessionToken)
{
    // The lambda captures by reference, so standardCall has to run it before it returns;
    // sessionToken may not live longer. The same holds for the other standardCall uses below.
    return RestRequest::standardCall("authorisation", [&](callbackAuthroizeForAgentServer callback) {
        _authorizeForAgentServer(sessionToken, std::move(callback));
    });
}

void restAccount::_authorizeForAgentServer(const std::string& sessionToken, callbackAuthroizeForAgentServer callback)
{
    const std::optional<std::string> query = authorizationQuery();
    if (!query) {
        // The callback must run even though nothing is sent, since it is what settles the promise.
        // Null stands for the absent answer.
        callback(nullptr);
        return;
    }
    RestRequest::send(
        agentRequest("GET", inc_path::accountService::authorize, *query, Authorization::Bearer, sessionToken),
        "authorisation", std::move(callback));
}

// One-time password.

engine::Promise<engine::Json> restAccount::postVerifyOTP(const std::string& code, const engine::Json& data)
{
    return RestRequest::standardCall("one-time-password check",
        [&](CallBackPostVerifyOTP callback) { _postVerifyOTP(code, data, std::move(callback)); });
}

void restAccount::_postVerifyOTP(const std::string& code, const engine::Json& data, CallBackPostVerifyOTP callback)
{
    // Platform and device identifier travel in the JSON body here, unlike at login, so the query
    // is the flag alone. The Basic credential comes from the "auth" field of the data.
    engine::HttpRequest request = agentRequest("POST", inc_path::accountService::postVerifyOTP, hashedSecretFlag(),
        Authorization::Basic, Format::ToString(data["auth"]));
    RestRequest::setJsonBody(request, verificationBody(code, data));
    RestRequest::send(std::move(request), "one-time-password check", std::move(callback));
}

// Profile.

engine::Promise<engine::Json> restAccount::getProfile()
{
    return RestRequest::standardCall(
        "profile read", [&](CallbackGetProfile callback) { _GetProfile(std::move(callback)); });
}

void restAccount::_GetProfile(CallbackGetProfile callback)
{
    engine::HttpRequest request = RestRequest::build("GET", inc_path::accountService::getProfile, Authorization::None);
    // Token type and token are joined with nothing between them, so a separating space has to come
    // from getOauthTokenType. Without global state the request still goes out, with the type
    // alone.
    request.header("Authorization",
        Common::getOauthTokenType(false) + (Global::global != nullptr ? Global::global->internalToken : std::string()));
    RestRequest::send(std::move(request), "profile read", std::move(callback));
}

engine::Promise<engine::Json> restAccount::SetProfile(const engine::Json& profile)
{
    return RestRequest::standardCall(
        "profile write", [&](CallbackSetProfile callback) { _SetProfile(profile, std::move(callback)); });
}

// Sends the profile just as the caller hands it over; nothing is merged with a stored one or
// checked here.
void restAccount::_SetProfile(const engine::Json& profile, CallbackSetProfile callback)
{
    engine::HttpRequest request = RestRequest::build("PUT", inc_path::accountService::setProfile, Authorization::Internal);
    RestRequest::setJsonBody(request, profile);
    RestRequest::send(std::move(request), "profile write", std::move(callback));
}

// Logout and terms.

engine::Promise<engine::Json> restAccount::LogOut()
{
    engine::Promise<engine::Json> promise;
    // Does not capture this, so the callback does not depend on the component still existing. The
    // spinner is looked up when the answer comes and is stopped before settling, whatever the
    // outcome, a null response included.
    _LogOut([promise](const engine::QelmWebResponse* response) {
        if (CommonUiLoading::loading != nullptr) {
            CommonUiLoading::loading->spinOff();
        }
        RestRequest::settleStandard(promise, response, "logout");
    });
    return promise;
}

void restAccount::_LogOut(CallBackLogOut callback)
{
    RestRequest::send(RestRequest::build("POST", inc_path::accountService::logout, Authorization::Internal), "logout",
        std::move(callback));
}

engine::Promise<engine::Json> restAccount::postTermsAndConditions(const std::string& token)
{
    return RestRequest::standardCall("terms confirmation",
        [&](CallBackPostwTermsAndConditions callback) { _postwTermsAndConditions(token, std::move(callback)); });
}

// Hands the token to build as a placeholder value, the way agentRequest does with the agent key,
// and does not join it to the path by hand.
void restAccount::_postwTermsAndConditions(const std::string& token, CallBackPostwTermsAndConditions callback)
{
    // The token comes from the game server: it fills its one path segment and never reaches a log.
    RestRequest::send(RestRequest::build("POST", inc_path::accountService::postwTermsAndConditions,
                          Authorization::Internal, {{"{TOKEN}", token}}),
        "terms confirmation", std::move(callback));
}
