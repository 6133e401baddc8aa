// The connector page's messages to the bridge.
#include "server/PageMessages.h"

#include "core/Format.h"
#include "core/FormatError.h"
#include "platform/log/Log.h"
#include "platform/net/HtmlEntities.h"
#include "platform/net/UrlCoding.h"
#include "platform/webview/WebView.h"
#include "server/LobbyPacketRouting.h"
#include "server/SocketController.h"
#include "session/MessageController.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string_view>

namespace {

constexpr std::string_view kLog = "bridge: ";

// The paths the page sends, in the order they are compared; all of them are acknowledged.
constexpr std::array<std::string_view, 10> kAcknowledged = {"callback_socketOpened", "callback_socketReopened",
    "callback_socketClosed", "callback_socketForceClosed", "callback_joined", "callback_unjoined",
    "callback_getHashingAuth", "callback_isSocketConnected", "callback_welcome", "callback_socketMessage"};

// The packet types the connector page consumes itself.
bool isDroppedType(std::string_view type)
{
    return type == "Welcome" || type == "HeartBeat" || type == "LoginResult";
}

// The packet's type text with any double quotes removed, as every comparison reads it.
std::string packetType(const engine::Json& packet)
{
    return Format::ToString(packet["header"]["type"]);
}

engine::Json parsePacket(const std::string& text)
{
    std::string error;
    std::optional<engine::Json> packet = engine::Json::parseStrict(text, &error);
    if (!packet || !packet->isObject()) {
        throw FormatError("the packet is not a JSON object" + (error.empty() ? std::string() : " (" + error + ")"));
    }
    return *packet;
}

} // namespace

PageMessages::PageMessages(SocketController& bridge)
    : m_bridge(bridge)
    , m_pieces(bridge.combinedString)
{
}

void PageMessages::handle(const engine::WebViewMessage& message)
{
    const std::string& path = message.path;
    if (path == "callback_customMessage") {
        // The page sends custom messages without waiting for an acknowledgement.
        auto found = message.arguments.find("packet");
        routeCustomPacket(found == message.arguments.end() ? std::string() : found->second);
        return;
    }
    if (std::find(kAcknowledged.begin(), kAcknowledged.end(), path) == kAcknowledged.end()) {
        engine::log::debug(std::string(kLog) + "ignored the page message " + path);
        return;
    }
    // Read the arguments first, then let the page go on.
    const std::map<std::string, std::string> arguments = message.arguments;
    m_bridge.acknowledge();
    auto read = [&arguments](const char* key) {
        auto found = arguments.find(key);
        return found == arguments.end() ? std::string() : found->second;
    };
    if (path == "callback_socketOpened") {
        m_bridge.callback_socketOpened();
    } else if (path == "callback_socketReopened") {
        m_bridge.callback_socketReopened();
    } else if (path == "callback_socketClosed") {
        m_bridge.callback_socketClosed();
    } else if (path == "callback_socketForceClosed") {
        m_bridge.callback_socketForceClosed();
    } else if (path == "callback_joined") {
        m_bridge.callback_joined(engine::url::percentDecode(read("packet")));
    } else if (path == "callback_unjoined") {
        m_bridge.callback_unjoined();
    } else if (path == "callback_getHashingAuth") {
        if (SocketController::CallbackGetHashingAuth receiver = m_bridge.callbackGetHashingAuth) {
            receiver(read("auth"));
        }
    } else if (path == "callback_isSocketConnected") {
        if (SocketController::CallbackIsSocketConnected receiver = m_bridge.callbackIsSocketConnected) {
            receiver(SocketController::getPayloadParseBool(engine::Json(read("connected"))));
        }
    } else if (path == "callback_welcome") {
        m_bridge.callback_welcome(read("diffServerTime"));
    } else if (path == "callback_socketMessage") {
        if (std::optional<std::string> whole = m_pieces.add(read("packet"), read("index"))) {
            m_bridge.callback_socketMessage(*whole);
        }
    }
}

void PageMessages::routeCustomPacket(const std::string& htmlText)
{
    const engine::Json packet = parsePacket(engine::html::decode(htmlText));
    if (isDroppedType(packetType(packet)) || !m_bridge.isTableScene()) {
        return;
    }
    m_bridge.onPacketReceived.emit(packet);
    if (MessageController::messageManager == nullptr) {
        engine::log::warn(std::string(kLog) + "no table dispatcher for a custom message");
        return;
    }
    MessageController::messageManager->callbackMessage(packet);
}

void PageMessages::routePacket(const std::string& packetText)
{
    const engine::Json packet = parsePacket(packetText);
    const std::string type = packetType(packet);
    if (isDroppedType(type)) {
        return;
    }
    m_bridge.onPacketReceived.emit(packet);
    if (m_bridge.isTableScene()) {
        if (MessageController::messageManager == nullptr) {
            engine::log::warn(std::string(kLog) + "no table dispatcher for " + type);
            return;
        }
        MessageController::messageManager->callbackMessage(packet);
        return;
    }
    routeLobbyPacket(packet);
}

void PageMessages::routeLobbyPacket(const engine::Json& packet)
{
    m_bridge.m_lobbyRouting->route(packet);
}
