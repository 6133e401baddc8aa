// The account calls of the web back-end: account login, authorisation into the front end,
// one-time-password verification, profile, logout and the terms confirmation.
#pragma once

#include "platform/http/QelmWebResponse.h"
#include "platform/json/Json.h"
#include "platform/promise/Promise.h"
#include "platform/scene/Component.h"

#include <functional>
#include <optional>
#include <string>

// Keeps no state of its own; each call sends one request and settles its promise. Rejections
// carry the HTTP status code as text ("0" without an HTTP answer, "503" without a record).
class restAccount : public engine::Component {
public:
    // The component created last.
    static restAccount* raccount;

    using callbackLoginForAgentServer = std::function<void(const engine::QelmWebResponse*)>;
    using callbackAuthroizeForAgentServer = std::function<void(const engine::QelmWebResponse*)>;
    using CallbackSetProfile = std::function<void(const engine::QelmWebResponse*)>;
    using CallbackGetProfile = std::function<void(const engine::QelmWebResponse*)>;
    using CallBackLogOut = std::function<void(const engine::QelmWebResponse*)>;
    using CallBackPostwTermsAndConditions = std::function<void(const engine::QelmWebResponse*)>;
    using CallBackPostVerifyOTP = std::function<void(const engine::QelmWebResponse*)>;

    // POST to the login address with "Basic " and the login credential. Resolves with a 200
    // answer that carries "sessionToken" or a 202 answer with "id" and "iv" (the one-time-password
    // step); a "newDeviceId" of a 200 or 462 answer is stored for the user first. Everything else
    // rejects with the status, a 200 answer without a session token too.
    engine::Promise<engine::Json> LoginForAgentServer(const std::string& auth, const std::string& id);
    void _loginForAgentServer(const std::string& auth, const std::string& id, callbackLoginForAgentServer callback);

    // GET the authorisation address with "Bearer " and the session token; the back-end redirects
    // to the front-end login, whose answer (internal token, profile, preference) resolves.
    engine::Promise<engine::Json> AuthorizeForAgentServer(const std::string& sessionToken);
    void _authorizeForAgentServer(const std::string& sessionToken, callbackAuthroizeForAgentServer callback);

    // POST the entered code with the one-time-password data ("idForOTP", "ivForOTP",
    // "idFromLogin", "auth"); standard judgement.
    engine::Promise<engine::Json> postVerifyOTP(const std::string& code, const engine::Json& data);
    void _postVerifyOTP(const std::string& code, const engine::Json& data, CallBackPostVerifyOTP callback);

    // GET and PUT apiHost + "/frontend/profile" with the internal token.
    engine::Promise<engine::Json> getProfile();
    void _GetProfile(CallbackGetProfile callback);
    engine::Promise<engine::Json> SetProfile(const engine::Json& profile);
    void _SetProfile(const engine::Json& profile, CallbackSetProfile callback);

    // POST apiHost + "/frontend/logout"; the spinner goes off when the answer comes.
    engine::Promise<engine::Json> LogOut();
    void _LogOut(CallBackLogOut callback);
    // POST apiHost + "/frontend/terms-and-conditions/{TOKEN}/confirm".
    engine::Promise<engine::Json> postTermsAndConditions(const std::string& token);
    void _postwTermsAndConditions(const std::string& token, CallBackPostwTermsAndConditions callback);

    // The operating-system version sent with logins: the release on Android, the number after
    // the system's name on iOS, nothing elsewhere.
    static std::optional<std::string> getOSVersion();

    // The address parts, built from the global state and the device facts.
    // "?hashed_secret=false" for the agent key "bot", else "?hashed_secret=true".
    static std::string hashedSecretFlag();
    // The login's query: the flag, the stored new-device identifier, platform and version.
    static std::string loginQuery(const std::string& id);
    // The authorisation's query with its redirect address; nullopt when the configured agent
    // number is not a number.
    static std::optional<std::string> authorizationQuery();
    static engine::Json verificationBody(const std::string& code, const engine::Json& data);

protected:
    void awake() override;
};
