// The local stand-in network on loopback: the web back-end's REST paths, the update manifest and
// installer over HTTP, and the game server over WebSocket, on one port, driven by a scenario.
#pragma once

#include "localnet/BackEnd.h"
#include "localnet/Scenario.h"

#include "platform/json/Json.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace localnet {

namespace dealer {
class Dealer;
}

// Two ways to run it, both without sleeping in tests:
// - attached to an engine, it is polled in the engine's network stage on the test's own thread,
//   and every scenario delay counts engine time, so a test's frames decide exactly when a
//   delayed answer goes out;
// - run() serves on the calling thread on the steady clock, for the localnet_server program.
class LocalNetwork {
public:
    LocalNetwork();
    ~LocalNetwork();
    LocalNetwork(const LocalNetwork&) = delete;
    LocalNetwork& operator=(const LocalNetwork&) = delete;

    // Listens on 127.0.0.1 (port 0: a free port) and serves the scenario. False, logged, when the
    // scenario is not valid or the port cannot be bound.
    bool start(Scenario scenario, uint16_t port = 0);
    bool start(const engine::Json& scenario, uint16_t port = 0);
    bool startFile(const std::filesystem::path& file, uint16_t port = 0);
    // Closes every connection and the listener; start may be called again afterwards.
    void stop();
    bool isRunning() const;

    // Polls in the engine's network stage and takes its clocks, until detach() or stop().
    void attach(engine::Engine& engine);
    void detach();
    // Runs the ready I/O and the due scenario steps, without waiting.
    void poll();
    // Serves until keepRunning answers false (checked every few milliseconds).
    void run(const std::function<bool()>& keepRunning);

    uint16_t httpPort() const;
    // "http://127.0.0.1:<port>".
    std::string baseUrl() const;
    // "ws://127.0.0.1:<port>" followed by the game server's path.
    std::string gameServerUrl() const;

    const Scenario& scenario() const;
    // Every HTTP request received, in order.
    const std::vector<RecordedRequest>& requests() const;
    // Every text frame the game clients sent, in order.
    const std::vector<std::string>& receivedFrames() const;
    // Those frames of one packet type, parsed.
    std::vector<engine::Json> receivedPackets(std::string_view type) const;
    void clearRecords();

    // Game clients whose connection is open.
    std::size_t gameClients() const;
    // The scenario's dealer, for tests that look at its tables; null before start().
    dealer::Dealer* dealer();
    // Test hooks: push a frame to every game client now, or end their connections.
    void pushToClients(const std::string& text);
    void closeClients(uint16_t code, const std::string& reason = {});
    void dropClients();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace localnet
