// The connector page's connection to the game server as the page uses it: text frames each way.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class WakePlan;

// The page owns one and polls it from the frame loop; handlers run inside poll().
class GameConnection {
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

    using Factory = std::function<std::unique_ptr<GameConnection>()>;

    virtual ~GameConnection() = default;

    // Starts connecting; the previous connection, if any, is dropped without its handlers. False
    // (with the reason) when the address is refused.
    virtual bool open(const std::string& url, Handlers handlers, std::string* error = nullptr) = 0;
    // Queues a text frame; dropped unless the connection is open.
    virtual void send(std::string text) = 0;
    // Closes from this side with a close frame; no handler runs for this connection afterwards.
    virtual void close(uint16_t code = 1000, std::string reason = {}) = 0;
    virtual bool isOpen() const = 0;
    // Runs the I/O that is ready, without waiting; true when something moved (a handler ran).
    virtual bool poll() = 0;
    // When the connection needs its next poll.
    virtual void planWake(WakePlan& plan) const = 0;
};

} // namespace engine
