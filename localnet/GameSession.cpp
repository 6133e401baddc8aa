// The local game server's WebSocket session.
#include "localnet/GameSession.h"

#include <boost/asio/buffer.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/websocket.hpp>

namespace localnet {

namespace beast = boost::beast;
namespace websocket = beast::websocket;

namespace {

// The dealer's way to this session: frames go out while the session lives and is open.
class SessionLink : public dealer::ClientLink {
public:
    // The session's state owns this link, so a shared pointer back to the session would form a
    // cycle and neither would be freed.
    explicit SessionLink(std::weak_ptr<GameSession> session)
        : m_session(std::move(session))
    {
    }

    void send(const std::string& text) override
    {
        // Once the session is gone the text is dropped quietly. For a live one, sendText still
        // checks that it is open.
        if (auto session = m_session.lock()) {
            session->sendText(text);
        }
    }

private:
    std::weak_ptr<GameSession> m_session;
};

} // namespace

GameSession::GameSession(beast::tcp_stream stream, ServerContext& context)
    : m_context(context)
    , m_socket(std::move(stream))
{
    // 4194304 bytes. A longer message makes the read fail, which ends the session's reading in
    // readNext.
    m_socket.read_message_max(4 * 1024 * 1024);
}

void GameSession::accept(beast::http::request<beast::http::string_body> request)
{
    auto self = shared_from_this();
    m_socket.async_accept(request, [self](const boost::system::error_code& error) {
        if (error) {
            return;
        }
        self->m_open = true;
        // The link must be in place before the first read, since onText copies it from the state
        // into what it hands the dealer.
        self->m_state.link = std::make_shared<SessionLink>(self->weak_from_this());
        self->m_context.addGameSession(self);
        self->readNext();
    });
}

void GameSession::readNext()
{
    // The handler's shared pointer keeps the session alive while a read is pending. After an error
    // no new read starts, and that reference goes away.
    auto self = shared_from_this();
    m_socket.async_read(m_buffer, [self](const boost::system::error_code& error, std::size_t) {
        if (error) {
            self->m_open = false;
            return;
        }
        std::string text = beast::buffers_to_string(self->m_buffer.data());
        // The next read appends to the buffer, so without this its text would begin with the
        // message just handled.
        self->m_buffer.consume(self->m_buffer.size());
        if (self->m_socket.got_text()) {
            self->m_context.recordPacket(text);
            self->perform(self->m_context.gameServer().onText(self->m_state, text));
        } else {
            self->perform(self->m_context.gameServer().onBinary(self->m_state));
        }
        // m_open stays true until a close has completed, so frames that arrive in the meantime are
        // still read; the packets they lead to are dropped by the send methods.
        if (self->m_open) {
            self->readNext();
        }
    });
}

void GameSession::perform(const std::vector<GameStep>& steps)
{
    // A weak pointer, so that a delayed step does not keep a finished session alive. The step is
    // copied because the list ends with the caller.
    std::weak_ptr<GameSession> weak = weak_from_this();
    for (const GameStep& step : steps) {
        m_context.schedule(step.delaySeconds, [weak, step]() {
            if (auto self = weak.lock()) {
                self->run(step);
            }
        });
    }
}

void GameSession::run(const GameStep& step)
{
    switch (step.kind) {
    case GameStep::Kind::Send:
        if (step.binary) {
            sendBinary(step.text);
        } else {
            sendText(step.text);
        }
        break;
    case GameStep::Kind::Welcome:
        sendText(m_context.gameServer().welcomeFrame(m_context.wallMillis()));
        break;
    case GameStep::Kind::Close:
        close(step.closeCode, step.closeReason);
        break;
    case GameStep::Kind::Drop:
        drop();
        break;
    }
}

void GameSession::sendText(std::string text)
{
    if (!m_open || m_closing) {
        return;
    }
    m_writes.push_back(Outgoing{std::move(text), false});
    // A size of 1 means nothing was being written, so the chain is started here. Otherwise the
    // handler in writeNext reaches the new entry in its turn; the stream takes one write at a
    // time.
    if (m_writes.size() == 1) {
        writeNext();
    }
}

void GameSession::sendBinary(std::string bytes)
{
    if (!m_open || m_closing) {
        return;
    }
    // The same queue as for text, so both kinds of frame go out in the order they were sent.
    m_writes.push_back(Outgoing{std::move(bytes), true});
    if (m_writes.size() == 1) {
        writeNext();
    }
}

void GameSession::writeNext()
{
    auto self = shared_from_this();
    m_socket.binary(m_writes.front().binary);
    // The buffer points into the front entry and does not copy it. The entry must therefore stay
    // in place until the handler pops it, even while others are added behind it.
    m_socket.async_write(boost::asio::buffer(m_writes.front().bytes), [self](const boost::system::error_code& error, std::size_t) {
        self->m_writes.pop_front();
        if (error) {
            self->m_writes.clear();
            return;
        }
        if (!self->m_writes.empty()) {
            self->writeNext();
        }
    });
}

void GameSession::close(uint16_t code, std::string reason)
{
    if (!m_open || m_closing) {
        return;
    }
    // Set before the close begins, so a second close step does nothing and new messages are
    // refused while the closing handshake runs.
    m_closing = true;
    auto self = shared_from_this();
    m_socket.async_close(websocket::close_reason(static_cast<websocket::close_code>(code), reason), [self](const boost::system::error_code&) {
        self->m_open = false;
    });
}

void GameSession::drop()
{
    // Cleared first, so later steps send nothing and reading does not resume. The TCP connection
    // ends without a WebSocket close frame; errors are ignored because the peer may have gone
    // already.
    m_open = false;
    boost::system::error_code ignored;
    beast::get_lowest_layer(m_socket).socket().shutdown(boost::asio::ip::tcp::socket::shutdown_both, ignored);
    beast::get_lowest_layer(m_socket).socket().close(ignored);
}

} // namespace localnet
