// Our connector page, natively: the page functions the bridge calls, the messages it sends back
// as "mistvale" URLs, and the game-server connection behind them.
#pragma once

#include "platform/webview/ConnectorOutbox.h"
#include "platform/webview/ConnectorPageSettings.h"
#include "platform/webview/GameConnection.h"
#include "platform/webview/NativePage.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Engine;
class Json;

class ConnectorPage : public NativePage {
public:
    static constexpr std::string_view kPagePath = "local_www/webview.html";
    static constexpr std::string_view kMessageScheme = "mistvale";

    enum class State {
        Idle,          // before startGame
        Connecting,    // transport and WebSocket handshake
        LoggingIn,     // login sent, waiting for its answer
        Open,          // logged in; packets flow
        Reconnecting,  // lost; waiting for the next attempt
        Closed,        // closed on purpose, refused or closed by the server; no attempts
    };

    ConnectorPage(Engine& engine, ConnectorPageSettings settings);
    ~ConnectorPage() override;

    std::string call(const ScriptCall& call) override;
    bool poll() override;
    void planWake(WakePlan& plan) const override;
    bool isSensitive(std::string_view function) const override { return function == "getHashingAuth"; }
    std::string_view messageScheme() const override { return kMessageScheme; }
    bool takeMessage(WebViewMessage& message) override { return m_outbox.takeNext(message); }

    State state() const { return m_state; }
    const ConnectorOutbox& outbox() const { return m_outbox; }
    // The address the next connection attempt uses.
    std::string serverUrl() const;

private:
    struct Session {
        std::string clientKind;
        std::string token;
        std::string environment;
        std::string platform;
        std::string extra;
    };

    std::string startGame(const ScriptCall& call);
    std::string sendPacket(const ScriptCall& call, bool withChannel);
    std::string getHashingAuth(const ScriptCall& call);
    std::string setGsUrl(const ScriptCall& call);
    std::string closeCoreServer();

    void connect();
    void onOpened();
    void onFrame(std::string text);
    void onClosed(const GameConnection::CloseInfo& info);
    void onLoginResult(const Json& payload);
    // The page gives up on the current connection (broken frame, silence, no login answer).
    void dropConnection(const std::string& why, uint16_t code);
    void connectionLost();
    void reportLoss();
    int64_t now() const;

    Engine& m_engine;
    ConnectorPageSettings m_settings;
    ConnectorOutbox m_outbox;
    std::unique_ptr<GameConnection> m_socket;
    State m_state = State::Idle;
    Session m_session;
    std::string m_serverUrlOverride;
    bool m_everOpened = false;
    bool m_lossReported = false;
    std::size_t m_reconnectAttempt = 0;
    int64_t m_loginDeadline = 0;
    int64_t m_nextHeartbeat = 0;
    int64_t m_lastFrame = 0;
    int64_t m_reconnectAt = 0;
};

} // namespace engine
