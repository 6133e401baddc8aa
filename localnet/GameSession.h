// One game-server client of the local network: a WebSocket on Beast that runs the game server's
// steps for every frame it receives.
#pragma once

#include "localnet/GameServer.h"
#include "localnet/ServerContext.h"

#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/websocket/stream.hpp>

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace localnet {

class GameSession : public std::enable_shared_from_this<GameSession> {
public:
    GameSession(boost::beast::tcp_stream stream, ServerContext& context);

    // Completes the upgrade the HTTP session received, then reads frames.
    void accept(boost::beast::http::request<boost::beast::http::string_body> request);

    void sendText(std::string text);
    void sendBinary(std::string bytes);
    void close(uint16_t code, std::string reason);
    // Drops the connection without a close frame.
    void drop();
    bool isOpen() const { return m_open; }

    void perform(const std::vector<GameStep>& steps);

private:
    struct Outgoing {
        std::string bytes;
        bool binary = false;
    };

    void readNext();
    void writeNext();
    void run(const GameStep& step);

    ServerContext& m_context;
    boost::beast::websocket::stream<boost::beast::tcp_stream> m_socket;
    boost::beast::flat_buffer m_buffer;
    std::deque<Outgoing> m_writes;
    GameClientState m_state;
    bool m_open = false;
    bool m_closing = false;
};

} // namespace localnet
