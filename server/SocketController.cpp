// The bridge to the game-server connector page: web view, page calls, message paths,
// reassembly of pieces and the packet hand-over.
#include "server/SocketController.h"

#include "core/Format.h"
#include "core/FormatError.h"
#include "core/Global.h"
#include "core/InvariantNumber.h"
#include "lobby/LobbyController.h"
#include "platform/device/DeviceInfo.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/net/HtmlEntities.h"
#include "platform/net/UrlCoding.h"
#include "platform/webview/ScriptLiteral.h"
#include "platform/webview/ScriptResult.h"
#include "platform/webview/WebView.h"
#include "popups/CommonUiLoading.h"
#include "popups/CommonUiPopup.h"
#include "server/PlayRestrictionCheck.h"
#include "session/MessageController.h"
#include "table/scene/GameView.h"
#include "table/scene/Tessary.h"

#include <exception>
#include <utility>

SocketController* SocketController::socketManager = nullptr;

namespace {

constexpr std::string_view kLog = "bridge: ";

std::string quote(std::string_view text)
{
    return engine::ScriptLiteral::quote(text);
}

std::string argumentOf(const engine::WebViewMessage& message, const char* key)
{
    auto found = message.arguments.find(key);
    return found == message.arguments.end() ? std::string() : found->second;
}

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

SocketController::SocketController() = default;

SocketController::~SocketController() = default;

void SocketController::awake()
{
    socketManager = this;
    onMessage("OpenWebViewForSocketIO", [this](const std::any&) { OpenWebViewForSocketIO(); });
}

void SocketController::start()
{
    scene = engine().scenes().activeSceneName();
    OpenWebViewForSocketIO();
}

void SocketController::onDestroy()
{
    // The page and its game-server connection end with the scene's bridge.
    webView.reset();
    if (socketManager == this) {
        socketManager = nullptr;
    }
}

// Web view and page calls.

void SocketController::OpenWebViewForSocketIO()
{
    if (webView) {
        // Before the page has loaded, its page-loaded step connects.
        if (webViewLoaded) {
            connectSocketIO();
        }
        return;
    }
    createWebView();
}

void SocketController::createWebView()
{
    webView = engine().services().createWebView();
    if (!webView) {
        engine::log::error(std::string(kLog) + "no web view could be created; the game server stays out of reach");
        return;
    }
    webView->setContentDebuggingEnabled(false);
    const engine::ScreenSize screen = engine().services().device().screenSize();
    // Well outside the visible screen.
    webView->setFrame(engine::WebViewFrame{-3 * screen.width, 0, screen.width / 2, screen.height / 2});
    webView->setBackButtonEnabled(false);
    webView->shouldClose = [] { return false; };
    webView->pageFinished.connect([this](const std::string& path, bool loaded) { onPageFinished(path, loaded); });
    webView->messageReceived.connect([this](const engine::WebViewMessage& message) { onWebViewMessage(message); });
    webView->registerMessageScheme(std::string(kMessageScheme));
    webView->loadPage(std::string(kPagePath));
    webView->show(0.4);
}

void SocketController::evaluate(const std::string& script, std::function<void(const std::string&)> completion)
{
    if (!webView) {
        return;
    }
    webView->evaluateScript(script, std::move(completion));
}

void SocketController::acknowledge()
{
    evaluate("window.pushPacket();");
}

void SocketController::connectSocketIO()
{
    if (!webView) {
        return;
    }
    Global* state = Global::global;
    if (state == nullptr || state->internalToken.empty()) {
        engine::log::debug(std::string(kLog) + "no internal token yet; the connection waits for the login");
        return;
    }
    if (state->isTriedToFallbackUrl) {
        setGsUrl(Format::ToString(state->skinInfo["gsUrl"]));
    }
    spinOn();
    combinedString.clear();
    const std::string clientKind = isTableScene() ? "appgc" : "mc";
    const std::string platform = engine().services().device().isIOS() ? "mobile:ios" : "mobile:android";
    engine::log::info(std::string(kLog) + "starting the game-server connection (" + clientKind + ")");
    evaluate("window.startGame(" + quote(clientKind) + ", " + quote(state->internalToken) + ", "
        + quote(Format::ToString(state->skinInfo["env"])) + ", " + quote(platform) + ", " + quote("False") + ");");
}

void SocketController::sendCorePacket(const std::string& type, const std::optional<engine::Json>& payload)
{
    const engine::Json sent = payload ? *payload : engine::Json::object();
    onPacketSent.emit(SendForm::WithoutChannel, -1, type, sent);
    if (!webView) {
        return;
    }
    evaluate("window.kSendCorePacket(" + quote(type) + ", " + quote(sent.dump()) + ");");
}

void SocketController::sendCorePacketWithChannel(int32_t channel, const std::string& type, const engine::Json& payload)
{
    onPacketSent.emit(SendForm::WithChannel, channel, type, payload);
    if (!webView) {
        return;
    }
    evaluate("window.kSendCorePacketWithChannel(" + std::to_string(channel) + ", " + quote(type) + ", "
        + quote(payload.dump()) + ");");
}

void SocketController::getDataSetWithString(const std::string& query)
{
    onPacketSent.emit(SendForm::WithoutChannel, -1, "DataSet", engine::Json::parse(query));
    evaluate("window.kSendCorePacket('DataSet', " + quote(query) + ");");
}

void SocketController::fetchRegisteredGames()
{
    sendCorePacket("RegisteredGames", engine::Json::object());
}

void SocketController::getHashingAuth(const std::string& id, const std::string& password, CallbackGetHashingAuth callback)
{
    callbackGetHashingAuth = std::move(callback);
    auto self = weakRef(this);
    evaluate("window.getHashingAuth(" + quote(id) + ", " + quote(password) + ");", [self](const std::string& code) {
        if (code != engine::script_result::kOk && self && self->callbackGetHashingAuth) {
            // A copy runs, so the receiver may replace itself.
            CallbackGetHashingAuth receiver = self->callbackGetHashingAuth;
            receiver("failure");
        }
    });
    if (!webView && callbackGetHashingAuth) {
        CallbackGetHashingAuth receiver = callbackGetHashingAuth;
        receiver("failure");
    }
}

void SocketController::isSocketConnected(CallbackIsSocketConnected callback)
{
    callbackIsSocketConnected = std::move(callback);
    auto self = weakRef(this);
    evaluate("window.isSocketConnected();", [self](const std::string& code) {
        if (code != engine::script_result::kOk && self && self->callbackIsSocketConnected) {
            CallbackIsSocketConnected receiver = self->callbackIsSocketConnected;
            receiver(false);
        }
    });
    if (!webView && callbackIsSocketConnected) {
        CallbackIsSocketConnected receiver = callbackIsSocketConnected;
        receiver(false);
    }
}

void SocketController::closeCoreServer()
{
    evaluate("window.closeCoreServer()");
}

void SocketController::cleanSplitStringsForWebView()
{
    combinedString.clear();
    evaluate("window.cleanSplitStringsForWebView();");
}

void SocketController::setGsUrl(const std::string& url)
{
    m_gsUrl = url;
    engine::log::info(std::string(kLog) + "game-server address set to " + url);
    evaluate("window.setGsUrl(" + quote(url) + ");");
}

int32_t SocketController::getPayloadParseInt(const engine::Json& member)
{
    return Format::ToInt(member);
}

std::string SocketController::getPayloadParseString(const engine::Json& member)
{
    return Format::ToString(member);
}

bool SocketController::getPayloadParseBool(const engine::Json& member)
{
    return Format::ToBool(member);
}

void SocketController::sendToLog(const std::string& /*message*/)
{
}

void SocketController::purgeCache()
{
    if (webView) {
        webView->clearCache();
    }
}

// Page messages.

void SocketController::onWebViewMessage(const engine::WebViewMessage& message)
{
    // Only our packaged connector page may drive the bridge (the web view hands over only its
    // registered scheme): before it has loaded, or after anything else loaded, every message is
    // dropped without an acknowledgement.
    if (!m_isOurPage) {
        engine::log::warn(std::string(kLog) + "a message while the connector page is not loaded was dropped");
        return;
    }
    try {
        handleMessage(message);
    } catch (const std::exception& error) {
        // A broken message ends only itself; the next one is handled as usual.
        engine::log::error(std::string(kLog) + message.path + " failed: " + error.what());
    }
}

void SocketController::handleMessage(const engine::WebViewMessage& message)
{
    const std::string& path = message.path;
    if (path == "callback_customMessage") {
        // The page sends custom messages without waiting for an acknowledgement.
        onCustomMessage(argumentOf(message, "packet"));
        return;
    }
    static const char* const kAcknowledged[] = {"callback_socketOpened", "callback_socketReopened",
        "callback_socketClosed", "callback_socketForceClosed", "callback_joined", "callback_unjoined",
        "callback_getHashingAuth", "callback_isSocketConnected", "callback_welcome", "callback_socketMessage"};
    bool known = false;
    for (const char* candidate : kAcknowledged) {
        known = known || path == candidate;
    }
    if (!known) {
        engine::log::debug(std::string(kLog) + "ignored the page message " + path);
        return;
    }
    // Read the arguments first, then let the page go on: it delivers the next message only after
    // this, so every message but a custom one is acknowledged exactly once, pieces included.
    const std::map<std::string, std::string> arguments = message.arguments;
    acknowledge();
    auto argument = [&arguments](const char* key) {
        auto found = arguments.find(key);
        return found == arguments.end() ? std::string() : found->second;
    };
    if (path == "callback_socketOpened") {
        callback_socketOpened();
    } else if (path == "callback_socketReopened") {
        callback_socketReopened();
    } else if (path == "callback_socketClosed") {
        callback_socketClosed();
    } else if (path == "callback_socketForceClosed") {
        callback_socketForceClosed();
    } else if (path == "callback_joined") {
        callback_joined(engine::url::percentDecode(argument("packet")));
    } else if (path == "callback_unjoined") {
        callback_unjoined();
    } else if (path == "callback_getHashingAuth") {
        if (CallbackGetHashingAuth receiver = callbackGetHashingAuth) {
            receiver(argument("auth"));
        }
    } else if (path == "callback_isSocketConnected") {
        if (CallbackIsSocketConnected receiver = callbackIsSocketConnected) {
            receiver(getPayloadParseBool(engine::Json(argument("connected"))));
        }
    } else if (path == "callback_welcome") {
        callback_welcome(argument("diffServerTime"));
    } else if (path == "callback_socketMessage") {
        onSocketMessagePiece(argument("packet"), argument("index"));
    }
}

void SocketController::onSocketMessagePiece(const std::string& packet, const std::string& index)
{
    const std::string decoded = engine::html::decode(packet);
    const std::optional<int64_t> position = InvariantNumber::parseInteger(index);
    if (!position) {
        throw FormatError("the piece index \"" + index + "\" is not a decimal integer");
    }
    if (*position < 0) {
        // A whole packet; pieces of another packet held so far stay as they are.
        callback_socketMessage(decoded);
        return;
    }
    combinedString += decoded;
    if (*position != 0) {
        return;
    }
    const std::string joined = std::move(combinedString);
    combinedString.clear();
    callback_socketMessage(joined);
}

void SocketController::onCustomMessage(const std::string& packetText)
{
    const std::string decoded = engine::html::decode(packetText);
    const engine::Json packet = parsePacket(decoded);
    if (isDroppedType(packetType(packet)) || !isTableScene()) {
        return;
    }
    onPacketReceived.emit(packet);
    if (MessageController::messageManager == nullptr) {
        engine::log::warn(std::string(kLog) + "no table dispatcher for a custom message");
        return;
    }
    MessageController::messageManager->callbackMessage(packet);
}

void SocketController::callback_socketMessage(const std::string& packetText)
{
    const engine::Json packet = parsePacket(packetText);
    const std::string type = packetType(packet);
    if (isDroppedType(type)) {
        return;
    }
    onPacketReceived.emit(packet);
    if (isTableScene()) {
        if (MessageController::messageManager == nullptr) {
            engine::log::warn(std::string(kLog) + "no table dispatcher for " + type);
            return;
        }
        MessageController::messageManager->callbackMessage(packet);
        return;
    }
    routeLobbyPacket(packet);
}

void SocketController::routeLobbyPacket(const engine::Json& packet)
{
    // FIXME: the lobby's own packet rules (errors, failures, kick-out, restrictions, invitations,
    // promise answers) are not built yet; every packet goes to the lobby root as it stands.
    LobbyController* root = lobbyRoot();
    if (root == nullptr) {
        engine::log::warn(std::string(kLog) + "no lobby root for " + packetType(packet));
        return;
    }
    root->onSocketMessage(packet);
}

// Popups and the spinner.

CommonUiPopup* SocketController::popupBox() const
{
    if (isTableScene() && Tessary::tessary != nullptr) {
        if (const GameView* view = Tessary::tessary->viewAt(Tessary::tessary->gameChannel)) {
            if (CommonUiPopup* box = view->node()->getComponentInChildren<CommonUiPopup>(engine::Lookup::IncludeInactive)) {
                return box;
            }
        }
    }
    return CommonUiPopup::popup;
}

CommonUiLoading* SocketController::spinner() const
{
    if (isTableScene() && Tessary::tessary != nullptr) {
        if (const GameView* view = Tessary::tessary->viewAt(Tessary::tessary->gameChannel)) {
            if (CommonUiLoading* loading = view->node()->getComponentInChildren<CommonUiLoading>(engine::Lookup::IncludeInactive)) {
                return loading;
            }
        }
    }
    return CommonUiLoading::loading;
}

void SocketController::spinOn() const
{
    if (CommonUiLoading* loading = spinner()) {
        loading->spinOn();
    }
}

void SocketController::spinOff() const
{
    if (CommonUiLoading* loading = spinner()) {
        loading->spinOff();
    }
}

LobbyController* SocketController::lobbyRoot() const
{
    return LobbyController::find(lobbyCanvas != nullptr ? lobbyCanvas : node());
}

engine::Promise<engine::Json> SocketController::checkRestrictions(const engine::Json& payload)
{
    PlayRestrictionCheck::Options options;
    engine::Engine* owner = &engine();
    options.serverNowMillis = [owner]() {
        const int64_t offset = Global::global != nullptr ? Global::global->diffServerTime : 0;
        return owner->wallClock().nowUtcMillis() + offset;
    };
    options.showErrorPopup = !isTableScene();
    return PlayRestrictionCheck::run(payload, std::move(options));
}
