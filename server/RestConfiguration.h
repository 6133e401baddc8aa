// The configuration calls of the web back-end: preference document, status configuration, agent
// attributes, the network page address, the login beacon and the play restrictions.
#pragma once

#include "platform/http/QelmWebResponse.h"
#include "platform/json/Json.h"
#include "platform/promise/Promise.h"
#include "platform/scene/Component.h"

#include <functional>
#include <string>

// Keeps no state of its own: each call builds one request on the shared HTTP client and settles
// its promise from the answer. Rejections carry the HTTP status as text ("0" when no HTTP answer
// came, "503" when no request could be made).
class RestConfiguration : public engine::Component {
public:
    // The component created last.
    static RestConfiguration* restConfiguration;

    using callbackGetPreferenceAll = std::function<void(const engine::QelmWebResponse*)>;
    using callBackSetPreference = std::function<void(const engine::QelmWebResponse*)>;
    using callBackGetStatusConfig = std::function<void(const engine::QelmWebResponse*)>;
    using callGetAgentAttributes = std::function<void(const engine::QelmWebResponse*)>;
    using callPostVeskPageUrl = std::function<void(const engine::QelmWebResponse*)>;
    using callPushLoginInfo = std::function<void(const engine::QelmWebResponse*)>;
    using callResonpse = std::function<void(const engine::QelmWebResponse*)>;

    // GET apiHost + "/frontend/preference"; the stored document becomes the preference of the
    // global state, uncompleted, before the promise resolves with it.
    engine::Promise<engine::Json> getPreferenceAll();
    void _getPreferenceAll(callbackGetPreferenceAll callback);
    // PUT the whole document; on success the sound player takes the document that was sent,
    // then the promise resolves with the answer.
    engine::Promise<engine::Json> setPreference(const engine::Json& preference);
    void _setPreference(const engine::Json& preference, callBackSetPreference callback);

    // Never rejects: a 200 answer is stored as `isDownTime` of the global state ("isDownTime" is
    // "true") and resolved; anything else resolves with {"isDownTime":"false"} and stores nothing.
    engine::Promise<engine::Json> getStatusConfig();
    // GET apiHost + "/status-config/status-config.json", without authorisation.
    void _getStatusConfig(callBackGetStatusConfig callback);

    // Resolves with the agent's attributes. While the skin has fallback addresses (or they are in
    // use) the request gives up after ten seconds.
    engine::Promise<engine::Json> getAgentAttributes(const std::string& agentNumber);
    // GET apiHost + "/frontend/attributes/" + the agent number.
    void _getAgentAttributes(const std::string& agentNumber, callGetAgentAttributes callback);

    // POSTs the page code to the website configuration's network page address; the spinner goes
    // off first. A failure shows "WL-interrupted" with the status in a message box before it
    // rejects.
    engine::Promise<engine::Json> getVeskPageUrl(const std::string& pageCode);
    void _postVeskPageUrl(const std::string& pageCode, callPostVeskPageUrl callback);

    // The login beacon: GET apiHost + "/config/login-config.json?date=" with the local time, the
    // platform and, when given, the user id and version.
    engine::Promise<engine::Json> pushLoginInfo(const std::string& userId, const std::string& version);
    void _pushLoginInfo(const std::string& userId, const std::string& version, callPushLoginInfo callback);

    // The player's play restrictions: read, write, and the account closure with its reason.
    engine::Promise<engine::Json> getPlayRestriction();
    void _getPlayRestriction(callResonpse callback);
    engine::Promise<engine::Json> putPlayRestriction(const engine::Json& restriction);
    void _putPlayRestriction(const engine::Json& restriction, callResonpse callback);
    engine::Promise<engine::Json> deletePlayRestrictionAccount(const engine::Json& reason);
    void _deletePlayRestrictionAccount(const engine::Json& reason, callResonpse callback);

    // The beacon address for the device's local time (UTC milliseconds and offset in minutes).
    static std::string loginBeaconAddress(
        const std::string& userId, const std::string& version, int64_t utcMillis, int offsetMinutes);
    // The page body: "SkinAcronym", "SectionAcronym", "SessionToken", "Language".
    static engine::Json veskPageBody(const std::string& pageCode);

    // Seconds the attribute request may take while fallback addresses exist or are in use.
    static constexpr double kFallbackTimeoutSeconds = 10.0;

protected:
    void awake() override;

private:
    void showPageFailure(const std::string& statusText);
};
