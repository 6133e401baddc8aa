// The configuration calls of the web back-end: agent attributes, status configuration and play
// restrictions (more calls join as they are built).
#pragma once

#include "platform/http/QelmWebResponse.h"
#include "platform/json/Json.h"
#include "platform/promise/Promise.h"
#include "platform/scene/Component.h"

#include <functional>
#include <string>

// Keeps no state of its own: each call builds one request on the shared HTTP client and settles
// its promise from the answer.
class RestConfiguration : public engine::Component {
public:
    // The component created last.
    static RestConfiguration* restConfiguration;

    using callGetAgentAttributes = std::function<void(const engine::QelmWebResponse*)>;
    using callGetStatusConfig = std::function<void(const engine::QelmWebResponse*)>;
    using callGetPlayRestriction = std::function<void(const engine::QelmWebResponse*)>;

    // Resolves with the agent's attributes; rejects with the HTTP status as text ("0" when no
    // HTTP answer came, "503" when no request could be made).
    engine::Promise<engine::Json> getAgentAttributes(const std::string& agentNumber);
    // Sends GET apiHost + "/frontend/attributes/" + the agent number; the callback receives the
    // record, or null when there is no HTTP client to send it.
    void _getAgentAttributes(const std::string& agentNumber, callGetAgentAttributes callback);

    // Never rejects: a 200 answer is stored as `isDownTime` of the global state ("isDownTime" is
    // "true") and resolved; anything else resolves with {"isDownTime":"false"} and stores nothing.
    engine::Promise<engine::Json> getStatusConfig();
    // GET apiHost + "/status-config/status-config.json", without authorisation.
    void _getStatusConfig(callGetStatusConfig callback);
    // Resolves with the player's play restrictions; rejects with the status as text.
    engine::Promise<engine::Json> getPlayRestriction();
    // GET apiHost + "/frontend/play-restriction" with the internal token.
    void _getPlayRestriction(callGetPlayRestriction callback);

    // GET apiHost + "/frontend/preference"; the stored document becomes the preference of the
    // global state before the promise resolves with it.
    engine::Promise<engine::Json> getPreferenceAll();
    // PUT the whole document to apiHost + "/frontend/preference".
    engine::Promise<engine::Json> setPreference(const engine::Json& preference);

    // Seconds the attribute request may take while fallback addresses exist or are in use.
    static constexpr double kFallbackTimeoutSeconds = 10.0;

protected:
    void awake() override;
    void onDestroy() override;
};
