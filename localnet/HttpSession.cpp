// The local network's HTTP session: request parsing, delayed and chunked answers, upgrades.
#include "localnet/HttpSession.h"

#include "localnet/GameSession.h"
#include "platform/net/UrlCoding.h"

#include <boost/asio/write.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket/rfc6455.hpp>

#include <algorithm>
#include <array>

namespace localnet {

namespace beast = boost::beast;
namespace http = beast::http;

namespace {

// Serves one connection request by request: readNext() parses a request, onRequest() records it
// and gets the back-end's answer, a timer runs respond(), which writes the head, and writeBody()
// sends what is left until finish() closes the connection or reads again. An upgrade on the game
// path moves the socket to a GameSession and ends this session instead. The pending operation or
// timer holds the shared pointer that keeps the session alive, and m_stopped tells handlers that
// run late to do nothing.
std::string generatedBody(int64_t size)
{
    std::string body(static_cast<std::size_t>(size), '\0');
    for (std::size_t index = 0; index < body.size(); ++index) {
        body[index] = static_cast<char>('a' + index % 26);
    }
    return body;
}

// HTTP gives these statuses no body, so respond() leaves out Content-Length for them and drops any
// body the answer carries.
bool hasNoBody(int status)
{
    return (status >= 100 && status < 200) || status == 204 || status == 304;
}

} // namespace

HttpSession::HttpSession(boost::asio::ip::tcp::socket socket, ServerContext& context)
    : m_context(context)
    , m_stream(std::move(socket))
{
}

void HttpSession::start()
{
    readNext();
}

// Closing the socket aborts a pending read or write, whose handler then sees an error and lets go
// of the session; the flag covers timers that are still to fire.
void HttpSession::stop()
{
    m_stopped = true;
    boost::system::error_code ignored;
    m_stream.socket().close(ignored);
}

void HttpSession::readNext()
{
    if (m_stopped) {
        return;
    }
    // A Beast parser takes one message only, so every request gets a new one. m_buffer stays,
    // since it may already hold the start of the next request.
    m_parser.emplace();
    m_parser->body_limit(kMaxRequestBodyBytes);
    auto self = shared_from_this();
    http::async_read(m_stream, m_buffer, *m_parser, [self](const boost::system::error_code& error, std::size_t) {
        if (error || self->m_stopped) {
            boost::system::error_code ignored;
            self->m_stream.socket().shutdown(boost::asio::ip::tcp::socket::shutdown_send, ignored);
            return;
        }
        self->onRequest();
    });
}

void HttpSession::onRequest()
{
    http::request<http::string_body> request = m_parser->release();
    std::string target(request.target());
    std::size_t question = target.find('?');

    // The path is compared without its query string. An upgrade for another path is recorded and
    // answered like a plain request.
    if (beast::websocket::is_upgrade(request) && target.substr(0, question) == m_context.gamePath()) {
        auto game = std::make_shared<GameSession>(std::move(m_stream), m_context);
        game->accept(std::move(request));
        m_stopped = true;
        return;
    }

    RecordedRequest recorded;
    recorded.method = std::string(request.method_string());
    recorded.target = target;
    recorded.path = engine::url::percentDecode(target.substr(0, question));
    if (question != std::string::npos) {
        recorded.query = engine::url::queryArguments(target.substr(question + 1));
    }
    for (const auto& field : request) {
        recorded.headers.push_back({std::string(field.name_string()), std::string(field.value())});
    }
    recorded.body = request.body();
    RouteAnswer answer = m_context.backEnd().answer(recorded);
    m_context.recordRequest(std::move(recorded));

    bool keepAlive = request.keep_alive();
    bool headOnly = request.method() == http::verb::head;
    if (answer.isSilent()) {
        holdSilently();
        return;
    }
    auto self = shared_from_this();
    // Even an answer without delay goes through the timers, so respond() runs from the network's
    // step loop and never inside this handler.
    m_context.schedule(answer.delaySeconds, [self, answer, keepAlive, headOnly]() { self->respond(answer, keepAlive, headOnly); });
}

void HttpSession::respond(const RouteAnswer& answer, bool keepAlive, bool headOnly)
{
    if (m_stopped) {
        return;
    }
    auto body = std::make_shared<std::string>(answer.generatedBytes > 0 ? generatedBody(answer.generatedBytes) : answer.body);
    auto status = static_cast<unsigned>(answer.status);
    std::string head = "HTTP/1.1 " + std::to_string(status) + " " + std::string(http::obsolete_reason(http::int_to_status(status))) + "\r\n";
    for (const engine::HttpHeader& header : answer.headers) {
        head += header.name + ": " + header.value + "\r\n";
    }
    if (!hasNoBody(answer.status)) {
        // Taken before the body is cleared for HEAD, whose answer announces the size a GET would
        // get. It counts the full body even when truncateAfterBytes will cut it short.
        head += "Content-Length: " + std::to_string(body->size()) + "\r\n";
    }
    head += keepAlive ? "Connection: keep-alive\r\n\r\n" : "Connection: close\r\n\r\n";
    if (headOnly || hasNoBody(answer.status)) {
        body->clear();
    }
    auto self = shared_from_this();
    bool whole = answer.chunkBytes <= 0 && answer.truncateAfterBytes < 0;
    if (whole) {
        // Head and body in one write, as most servers send a small answer.
        head += *body;
        // The body has left with the head, so writeBody() finds nothing to send and goes straight
        // to finish(), with the answer not counted as truncated.
        body->clear();
    }
    // Asio does not copy the bytes it writes, so the handler holds the text until the write ends.
    auto headText = std::make_shared<std::string>(std::move(head));
    boost::asio::async_write(m_stream.socket(), boost::asio::buffer(*headText),
        [self, headText, body, answer, keepAlive](const boost::system::error_code& error, std::size_t) {
            if (error || self->m_stopped) {
                return;
            }
            self->writeBody(body, 0, answer, keepAlive);
        });
}

// Sends one piece per call and is called again once that piece is written. With a 1000-byte body,
// truncateAfterBytes 300 and chunkBytes 128, the pieces are 128, 128 and 44 bytes; then from
// reaches the limit and finish() is told of the truncation. The pieces are plain writes under one
// Content-Length, not HTTP's chunked encoding.
void HttpSession::writeBody(std::shared_ptr<std::string> body, std::size_t from, const RouteAnswer& answer, bool keepAlive)
{
    std::size_t limit = answer.truncateAfterBytes >= 0 ? std::min(body->size(), static_cast<std::size_t>(answer.truncateAfterBytes)) : body->size();
    if (from >= limit) {
        finish(keepAlive, limit < body->size());
        return;
    }
    std::size_t size = answer.chunkBytes > 0 ? std::min(limit - from, static_cast<std::size_t>(answer.chunkBytes)) : limit - from;
    auto self = shared_from_this();
    boost::asio::async_write(m_stream.socket(), boost::asio::buffer(body->data() + from, size),
        [self, body, from, size, answer, keepAlive](const boost::system::error_code& error, std::size_t) {
            if (error || self->m_stopped) {
                return;
            }
            std::size_t next = from + size;
            if (answer.chunkBytes > 0 && answer.chunkDelaySeconds > 0 && next < body->size()) {
                self->m_context.schedule(answer.chunkDelaySeconds, [self, body, next, answer, keepAlive]() {
                    if (!self->m_stopped) {
                        self->writeBody(body, next, answer, keepAlive);
                    }
                });
                return;
            }
            self->writeBody(body, next, answer, keepAlive);
        });
}

void HttpSession::holdSilently()
{
    // The client waits for an answer that never comes. A pending read keeps the session (and
    // its connection) alive until the client gives up and closes its end.
    auto self = shared_from_this();
    auto scratch = std::make_shared<std::array<char, 512>>();
    m_stream.socket().async_read_some(boost::asio::buffer(*scratch), [self, scratch](const boost::system::error_code& error, std::size_t) {
        if (error || self->m_stopped) {
            boost::system::error_code ignored;
            self->m_stream.socket().close(ignored);
            return;
        }
        self->holdSilently();
    });
}

void HttpSession::finish(bool keepAlive, bool truncated)
{
    // Truncation overrides keep-alive: the client still expects bytes under Content-Length and
    // would take the next answer for them.
    if (truncated || !keepAlive) {
        boost::system::error_code ignored;
        m_stream.socket().shutdown(boost::asio::ip::tcp::socket::shutdown_both, ignored);
        m_stream.socket().close(ignored);
        m_stopped = true;
        return;
    }
    readNext();
}

} // namespace localnet
