// What the local network's sessions ask of the server that owns them.
#pragma once

#include "localnet/BackEnd.h"
#include "localnet/GameServer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace boost::asio {
class io_context;
}

namespace localnet {

class GameSession;

class ServerContext {
public:
    virtual ~ServerContext() = default;

    virtual boost::asio::io_context& io() = 0;
    // Runs the action after this many seconds of the server's clock (in order for equal times).
    virtual void schedule(double delaySeconds, std::function<void()> action) = 0;
    // The wall clock the game server stamps its welcome with.
    virtual int64_t wallMillis() const = 0;
    virtual BackEnd& backEnd() = 0;
    virtual GameServer& gameServer() = 0;
    virtual const std::string& gamePath() const = 0;
    virtual void recordRequest(RecordedRequest request) = 0;
    virtual void recordPacket(const std::string& text) = 0;
    virtual void addGameSession(const std::shared_ptr<GameSession>& session) = 0;
};

} // namespace localnet
