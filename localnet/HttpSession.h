// One HTTP connection to the local network: reads requests, answers them from the back-end with
// the scenario's delays, and hands WebSocket upgrades to a game session.
#pragma once

#include "localnet/ServerContext.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>

#include <memory>
#include <optional>
#include <string>

namespace localnet {

class HttpSession : public std::enable_shared_from_this<HttpSession> {
public:
    HttpSession(boost::asio::ip::tcp::socket socket, ServerContext& context);

    void start();
    void stop();

    static constexpr std::size_t kMaxRequestBodyBytes = 1024 * 1024;

private:
    void readNext();
    void onRequest();
    void respond(const RouteAnswer& answer, bool keepAlive, bool headOnly);
    void writeBody(std::shared_ptr<std::string> body, std::size_t from, const RouteAnswer& answer, bool keepAlive);
    void finish(bool keepAlive, bool truncated);
    void holdSilently();

    ServerContext& m_context;
    boost::beast::tcp_stream m_stream;
    boost::beast::flat_buffer m_buffer;
    std::optional<boost::beast::http::request_parser<boost::beast::http::string_body>> m_parser;
    bool m_stopped = false;
};

} // namespace localnet
