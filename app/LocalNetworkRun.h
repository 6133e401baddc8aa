// Running the client against the local network in the same process, for the run command.
#pragma once

#include "localnet/LocalNetwork.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Engine;
}

// Serves the scenario on a loopback port the system chose free (back-end and game server on the
// one port) from the engine's frame loop, and points the client there: every loopback address
// of the packaged website configuration and skin ("apiHost", "gsUrl", the fallback addresses)
// is read with that port, so two runs side by side never meet and none talks to another
// process's server. When asked, it signs one of the scenario's accounts in through the lobby's
// login form. A scenario whose "demo" names an "openTable" row has that table opened once the
// lobby reaches the game server, since the lobby's joins are not built yet.
class LocalNetworkRun {
public:
    explicit LocalNetworkRun(engine::Engine& engine);
    ~LocalNetworkRun();
    LocalNetworkRun(const LocalNetworkRun&) = delete;
    LocalNetworkRun& operator=(const LocalNetworkRun&) = delete;

    // False, logged, when the scenario cannot be read or the network cannot listen.
    // With a `userId`, that account of the scenario is signed in whenever the lobby opens logged
    // out; without one the login form waits for a person.
    bool start(const std::filesystem::path& scenarioFile, const std::string& userId = {});
    void stop();

    // The text with the port of every "127.0.0.1:<port>" in it replaced by `port`.
    static std::string withLoopbackPort(std::string_view text, uint16_t port);
    // The port the network listens on; 0 while it is not started.
    uint16_t port() const { return m_network ? m_network->httpPort() : 0; }

private:
    engine::Engine& m_engine;
    std::unique_ptr<localnet::LocalNetwork> m_network;
    std::string m_userId;
    std::string m_password;
};
