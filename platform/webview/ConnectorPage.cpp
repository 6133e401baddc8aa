// The connector page: page functions, the login and lifecycle of the game-server connection,
// and the messages that report it to the bridge.
#include "platform/webview/ConnectorPage.h"

#include "platform/engine/Engine.h"
#include "platform/engine/WakePlan.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/net/HtmlEntities.h"
#include "platform/net/LoginCredential.h"
#include "platform/net/UrlCoding.h"
#include "platform/net/UrlPolicy.h"
#include "platform/webview/FrameHeader.h"
#include "platform/webview/GameSocket.h"
#include "platform/webview/ScriptResult.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {

// Runs one game-server session for a page. Script calls arrive through call(), socket events
// through the handlers set in connect(), and deadlines through poll(), which has to run regularly
// because it drives the socket as well. m_state goes from Connecting through LoggingIn to Open; a
// loss leads to Reconnecting, and a deliberate end to Closed. Whatever the bridge should learn is
// queued in m_outbox, and the "pushPacket" call releases the next message there. planWake names
// the same deadlines that poll() checks.
constexpr std::string_view kLog = "connector: ";

// The count is checked first, so after a true answer callers may index that many arguments.
bool allStrings(const ScriptCall& call, std::size_t count)
{
    if (call.arguments.size() != count) {
        return false;
    }
    return std::all_of(call.arguments.begin(), call.arguments.end(), [](const ScriptValue& value) { return value.isString(); });
}

std::string code(std::string_view value)
{
    return std::string(value);
}

// The payload member is present in each frame, as null when the payload is empty, while the
// channel is left out of the header when there is none.
Json packetFrame(const std::string& type, std::optional<int64_t> channel, Json payload)
{
    Json header = Json::object();
    header.set("type", type);
    if (channel) {
        header.set("channel", static_cast<long long>(*channel));
    }
    Json frame = Json::object();
    frame.set("header", header);
    frame.set("payload", payload.isEmpty() ? Json(nullptr) : payload);
    return frame;
}

// A server close frame with one of these codes means "come back later"; any other close frame
// is the server ending the session on purpose.
bool invitesReconnect(uint16_t closeCode)
{
    // In WebSocket terms these are going away, service restart and try again later.
    return closeCode == 1001 || closeCode == 1012 || closeCode == 1013;
}

} // namespace

// The outbox and the socket are built from m_settings, so the class has to declare m_settings
// before both: members are initialised in declaration order, not in the order written here.
ConnectorPage::ConnectorPage(Engine& engine, ConnectorPageSettings settings)
    : m_engine(engine)
    , m_settings(std::move(settings))
    , m_outbox(m_settings.maxPieceBytes)
    , m_socket(m_settings.makeConnection ? m_settings.makeConnection() : nullptr)
{
    // Covers a missing factory as well as one that returns null, so m_socket is set from here on.
    if (!m_socket) {
        m_socket = std::make_unique<GameSocket>(m_settings.caFile);
    }
}

ConnectorPage::~ConnectorPage()
{
    // A page that never started or has already ended has no connection to say goodbye on.
    if (m_state != State::Idle && m_state != State::Closed) {
        m_socket->close(1001, "page unloaded");
        // Gives the close frame its chance to leave before the socket goes.
        m_socket->poll();
    }
}

// The login, heartbeat, silence and reconnect times are all measured on this engine clock; the
// wall clock serves only for the server-time offset.
int64_t ConnectorPage::now() const
{
    return m_engine.time().timeMicros();
}

// An address from setGsUrl wins over the one for the environment, and that over the default. It is
// looked up on each connect, so a new override takes effect with the next connection, and it
// survives startGame.
std::string ConnectorPage::serverUrl() const
{
    if (!m_serverUrlOverride.empty()) {
        return m_serverUrlOverride;
    }
    auto found = m_settings.serverUrls.find(m_session.environment);
    return found != m_settings.serverUrls.end() ? found->second : m_settings.defaultServerUrl;
}

// The returned text is only a result code. Functions that produce data queue it as a callback
// message, which the bridge receives later in its turn.
std::string ConnectorPage::call(const ScriptCall& scriptCall)
{
    const std::string& function = scriptCall.function;
    std::string result;
    if (function == "pushPacket") {
        // This call is how the bridge acknowledges a message, which lets the next one leave the
        // outbox. A call with nothing awaited is logged and still answers kOk.
        if (!m_outbox.acknowledge()) {
            log::debug(std::string(kLog) + "acknowledgement without a message waiting for it");
        }
        result = code(script_result::kOk);
    } else if (function == "startGame") {
        result = startGame(scriptCall);
    } else if (function == "kSendCorePacket") {
        result = sendPacket(scriptCall, false);
    } else if (function == "kSendCorePacketWithChannel") {
        result = sendPacket(scriptCall, true);
    } else if (function == "isSocketConnected") {
        // Connected means logged in: during Connecting, LoggingIn and Reconnecting the answer is
        // "false".
        m_outbox.push("callback_isSocketConnected", {{"connected", m_state == State::Open ? "true" : "false"}});
        result = code(script_result::kOk);
    } else if (function == "getHashingAuth") {
        result = getHashingAuth(scriptCall);
    } else if (function == "closeCoreServer") {
        result = closeCoreServer();
    } else if (function == "cleanSplitStringsForWebView") {
        m_outbox.dropPieces();
        result = code(script_result::kOk);
    } else if (function == "setGsUrl") {
        result = setGsUrl(scriptCall);
    } else {
        log::warn(std::string(kLog) + "no page function " + function);
        result = code(script_result::kUnknownFunction);
    }
    return result;
}

std::string ConnectorPage::startGame(const ScriptCall& call)
{
    // Checked before anything is touched, so a bad call leaves a running session as it was.
    if (!allStrings(call, 5)) {
        log::warn(std::string(kLog) + "startGame needs five texts");
        return code(script_result::kBadArguments);
    }
    if (m_state != State::Idle && m_state != State::Closed) {
        m_socket->close(1000, "restarted");
    }
    // The texts fill Session in the order of its fields, so the script's argument order and the
    // struct must stay in step.
    m_session = Session{call.arguments[0].text, call.arguments[1].text, call.arguments[2].text, call.arguments[3].text, call.arguments[4].text};
    // With this reset, the next login is announced as opened and not as reopened.
    m_everOpened = false;
    m_lossReported = false;
    m_reconnectAttempt = 0;
    // Pieces of the old connection's packets would corrupt the bridge's emptied piece buffer.
    m_outbox.dropPieces();
    connect();
    return code(script_result::kOk);
}

// Arguments are judged before the connection, so a malformed call gets kBadArguments even while
// offline.
std::string ConnectorPage::sendPacket(const ScriptCall& call, bool withChannel)
{
    std::size_t expected = withChannel ? 3 : 2;
    const std::string name = withChannel ? "kSendCorePacketWithChannel" : "kSendCorePacket";
    if (call.arguments.size() != expected) {
        log::warn(std::string(kLog) + name + " needs " + std::to_string(expected) + " arguments");
        return code(script_result::kBadArguments);
    }
    std::optional<int64_t> channel;
    // Walks the arguments so that a leading channel moves the others by one: type and payload are
    // at 0 and 1 without it, at 1 and 2 with it.
    std::size_t at = 0;
    if (withChannel) {
        const ScriptValue& value = call.arguments[at++];
        // The channel has to fit 32 signed bits: 3000000000 is a whole number but is refused.
        if (!value.isNumber() || !value.isInteger || value.integer < std::numeric_limits<int32_t>::min()
            || value.integer > std::numeric_limits<int32_t>::max()) {
            log::warn(std::string(kLog) + name + ": the channel is not a whole number");
            return code(script_result::kBadArguments);
        }
        channel = value.integer;
    }
    const ScriptValue& type = call.arguments[at++];
    const ScriptValue& payloadValue = call.arguments[at];
    if (!type.isString() || type.text.empty()) {
        log::warn(std::string(kLog) + name + ": the packet type is missing");
        return code(script_result::kBadArguments);
    }
    // Stays null when the script passes null, which is a valid packet without a payload.
    Json payload(nullptr);
    if (payloadValue.isString()) {
        std::string error;
        std::optional<Json> parsed = Json::parseStrict(payloadValue.text, &error);
        // Re-printing the parsed payload keeps anything but one JSON object (or null) out of the
        // frame, so a payload text can never add members to the envelope.
        if (!parsed || !(parsed->isObject() || parsed->isNull())) {
            log::warn(std::string(kLog) + name + " " + type.text + ": the payload is not a JSON object" + (error.empty() ? "" : " (" + error + ")"));
            return code(script_result::kBadArguments);
        }
        payload = *parsed;
    } else if (payloadValue.type != ScriptValue::Type::Null) {
        log::warn(std::string(kLog) + name + " " + type.text + ": the payload is not a text");
        return code(script_result::kBadArguments);
    }
    // Open means the login has succeeded; the socket is asked too, as it may have closed while
    // m_state still says Open. The packet is not kept for a later connection, so the caller has to
    // send it again.
    if (m_state != State::Open || !m_socket->isOpen()) {
        log::warn(std::string(kLog) + "dropped " + type.text + ": not connected");
        return code(script_result::kNotConnected);
    }
    m_socket->send(packetFrame(type.text, channel, payload).dump());
    return code(script_result::kOk);
}

// Needs no connection: the credential is computed here, and the result goes out as a message.
std::string ConnectorPage::getHashingAuth(const ScriptCall& call)
{
    if (!allStrings(call, 2)) {
        log::warn(std::string(kLog) + "getHashingAuth needs an identifier and a password");
        return code(script_result::kBadArguments);
    }
    LoginCredential credential = LoginCredential::fromPassword(call.arguments[0].text, call.arguments[1].text);
    m_outbox.push("callback_getHashingAuth", {{"auth", credential.encoded()}});
    return code(script_result::kOk);
}

std::string ConnectorPage::setGsUrl(const ScriptCall& call)
{
    if (!allStrings(call, 1)) {
        return code(script_result::kBadArguments);
    }
    std::string reason;
    // A refused address leaves the earlier override in place.
    if (!UrlPolicy::isAllowedSocketUrl(call.arguments[0].text, &reason)) {
        log::warn(std::string(kLog) + "refused game-server address " + call.arguments[0].text + ": " + reason);
        return code(script_result::kBadArguments);
    }
    m_serverUrlOverride = call.arguments[0].text;
    return code(script_result::kOk);
}

std::string ConnectorPage::closeCoreServer()
{
    // Read before the state changes below, so closing a page that was not running reports no loss.
    bool active = m_state != State::Idle && m_state != State::Closed;
    m_socket->close(1000, "client closed");
    // Also cancels a pending reconnect, because poll() does nothing in this state.
    m_state = State::Closed;
    if (active) {
        reportLoss();
    }
    return code(script_result::kOk);
}

void ConnectorPage::connect()
{
    std::string url = serverUrl();
    // This text is logged when the address is empty, since open() is then not called and cannot
    // give a reason.
    std::string error = "no game-server address for environment " + m_session.environment;
    GameConnection::Handlers handlers;
    // The handlers capture this page, so the socket must not call them after the page is gone.
    handlers.opened = [this]() { onOpened(); };
    handlers.text = [this](std::string text) { onFrame(std::move(text)); };
    handlers.unexpectedFrame = [this]() { dropConnection("binary frame from the server", 1003); };
    handlers.closed = [this](const GameConnection::CloseInfo& info) { onClosed(info); };
    if (url.empty() || !m_socket->open(url, std::move(handlers), &error)) {
        log::error(std::string(kLog) + "cannot connect: " + error);
        // An address that cannot be opened is not tried again: poll() does not leave Closed, and
        // only startGame connects anew.
        m_state = State::Closed;
        reportLoss();
        return;
    }
    m_state = State::Connecting;
    // One deadline covers the connecting and the wait for the login answer; onOpened does not
    // extend it.
    m_loginDeadline = now() + Time::toMicros(m_settings.loginTimeoutSeconds);
}

// An open socket is not yet a usable session. The login goes out here, and only its answer, in
// onLoginResult, moves the state to Open.
void ConnectorPage::onOpened()
{
    m_state = State::LoggingIn;
    m_lastFrame = now();
    Json payload = Json::object();
    payload.set("token", m_session.token);
    payload.set("environment", m_session.environment);
    payload.set("platform", m_session.platform);
    payload.set("client", m_session.clientKind);
    payload.set("extra", m_session.extra);
    m_socket->send(packetFrame("Login", std::nullopt, payload).dump());
}

void ConnectorPage::onFrame(std::string text)
{
    // Any text frame counts as a sign of life, even one that is ignored below, so it puts off the
    // silence timeout.
    m_lastFrame = now();
    std::string error;
    // A frame that goes whole is read once, here, and the bridge takes the document with the
    // message; a longer one goes in pieces that the bridge joins and reads, so the page
    // reads only its header, without building the document.
    std::optional<Json> document;
    std::optional<FrameHeader> scanned;
    std::optional<BasicFrameHeader<std::string_view>> header;
    // The same bound as in pushPacket, so a frame without a document here is one that will be
    // split there.
    if (text.size() <= m_outbox.maxPieceBytes()) {
        document = Json::parseStrict(text, &error);
        if (document) {
            header = FrameHeader::of(*document);
        }
    } else {
        scanned = FrameHeader::scan(text, &error);
        if (scanned) {
            header = scanned->view();
        }
    }
    // A frame without a header object or a type ends the connection instead of being skipped.
    if (!header || !header->isObject || !header->hasHeaderObject || !header->type || header->type->empty()) {
        dropConnection("broken frame from the server" + (error.empty() ? std::string() : ": " + error), 1007);
        return;
    }
    // Compared as a view, whose length is checked before its characters. It views the document
    // or the scanned header, which stay until the frame is queued.
    const std::string_view type = *header->type;
    // Called only for the types that need the payload, so a long ordinary packet goes through
    // without being parsed as a whole.
    auto payload = [&text, &document]() { return document ? (*document)["payload"] : Json::parse(text)["payload"]; };
    if (m_state == State::LoggingIn) {
        if (type == "LoginResult") {
            onLoginResult(payload());
        } else {
            log::warn(std::string(kLog) + "ignored " + std::string(type) + " before the login answer");
        }
        return;
    }
    // Frames that still arrive after the page has closed or lost the connection are discarded.
    if (m_state != State::Open) {
        return;
    }
    // A heartbeat has done its work by setting m_lastFrame above, and a second login answer
    // changes nothing.
    if (type == "HeartBeat" || type == "LoginResult") {
        return;
    }
    if (type == "Welcome") {
        const Json serverTime = payload()["serverTime"];
        if (!serverTime.isNumber()) {
            log::warn(std::string(kLog) + "welcome without a server time; offset 0");
        }
        int64_t difference = 0;
        // A server time at the ends of the 64-bit range must not overflow the difference.
        if (serverTime.isNumber()
            && __builtin_sub_overflow(serverTime.asInt(), m_engine.wallClock().nowUtcMillis(), &difference)) {
            // Only the direction matters after an overflow, and the sign of the server time gives
            // it; the clamp below then cuts the value to 32 bits.
            difference = serverTime.asInt() < 0 ? std::numeric_limits<int64_t>::min()
                                                : std::numeric_limits<int64_t>::max();
        }
        // The offset is server time minus local time in milliseconds, so a server half a second
        // ahead gives 500. The 32-bit limits allow about 24.8 days either way.
        int64_t clamped = std::clamp<int64_t>(difference, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
        if (clamped != difference) {
            log::warn(std::string(kLog) + "server-time offset out of range; clamped");
        }
        m_outbox.push("callback_welcome", {{"diffServerTime", std::to_string(clamped)}});
        return;
    }
    if (type == "Joined") {
        const Json joined = payload();
        // A payload that is not an object is reported as an empty one, so the callback still goes
        // out.
        std::string packet = joined.isObject() ? joined.dump() : "{}";
        m_outbox.push("callback_joined", {{"packet", url::percentEncode(packet)}});
        return;
    }
    if (type == "Unjoined") {
        m_outbox.push("callback_unjoined");
        return;
    }
    if (header->custom) {
        // The whole frame goes as one message whatever its size, and without an acknowledgement it
        // does not hold up the queue.
        m_outbox.pushUnacknowledged("callback_customMessage", {{"packet", html::encode(text)}});
        return;
    }
    if (document) {
        // Both moves end the life of what the type and header view, so neither may be read after
        // this.
        m_outbox.pushParsedPacket(std::move(text), std::move(*document));
        return;
    }
    m_outbox.pushPacket(std::move(text));
}

void ConnectorPage::onLoginResult(const Json& payload)
{
    if (!payload["success"].asBool()) {
        log::warn(std::string(kLog) + "the game server refused the login: " + payload["failure"].asString("no reason"));
        m_socket->close(1000, "login refused");
        // Closed and not Reconnecting: the same login would be repeated on each try. The bridge
        // gets the force-closed message instead of the ordinary loss.
        m_state = State::Closed;
        m_outbox.push("callback_socketForceClosed");
        return;
    }
    m_state = State::Open;
    // The next loss starts again at the first reconnect delay.
    m_reconnectAttempt = 0;
    // Allows the next loss to be reported; until a login succeeds, failed tries stay silent.
    m_lossReported = false;
    m_nextHeartbeat = now() + Time::toMicros(m_settings.heartbeatIntervalSeconds);
    // Reads m_everOpened before it is set below, so only the first login since startGame is
    // announced as opened.
    m_outbox.push(m_everOpened ? "callback_socketReopened" : "callback_socketOpened");
    m_everOpened = true;
}

void ConnectorPage::onClosed(const GameConnection::CloseInfo& info)
{
    // The page had already settled the end itself, for example in closeCoreServer, so there is
    // nothing left to report.
    if (m_state == State::Idle || m_state == State::Closed) {
        return;
    }
    // A server close with code 1000 ends the session for good, while 1001 or a network failure
    // goes on to a reconnect.
    if (info.closedByServer && !invitesReconnect(info.code)) {
        log::info(std::string(kLog) + "the server closed the connection (" + std::to_string(info.code) + " " + info.reason + ")");
        m_state = State::Closed;
        m_outbox.push("callback_socketForceClosed");
        return;
    }
    log::warn(std::string(kLog) + "connection lost: "
        + (info.closedByServer ? "server going away (" + std::to_string(info.code) + ")" : info.error));
    connectionLost();
}

void ConnectorPage::dropConnection(const std::string& why, uint16_t closeCode)
{
    log::warn(std::string(kLog) + why + "; dropping the connection");
    // A WebSocket close frame has room for 123 bytes of reason, and this text may include a
    // parser's message of any length.
    m_socket->close(closeCode, why.substr(0, 100));
    connectionLost();
}

void ConnectorPage::connectionLost()
{
    reportLoss();
    m_state = State::Reconnecting;
    const std::vector<double>& delays = m_settings.reconnectDelaysSeconds;
    // Delays of 1, 2 and 5 seconds give waits of 1, 2, 5, 5 and so on, the last one repeating. An
    // empty list means one second each time, and it must be tested first because size() - 1 would
    // wrap around.
    double delay = delays.empty() ? 1.0 : delays[std::min(m_reconnectAttempt, delays.size() - 1)];
    ++m_reconnectAttempt;
    m_reconnectAt = now() + Time::toMicros(delay);
}

// Each failed reconnect passes through here again, but the flag holds the bridge to one message
// for the whole outage.
void ConnectorPage::reportLoss()
{
    if (!m_lossReported) {
        m_lossReported = true;
        m_outbox.push("callback_socketClosed");
    }
}

bool ConnectorPage::poll()
{
    // The socket goes first because its handlers can change m_state. A login answer that arrives
    // in this round is thus handled before the deadline is judged.
    bool moved = m_socket->poll();
    int64_t current = now();
    switch (m_state) {
    case State::Connecting:
    case State::LoggingIn:
        if (current >= m_loginDeadline) {
            dropConnection("no login answer in time", 1000);
            moved = true;
        }
        break;
    case State::Open:
        // Checked before the heartbeat, so a connection given up as silent gets no further frame.
        if (current - m_lastFrame >= Time::toMicros(m_settings.silenceTimeoutSeconds)) {
            dropConnection("the server went silent", 1000);
            moved = true;
        } else if (current >= m_nextHeartbeat) {
            m_socket->send(packetFrame("HeartBeat", std::nullopt, Json::object()).dump());
            // Counted from now and not from the missed time, so a late poll sends one heartbeat
            // instead of several in a row.
            m_nextHeartbeat = current + Time::toMicros(m_settings.heartbeatIntervalSeconds);
            moved = true;
        }
        break;
    case State::Reconnecting:
        if (current >= m_reconnectAt) {
            connect();
            moved = true;
        }
        break;
    case State::Idle:
    case State::Closed:
        break;
    }
    return moved;
}

// Has to name each deadline that poll() acts on; one left out here could be noticed only when
// something else wakes the engine.
void ConnectorPage::planWake(WakePlan& plan) const
{
    // A message that may go asks for an immediate wake. One held behind the gate does not, as its
    // release comes through call().
    if (!m_outbox.isAwaitingAcknowledgement() && m_outbox.queued() > 0) {
        plan.now();
    }
    switch (m_state) {
    case State::Connecting:
    case State::LoggingIn:
        plan.at(m_loginDeadline);
        break;
    case State::Open:
        plan.at(m_lastFrame + Time::toMicros(m_settings.silenceTimeoutSeconds));
        plan.at(m_nextHeartbeat);
        break;
    case State::Reconnecting:
        plan.at(m_reconnectAt);
        break;
    case State::Idle:
    case State::Closed:
        break;
    }
    m_socket->planWake(plan);
}

} // namespace engine
