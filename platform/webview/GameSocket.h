// The connector page's game-server connection: a WebSocket client (ws on loopback, wss
// elsewhere) on Boost.Beast, run without threads by polling its I/O from the frame loop.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class GameSocket {
public:
    struct CloseInfo {
        // A close frame came from the server (code and reason are its); otherwise the connection
        // failed or dropped and `error` says how.
        bool closedByServer = false;
        uint16_t code = 0;
        std::string reason;
        std::string error;
    };

    struct Handlers {
        std::function<void()> opened;
        std::function<void(std::string text)> text;
        // A frame the protocol does not allow (binary).
        std::function<void()> unexpectedFrame;
        // Once per connection that was not closed from this side.
        std::function<void(const CloseInfo&)> closed;
    };

    // Largest frame accepted from the server; a larger one ends the connection.
    static constexpr std::size_t kMaxFrameBytes = 4 * 1024 * 1024;

    // caFile: extra trust anchors (PEM) beside the system's; certificates are always checked.
    explicit GameSocket(std::string caFile = {});
    ~GameSocket();
    GameSocket(const GameSocket&) = delete;
    GameSocket& operator=(const GameSocket&) = delete;

    // Starts connecting; the previous connection, if any, is dropped without its handlers. False
    // (with the reason) when the address is refused: ws is accepted only for loopback hosts.
    bool open(const std::string& url, Handlers handlers, std::string* error = nullptr);
    // Queues a text frame; dropped unless the connection is open.
    void send(std::string text);
    // Closes from this side with a close frame; no handler runs for this connection afterwards.
    void close(uint16_t code = 1000, std::string reason = {});
    bool isOpen() const;

    // Runs the I/O that is ready, without waiting.
    void poll();

private:
    struct Io;
    class Connection;
    template <class Stream>
    class ConnectionOf;

    std::unique_ptr<Io> m_io;
    std::shared_ptr<Connection> m_connection;
};

} // namespace engine
