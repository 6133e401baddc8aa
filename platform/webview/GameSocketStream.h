// The connection class template on Beast: connect, TLS with host-name checks, handshake, a read
// loop and a write queue, all driven by io_context::poll() from the frame loop. Included by the
// two files that instantiate it, one per stream kind, so they compile side by side.
#pragma once

#include "platform/webview/GameSocket.h"
#include "platform/webview/GameSocketConnection.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <chrono>
#include <deque>
#include <type_traits>
#include <vector>

namespace engine::game_socket {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = net::ip::tcp;
using CloseInfo = GameConnection::CloseInfo;
using Handlers = GameConnection::Handlers;

// Carries one WebSocket connection from address to closed socket as a chain of asynchronous steps:
// start() resolves if it must, then connect(), secure() and handshake() follow, and readNext()
// repeats until the end. Each step's completion holds a shared_ptr to the connection, so the
// object must be owned by a shared_ptr before start() and lives until its last completion is gone.
// Failures meet in finish(), which reports once; close() and detach() drop the handlers first and
// so report nothing.
template <class Stream>
class ConnectionOf : public Connection, public std::enable_shared_from_this<ConnectionOf<Stream>> {
public:
    // Decides the `if constexpr` branches below, so the plain instantiation never compiles the TLS
    // calls.
    static constexpr bool kTls = !std::is_same_v<Stream, beast::tcp_stream>;

    ConnectionOf(net::io_context& context, const std::string& caFile, Handlers handlers)
        : m_handlers(std::move(handlers))
        , m_resolver(context)
        , m_closeTimer(context)
        , m_tlsContext(makeTlsContext(caFile))
        , m_socket(makeSocket(context))
    {
        // A message over the limit fails the pending read, so the page gets closed() with `error`
        // set and closedByServer false.
        m_socket->read_message_max(GameSocket::kMaxFrameBytes);
        m_socket->set_option(websocket::stream_base::decorator([](websocket::request_type& request) {
            request.set(beast::http::field::user_agent, "poker-client");
        }));
    }

    void start(const Target& target) override
    {
        m_target = target;
        auto self = this->shared_from_this();
        boost::system::error_code ignored;
        net::ip::address address = net::ip::make_address(target.host, ignored);
        if (!ignored) {
            connect({tcp::endpoint(address, target.port)});
            return;
        }
        if (target.host == "localhost") {
            connect({tcp::endpoint(net::ip::address_v4::loopback(), target.port), tcp::endpoint(net::ip::address_v6::loopback(), target.port)});
            return;
        }
        // Names other than literals go through Asio's resolver, which waits on the system
        // resolver outside the frame loop; its answer is delivered by poll() like any other.
        m_resolver.async_resolve(target.host, std::to_string(target.port),
            [self](const boost::system::error_code& error, const tcp::resolver::results_type& results) {
                // m_detached is tested before the error because shutdown() cancels the lookup: a
                // connection dropped on purpose must not be reported as a failed one. The later
                // steps test in the same order.
                if (self->m_detached) {
                    return;
                }
                if (error) {
                    self->fail("cannot resolve " + self->m_target.host + ": " + error.message());
                    return;
                }
                std::vector<tcp::endpoint> endpoints;
                for (const auto& entry : results) {
                    endpoints.push_back(entry.endpoint());
                }
                self->connect(std::move(endpoints));
            });
    }

    void send(std::string text) override
    {
        if (!isOpen()) {
            return;
        }
        m_writes.push_back(std::move(text));
        // The front entry is the frame being written, so a size of 1 after the push means that no
        // write was running. A second frame sent meanwhile makes the size 2 and waits for
        // writeNext() to reach it.
        if (m_writes.size() == 1) {
            writeNext();
        }
    }

    void close(uint16_t code, std::string reason) override
    {
        if (m_detached) {
            return;
        }
        bool wasOpen = m_open;
        m_detached = true;
        m_handlers = {};
        // Before the handshake is done there is no WebSocket to close politely, so the socket is
        // simply dropped.
        if (!wasOpen) {
            shutdown();
            return;
        }
        auto self = this->shared_from_this();
        // The server has a short while to answer the close frame; then the socket is dropped, so
        // a dead server never keeps a closed connection around.
        m_closeTimer.expires_after(std::chrono::seconds(5));
        // shutdown() cancels this timer, which completes the wait with an error; only a real
        // expiry drops the socket here.
        m_closeTimer.async_wait([self](const boost::system::error_code& error) {
            if (!error) {
                self->shutdown();
            }
        });
        m_socket->async_close(websocket::close_reason(static_cast<websocket::close_code>(code), reason), [self](const boost::system::error_code&) { self->shutdown(); });
    }

    // Drops the connection at once, without a close frame. Pending operations still complete in a
    // later poll, find m_detached set and stop.
    void detach() override
    {
        m_detached = true;
        m_handlers = {};
        shutdown();
    }

    // m_open stays true while close() waits for the server's answer, so m_detached has to be
    // tested too.
    bool isOpen() const override { return m_open && !m_detached; }

    int waitingDescriptor() const override
    {
        // Tested first because a closed connection also has m_open false; it would otherwise count
        // as busy and wake the loop every frame for good.
        if (m_shut) {
            return kDone;
        }
        if (!m_open || m_detached || !m_writes.empty()) {
            return kBusy;
        }
        return beast::get_lowest_layer(*m_socket).socket().native_handle();
    }

private:
    static std::shared_ptr<net::ssl::context> makeTlsContext(const std::string& caFile)
    {
        if constexpr (!kTls) {
            (void)caFile;
            return nullptr;
        } else {
            auto context = std::make_shared<net::ssl::context>(net::ssl::context::tls_client);
            // Load errors are not reported here: a CA file that cannot be read adds no anchors,
            // and since verification stays on, a server that depends on it fails the TLS
            // handshake.
            boost::system::error_code ignored;
            context->set_default_verify_paths(ignored);
            if (!caFile.empty()) {
                context->load_verify_file(caFile, ignored);
            }
            context->set_verify_mode(net::ssl::verify_peer);
            return context;
        }
    }

    std::unique_ptr<websocket::stream<Stream>> makeSocket(net::io_context& context)
    {
        if constexpr (kTls) {
            return std::make_unique<websocket::stream<Stream>>(context, *m_tlsContext);
        } else {
            return std::make_unique<websocket::stream<Stream>>(context);
        }
    }

    void connect(std::vector<tcp::endpoint> endpoints)
    {
        auto self = this->shared_from_this();
        beast::get_lowest_layer(*m_socket).async_connect(endpoints,
            [self](const boost::system::error_code& error, const tcp::endpoint&) {
                if (self->m_detached) {
                    return;
                }
                if (error) {
                    self->fail("cannot connect: " + error.message());
                    return;
                }
                // Frames are small and interactive; they should not wait for acknowledgements.
                boost::system::error_code ignored;
                beast::get_lowest_layer(*self->m_socket).socket().set_option(tcp::no_delay(true), ignored);
                self->secure();
            });
    }

    void secure()
    {
        if constexpr (!kTls) {
            handshake();
        } else {
            auto self = this->shared_from_this();
            auto& tls = m_socket->next_layer();
            // The server name travels in the first TLS message, so it has to be set before the
            // handshake starts.
            if (!SSL_set_tlsext_host_name(tls.native_handle(), m_target.host.c_str())) {
                fail("cannot set the TLS server name");
                return;
            }
            tls.set_verify_mode(net::ssl::verify_peer);
            // verify_peer alone checks the chain to a trust anchor; this also requires the
            // certificate to be for the host asked for.
            tls.set_verify_callback(net::ssl::host_name_verification(m_target.host));
            tls.async_handshake(net::ssl::stream_base::client, [self](const boost::system::error_code& error) {
                if (self->m_detached) {
                    return;
                }
                if (error) {
                    self->fail("TLS handshake failed: " + error.message());
                    return;
                }
                self->handshake();
            });
        }
    }

    void handshake()
    {
        auto self = this->shared_from_this();
        m_socket->async_handshake(m_target.hostHeader, m_target.path, [self](const boost::system::error_code& error) {
            if (self->m_detached) {
                return;
            }
            if (error) {
                self->fail("WebSocket handshake failed: " + error.message());
                return;
            }
            // Both the open flag and text mode are set before opened() runs, since the page may
            // send its first frame from inside that handler.
            self->m_open = true;
            self->m_socket->text(true);
            if (self->m_handlers.opened) {
                self->m_handlers.opened();
            }
            // The handler may have closed or replaced this connection, in which case no read may
            // start.
            if (!self->m_detached) {
                self->readNext();
            }
        });
    }

    void readNext()
    {
        auto self = this->shared_from_this();
        m_socket->async_read(m_buffer, [self](const boost::system::error_code& error, std::size_t) {
            if (self->m_detached) {
                return;
            }
            if (error) {
                CloseInfo info;
                // This error means that a close frame arrived, and reason() then holds its code
                // and text; any other error is a drop or a protocol failure.
                if (error == websocket::error::closed) {
                    info.closedByServer = true;
                    info.code = static_cast<uint16_t>(self->m_socket->reason().code);
                    info.reason = std::string(self->m_socket->reason().reason.c_str());
                } else {
                    info.error = error.message();
                }
                self->finish(info);
                return;
            }
            bool isText = self->m_socket->got_text();
            std::string text = beast::buffers_to_string(self->m_buffer.data());
            // async_read appends to the buffer, so it is emptied once the text is copied out;
            // otherwise "ab" followed by "cd" would arrive as "abcd".
            self->m_buffer.consume(self->m_buffer.size());
            if (isText) {
                if (self->m_handlers.text) {
                    self->m_handlers.text(std::move(text));
                }
            } else if (self->m_handlers.unexpectedFrame) {
                self->m_handlers.unexpectedFrame();
            }
            if (!self->m_detached) {
                self->readNext();
            }
        });
    }

    void writeNext()
    {
        auto self = this->shared_from_this();
        // The buffer only points at the string's bytes, so the frame stays at the front of the
        // queue until the write completes.
        m_socket->async_write(net::buffer(m_writes.front()), [self](const boost::system::error_code& error, std::size_t) {
            if (!self->m_writes.empty()) {
                self->m_writes.pop_front();
            }
            // A failed write ends the connection; the read side reports how.
            if (error || self->m_detached || self->m_writes.empty()) {
                return;
            }
            self->writeNext();
        });
    }

    void fail(std::string error)
    {
        CloseInfo info;
        info.error = std::move(error);
        finish(info);
    }

    void finish(const CloseInfo& info)
    {
        // The handlers are moved out because closed() may open a new connection, which detaches
        // this one and clears m_handlers while the function is still running. The state is settled
        // and the socket closed before the call, so isOpen() is already false inside it.
        Handlers handlers = std::move(m_handlers);
        m_handlers = {};
        m_detached = true;
        m_open = false;
        shutdown();
        if (handlers.closed) {
            handlers.closed(info);
        }
    }

    // May run more than once, as when the close timer and the close answer are both ready. Closing
    // the socket makes its pending operations complete with an error, which lets go of their
    // references.
    void shutdown()
    {
        m_open = false;
        m_shut = true;
        m_resolver.cancel();
        m_closeTimer.cancel();
        boost::system::error_code ignored;
        beast::get_lowest_layer(*m_socket).socket().close(ignored);
    }

    Handlers m_handlers;
    Target m_target;
    tcp::resolver m_resolver;
    net::steady_timer m_closeTimer;
    // Null for plain streams. Members are initialised in declaration order and makeSocket()
    // dereferences this one, so it must stay above m_socket.
    std::shared_ptr<net::ssl::context> m_tlsContext;
    std::unique_ptr<websocket::stream<Stream>> m_socket;
    beast::flat_buffer m_buffer;
    // A deque, so that adding frames at the back leaves the string being written where it is.
    std::deque<std::string> m_writes;
    bool m_open = false;
    // Set once the page is to hear no more; it is never cleared, so a connection is not reused.
    bool m_detached = false;
    bool m_shut = false;
};

} // namespace engine::game_socket
