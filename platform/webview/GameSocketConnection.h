// The WebSocket connections behind GameSocket: one class template for plain and TLS streams,
// each compiled in a file of its own. Only GameSocket's own files include this.
#pragma once

#include "platform/webview/GameConnection.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace boost::asio {
class io_context;
}

namespace engine::game_socket {

struct Target {
    std::string host;       // without brackets
    uint16_t port = 0;
    std::string hostHeader; // host[:port] as the handshake names it
    std::string path;       // path and query
    bool tls = false;
};

// Where a socket address leads; nullopt (with the reason) for an address that is refused.
std::optional<Target> targetOf(const std::string& url, std::string* error);

class Connection {
public:
    virtual ~Connection() = default;
    virtual void start(const Target& target) = 0;
    virtual void send(std::string text) = 0;
    virtual void close(uint16_t code, std::string reason) = 0;
    virtual void detach() = 0;
    virtual bool isOpen() const = 0;
    // What the connection waits for: kDone once its socket is closed, kBusy while it resolves,
    // connects, writes or closes, otherwise its socket's descriptor, readable when the server
    // sends.
    virtual int waitingDescriptor() const = 0;
    static constexpr int kBusy = -1;
    static constexpr int kDone = -2;
};

std::shared_ptr<Connection> makePlainConnection(
    boost::asio::io_context& context, const std::string& caFile, GameConnection::Handlers handlers);
std::shared_ptr<Connection> makeTlsConnection(
    boost::asio::io_context& context, const std::string& caFile, GameConnection::Handlers handlers);

} // namespace engine::game_socket
