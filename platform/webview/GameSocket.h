// The connector page's game-server connection: a WebSocket client (ws on loopback, wss
// elsewhere) on Boost.Beast, run without threads by polling its I/O from the frame loop.
#pragma once

#include "platform/webview/GameConnection.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

namespace game_socket {
class Connection;
}

class GameSocket : public GameConnection {
public:
    // Largest frame accepted from the server; a larger one ends the connection.
    static constexpr std::size_t kMaxFrameBytes = 4 * 1024 * 1024;

    // caFile: extra trust anchors (PEM) beside the system's; certificates are always checked.
    explicit GameSocket(std::string caFile = {});
    ~GameSocket();
    GameSocket(const GameSocket&) = delete;
    GameSocket& operator=(const GameSocket&) = delete;

    // ws is accepted only for loopback hosts.
    bool open(const std::string& url, Handlers handlers, std::string* error = nullptr) override;
    void send(std::string text) override;
    void close(uint16_t code = 1000, std::string reason = {}) override;
    bool isOpen() const override;
    bool poll() override;
    // Busy (connecting, writing, closing): the next frame; open and waiting: its descriptor.
    void planWake(WakePlan& plan) const override;

private:
    struct Io;

    std::unique_ptr<Io> m_io;
    std::shared_ptr<game_socket::Connection> m_connection;
};

} // namespace engine
