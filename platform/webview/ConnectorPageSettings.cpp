// Reading the connector page's settings from JSON.
#include "platform/webview/ConnectorPageSettings.h"

#include "platform/json/Json.h"

#include <algorithm>

namespace engine {

// Starts from the struct's defaults and overwrites a setting only where the JSON holds a usable
// value, so a partial document still gives complete settings. The connection factory is not read
// here and stays unset.
ConnectorPageSettings ConnectorPageSettings::fromJson(const Json& json)
{
    ConnectorPageSettings settings;
    for (const auto& [environment, url] : json["servers"].members()) {
        settings.serverUrls[environment] = url.asString();
    }
    settings.defaultServerUrl = json["defaultServer"].asString(settings.defaultServerUrl);
    if (json["maxPieceBytes"].asInt() > 0) {
        settings.maxPieceBytes = static_cast<std::size_t>(json["maxPieceBytes"].asInt());
    }
    // Zero, negative and non-number values are passed over, so a bad entry cannot turn a timeout
    // or the heartbeat interval into zero.
    auto readSeconds = [&json](const char* key, double& target) {
        if (json[key].isNumber() && json[key].asDouble() > 0) {
            target = json[key].asDouble();
        }
    };
    readSeconds("loginTimeoutSeconds", settings.loginTimeoutSeconds);
    readSeconds("heartbeatIntervalSeconds", settings.heartbeatIntervalSeconds);
    readSeconds("silenceTimeoutSeconds", settings.silenceTimeoutSeconds);
    // An absent or empty list keeps the default delays, so the list never ends up empty.
    if (json["reconnectDelaysSeconds"].isArray() && json["reconnectDelaysSeconds"].size() > 0) {
        settings.reconnectDelaysSeconds.clear();
        for (const Json& delay : json["reconnectDelaysSeconds"].items()) {
            // A negative delay becomes zero: [-1, 2] is stored as {0, 2}.
            settings.reconnectDelaysSeconds.push_back(std::max(0.0, delay.asDouble()));
        }
    }
    settings.caFile = json["caFile"].asString(settings.caFile);
    return settings;
}

} // namespace engine
