// GameSocket's front: addresses, the connection of the moment and the polled I/O context. The
// connections themselves live in GameSocketPlain.cpp and GameSocketTls.cpp.
#include "platform/webview/GameSocket.h"

#include "platform/engine/WakePlan.h"
#include "platform/net/UrlPolicy.h"
#include "platform/webview/GameSocketConnection.h"

#include <boost/asio/io_context.hpp>
#include <boost/url/parse.hpp>

namespace engine {

namespace game_socket {

// Turns a socket address into a Target and keeps at most one current connection, plain or TLS by
// the address's scheme. open(), send() and close() only start work on that connection; its
// handlers run when poll() runs the io_context, so the page hears nothing unless poll() keeps
// being called. planWake() tells the frame loop when the next poll is worth making.
std::optional<Target> targetOf(const std::string& url, std::string* error)
{
    if (!UrlPolicy::isAllowedSocketUrl(url, error)) {
        return std::nullopt;
    }
    std::optional<UrlOrigin> origin = UrlPolicy::originOf(url);
    boost::system::result<boost::urls::url_view> parsed = boost::urls::parse_absolute_uri(url);
    if (!origin || !parsed) {
        if (error != nullptr) {
            *error = "not a socket address";
        }
        return std::nullopt;
    }
    Target target;
    target.tls = origin->scheme == "wss";
    target.host = origin->host;
    // start() parses the host with make_address(), which takes ::1 but not [::1]; hostHeader below
    // keeps the brackets. A host of [::1] on ws port 8080 gives host ::1 and header [::1]:8080.
    if (target.host.size() >= 2 && target.host.front() == '[') {
        target.host = target.host.substr(1, target.host.size() - 2);
    }
    target.port = origin->port;
    uint16_t defaultPort = target.tls ? 443 : 80;
    target.hostHeader = origin->host + (target.port == defaultPort ? std::string() : ":" + std::to_string(target.port));
    target.path = std::string(parsed->encoded_path());
    if (target.path.empty()) {
        target.path = "/";
    }
    if (parsed->has_query()) {
        target.path += "?" + std::string(parsed->encoded_query());
    }
    return target;
}

} // namespace game_socket

struct GameSocket::Io {
    boost::asio::io_context context;
    std::string caFile;
};

GameSocket::GameSocket(std::string caFile)
    : m_io(std::make_unique<Io>())
{
    m_io->caFile = std::move(caFile);
}

GameSocket::~GameSocket()
{
    // Unfinished operations may hold the connection until m_io goes; detaching first drops the
    // page's handlers now.
    if (m_connection) {
        m_connection->detach();
        m_connection.reset();
    }
}

bool GameSocket::open(const std::string& url, Handlers handlers, std::string* error)
{
    // The old connection goes before the address is checked, so a refused address leaves no
    // connection at all.
    if (m_connection) {
        m_connection->detach();
        m_connection.reset();
    }
    std::optional<game_socket::Target> target = game_socket::targetOf(url, error);
    if (!target) {
        return false;
    }
    m_connection = target->tls ? game_socket::makeTlsConnection(m_io->context, m_io->caFile, std::move(handlers))
                               : game_socket::makePlainConnection(m_io->context, m_io->caFile, std::move(handlers));
    m_connection->start(*target);
    return true;
}

void GameSocket::send(std::string text)
{
    if (m_connection) {
        m_connection->send(std::move(text));
    }
}

void GameSocket::close(uint16_t code, std::string reason)
{
    if (m_connection) {
        m_connection->close(code, std::move(reason));
    }
}

bool GameSocket::isOpen() const
{
    return m_connection && m_connection->isOpen();
}

bool GameSocket::poll()
{
    // An io_context that runs out of work stops, and its poll() then returns 0 at once; without
    // restart() a connection opened later would never move.
    if (m_io->context.stopped()) {
        m_io->context.restart();
    }
    return m_io->context.poll() > 0;
}

void GameSocket::planWake(WakePlan& plan) const
{
    if (!m_connection) {
        return;
    }
    const int descriptor = m_connection->waitingDescriptor();
    // kDone matches neither branch, so a finished connection asks for no wake.
    if (descriptor >= 0) {
        plan.watch(descriptor);
    } else if (descriptor == game_socket::Connection::kBusy) {
        plan.nextFrame();
    }
}

} // namespace engine
