// The TLS (wss) connection.
#include "platform/webview/GameSocketStream.h"

#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket/ssl.hpp>

namespace engine::game_socket {

// Instantiates the connection template over a TLS stream, for which Beast's SSL headers supply the
// stream type and its WebSocket teardown.
std::shared_ptr<Connection> makeTlsConnection(
    boost::asio::io_context& context, const std::string& caFile, GameConnection::Handlers handlers)
{
    return std::make_shared<ConnectionOf<beast::ssl_stream<beast::tcp_stream>>>(context, caFile, std::move(handlers));
}

} // namespace engine::game_socket
