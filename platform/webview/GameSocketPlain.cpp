// The plain (ws) connection, allowed for loopback hosts only.
#include "platform/webview/GameSocketStream.h"

namespace engine::game_socket {

std::shared_ptr<Connection> makePlainConnection(
    boost::asio::io_context& context, const std::string& caFile, GameConnection::Handlers handlers)
{
    return std::make_shared<ConnectionOf<beast::tcp_stream>>(context, caFile, std::move(handlers));
}

} // namespace engine::game_socket
