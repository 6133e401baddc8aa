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

enum class PagePath {
    SocketOpened,
    SocketReopened,
    SocketClosed,
    SocketForceClosed,
    Joined,
    Unjoined,
    GetHashingAuth,
    IsSocketConnected,
    Welcome,
    SocketMessage,
};

// The paths the page sends, in the order they are compared; all of them are acknowledged.
constexpr std::array<std::pair<std::string_view, PagePath>, 10> kAcknowledged = {{
    {"callback_socketOpened", PagePath::SocketOpened},
    {"callback_socketReopened", PagePath::SocketReopened},
    {"callback_socketClosed", PagePath::SocketClosed},
    {"callback_socketForceClosed", PagePath::SocketForceClosed},
    {"callback_joined", PagePath::Joined},
    {"callback_unjoined", PagePath::Unjoined},
    {"callback_getHashingAuth", PagePath::GetHashingAuth},
    {"callback_isSocketConnected", PagePath::IsSocketConnected},
    {"callback_welcome", PagePath::Welcome},
    {"callback_socketMessage", PagePath::SocketMessage},
}};

std::optional<PagePath> acknowledgedPath(std::string_view path)
{
    // The packets come most often; the paths differ, so the order of the test does not matter.
    if (path == kAcknowledged.back().first) {
        return kAcknowledged.back().second;
    }
    for (const auto& [name, kind] : kAcknowledged) {
        if (name == path) {
            return kind;
        }
    }
    return std::nullopt;
}

const std::string kNoArgument;

// The packet types the connector page consumes itself.
bool isDroppedType(std::string_view type)
{
    return type == "Welcome" || type == "HeartBeat" || type == "LoginResult";
}

// The packet's type text with any double quotes removed, as every comparison reads it; a plain
// string type is read in place.
std::string_view packetType(const engine::Json& packet, std::string& text)
{
    const engine::Json& type = packet.member("header").member("type");
    if (type.isString() && type.stringView().find('"') == std::string_view::npos) {
        return type.stringView();
    }
    text = Format::ToString(type);
    return text;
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
        routeCustomPacket(message.argument("packet"));
        return;
    }
    const std::optional<PagePath> kind = acknowledgedPath(path);
    if (!kind) {
        engine::log::debug(std::string(kLog) + "ignored the page message " + path);
        return;
    }
    // Read the arguments first, then let the page go on. The message stays as it is while this
    // runs: the acknowledgement only queues a script, and the next message comes after it.
    const bool isPiece = *kind == PagePath::SocketMessage;
    // A piece handed over as it was before its encoding is taken as it is; the "packet" argument
    // is read only where the piece is not.
    const bool readsPacket = *kind == PagePath::Joined || (isPiece && !message.hasDecodedPacket);
    const std::string& packet = readsPacket ? message.argument("packet") : kNoArgument;
    const std::string& index = isPiece ? message.argument("index") : kNoArgument;
    const std::string& auth = *kind == PagePath::GetHashingAuth ? message.argument("auth") : kNoArgument;
    const std::string& connected = *kind == PagePath::IsSocketConnected ? message.argument("connected") : kNoArgument;
    const std::string& diffServerTime = *kind == PagePath::Welcome ? message.argument("diffServerTime") : kNoArgument;
    m_bridge.acknowledge();
    switch (*kind) {
    case PagePath::SocketOpened:
        m_bridge.callback_socketOpened();
        break;
    case PagePath::SocketReopened:
        m_bridge.callback_socketReopened();
        break;
    case PagePath::SocketClosed:
        m_bridge.callback_socketClosed();
        break;
    case PagePath::SocketForceClosed:
        m_bridge.callback_socketForceClosed();
        break;
    case PagePath::Joined:
        m_bridge.callback_joined(engine::url::percentDecode(packet));
        break;
    case PagePath::Unjoined:
        m_bridge.callback_unjoined();
        break;
    case PagePath::GetHashingAuth:
        if (SocketController::CallbackGetHashingAuth receiver = m_bridge.callbackGetHashingAuth) {
            receiver(auth);
        }
        break;
    case PagePath::IsSocketConnected:
        if (SocketController::CallbackIsSocketConnected receiver = m_bridge.callbackIsSocketConnected) {
            receiver(SocketController::getPayloadParseBool(engine::Json(connected)));
        }
        break;
    case PagePath::Welcome:
        m_bridge.callback_welcome(diffServerTime);
        break;
    case PagePath::SocketMessage:
        if (const std::string* whole
            = m_pieces.add(packet, index, message.hasDecodedPacket ? &message.decodedPacket : nullptr)) {
            // A whole packet that the page read already is not read again.
            if (whole == &message.decodedPacket && message.parsedPacket.isObject()) {
                routePacket(message.parsedPacket);
            } else {
                m_bridge.callback_socketMessage(*whole);
            }
        }
        break;
    }
}

void PageMessages::routeCustomPacket(const std::string& htmlText)
{
    const engine::Json packet = parsePacket(engine::html::decode(htmlText));
    std::string typeText;
    if (isDroppedType(packetType(packet, typeText)) || !m_bridge.isTableScene()) {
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
    routePacket(parsePacket(packetText));
}

void PageMessages::routePacket(const engine::Json& packet)
{
    std::string typeText;
    const std::string_view type = packetType(packet, typeText);
    if (isDroppedType(type)) {
        return;
    }
    m_bridge.onPacketReceived.emit(packet);
    if (m_bridge.isTableScene()) {
        if (MessageController::messageManager == nullptr) {
            engine::log::warn(std::string(kLog) + "no table dispatcher for " + Format::ToString(packet["header"]["type"]));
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
