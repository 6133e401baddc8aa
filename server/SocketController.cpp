// The bridge to the game-server connector page: web view, page calls, message paths,
// reassembly of pieces and the packet hand-over.
#include "server/SocketController.h"

#include "core/Broadcasts.h"
#include "core/Format.h"
#include "core/Global.h"
#include "lobby/LobbyController.h"
#include "platform/device/DeviceInfo.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/webview/ScriptLiteral.h"
#include "platform/webview/ScriptResult.h"
#include "platform/webview/WebView.h"
#include "popups/CommonUi.h"
#include "popups/CommonUiLoading.h"
#include "popups/CommonUiPopup.h"
#include "server/ConnectionRecovery.h"
#include "server/LobbyPacketRouting.h"
#include "server/PageMessages.h"
#include "server/PlayRestrictionCheck.h"

#include <exception>
#include <utility>

// Links the client to the connector page in a hidden web view. Outgoing packets become script
// calls run by evaluate; incoming messages pass the m_isOurPage gate in onWebViewMessage and go on
// to PageMessages. The normal order is start, createWebView, the page load and then
// connectSocketIO, which also needs a login token. Script calls made while there is no web view
// are dropped, not queued. The helper classes work on this object's state, such as combinedString,
// through the reference they get in the constructor.
SocketController* SocketController::socketManager = nullptr;

namespace {

constexpr std::string_view kLog = "bridge: ";

// Returns a complete script literal, so callers add no quotation marks. Without it a quote or line
// break in a password or payload would end the argument early and break the call.
std::string quote(std::string_view text)
{
    return engine::ScriptLiteral::quote(text);
}

} // namespace

// The helpers get this object while it is still being built. m_gsUrl and m_isOurPage are declared
// after them, so a helper's constructor may keep the reference but must not read those two.
SocketController::SocketController()
    : m_messages(std::make_unique<PageMessages>(*this))
    , m_lobbyRouting(std::make_unique<LobbyPacketRouting>(*this))
    , m_recovery(std::make_unique<ConnectionRecovery>(*this))
{
}

// Defined here because unique_ptr needs the complete types of WebView and the helpers to destroy
// them, and the header only declares these.
SocketController::~SocketController() = default;

void SocketController::awake()
{
    keepInstanceIn(socketManager);
    // The attempt made in start() may find no token yet; this broadcast lets the login ask for the
    // connection again.
    onMessage(std::string(Broadcasts::kOpenWebViewForSocketIO), [this](const std::any&) { OpenWebViewForSocketIO(); });
}

void SocketController::start()
{
    // Must be set before the web view opens: isTableScene() compares this copy, and while it is
    // empty connectSocketIO would report a table as "mc".
    scene = engine().scenes().activeSceneName();
    OpenWebViewForSocketIO();
}

void SocketController::onDestroy()
{
    // The page and its game-server connection end with the scene's bridge.
    webView.reset();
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
    // On a screen 1080 wide the frame starts at x = -3240 and is 540 wide, so its right edge lies
    // at -2700.
    const engine::ScreenSize screen = engine().services().device().screenSize();
    // Well outside the visible screen.
    webView->setFrame(engine::WebViewFrame{-3 * screen.width, 0, screen.width / 2, screen.height / 2});
    webView->setBackButtonEnabled(false);
    webView->shouldClose = [] { return false; };
    // Both signals are connected before loadPage, so no event of the load can be missed.
    webView->pageFinished.connect([this](const std::string& path, bool loaded) { onPageFinished(path, loaded); });
    webView->messageReceived.connect([this](const engine::WebViewMessage& message) { onWebViewMessage(message); });
    webView->registerMessageScheme(std::string(kMessageScheme));
    webView->loadPage(std::string(kPagePath));
    webView->show(0.4);
}

void SocketController::evaluate(const std::string& script, std::function<void(const std::string&)> completion)
{
    // The completion is dropped together with the script and never runs. A caller that owes
    // somebody an answer must check webView itself, as getHashingAuth and isSocketConnected do.
    if (!webView) {
        return;
    }
    webView->evaluateScript(script, std::move(completion));
}

// The page holds back its next message until it gets this call, so a handled message that is not
// acknowledged stops the flow.
void SocketController::acknowledge()
{
    static const std::string kAcknowledgement = "window.pushPacket();";
    evaluate(kAcknowledgement);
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
    // The address has to reach the page before startGame, which opens the connection.
    if (state->isTriedToFallbackUrl) {
        setGsUrl(Format::ToString(state->skinInfo["gsUrl"]));
    }
    spinOn();
    // Pieces left from an earlier connection would otherwise be joined to the first split message
    // of the new one.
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
    // The payload is serialised and then quoted, so the page receives a text and not an object:
    // {"a":1} arrives as a string of seven characters.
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
    // The parsed form is for the observers only; the page gets the caller's text unchanged.
    onPacketSent.emit(SendForm::WithoutChannel, -1, "DataSet", engine::Json::parse(query));
    evaluate("window.kSendCorePacket('DataSet', " + quote(query) + ");");
}

void SocketController::fetchRegisteredGames()
{
    sendCorePacket("RegisteredGames", engine::Json::object());
}

void SocketController::getHashingAuth(const std::string& id, const std::string& password, CallbackGetHashingAuth callback)
{
    // Stored before the script runs, because the page's answer comes as a separate message and
    // looks for the receiver here.
    callbackGetHashingAuth = std::move(callback);
    // The completion may run after this component is destroyed, so it checks a weak reference
    // first.
    auto self = weakRef(this);
    // The code tells only whether the script ran, not what the hash is. On success the receiver
    // stays in place for the page's message; only a failed run is answered here.
    evaluate("window.getHashingAuth(" + quote(id) + ", " + quote(password) + ");", [self](const std::string& code) {
        if (code != engine::script_result::kOk && self && self->callbackGetHashingAuth) {
            // A copy runs, so the receiver may replace itself.
            CallbackGetHashingAuth receiver = self->callbackGetHashingAuth;
            receiver("failure");
        }
    });
    // Without a web view evaluate drops the completion above, so the caller gets its failure from
    // this branch.
    if (!webView && callbackGetHashingAuth) {
        CallbackGetHashingAuth receiver = callbackGetHashingAuth;
        receiver("failure");
    }
}

// Follows the same scheme as getHashingAuth, with false as the answer for a failed call. The
// receiver is copied before it runs because it may ask again, which assigns the member it was
// called from.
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

// Only asks the page to close; isConnected is not changed here.
void SocketController::closeCoreServer()
{
    evaluate("window.closeCoreServer()");
}

void SocketController::cleanSplitStringsForWebView()
{
    // Both ends are emptied together, since a piece left on one side would be joined to a later
    // message.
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
        m_messages->handle(message);
    } catch (const std::exception& error) {
        // A broken message ends only itself; the next one is handled as usual.
        engine::log::error(std::string(kLog) + message.path + " failed: " + error.what());
    }
}

void SocketController::callback_socketMessage(const std::string& packetText)
{
    m_messages->routePacket(packetText);
}

// Popups and the spinner.

CommonUiPopup* SocketController::popupBox() const
{
    return CommonUi::frontPopup(engine());
}

void SocketController::spinOn() const
{
    // The spinner may be absent, in which case the request has no effect.
    if (CommonUiLoading* loading = CommonUi::frontSpinner(engine())) {
        loading->spinOn();
    }
}

void SocketController::spinOff() const
{
    if (CommonUiLoading* loading = CommonUi::frontSpinner(engine())) {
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
    // The check can outlast this call and even this component, so the clock function holds the
    // engine and not this.
    engine::Engine* owner = &engine();
    options.serverNowMillis = [owner]() {
        // Read at each call, so a server time difference that arrives later still counts. With a
        // local clock of 1000000 ms and a difference of -2500 the check sees 997500.
        const int64_t offset = Global::global != nullptr ? Global::global->diffServerTime : 0;
        return owner->wallClock().nowUtcMillis() + offset;
    };
    options.showErrorPopup = !isTableScene();
    return PlayRestrictionCheck::run(payload, std::move(options));
}
