// Running the client against the local network in the same process, for the run command.
#pragma once

#include "localnet/LocalNetwork.h"

#include <filesystem>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {
class Engine;
class PackagedFiles;
}

// Serves the scenario on the packaged skin's loopback ports (the back-end on the website
// configuration's "apiHost", the game server on the skin's "gsUrl", and the skin's fallback host
// and game server, so a start-up that turns to them connects) from the engine's frame loop,
// and, when asked, signs one of the scenario's accounts in through the lobby's login form. A
// scenario whose "demo" names an "openTable" row has that table opened once the lobby reaches the
// game server, since the lobby's joins are not built yet.
class LocalNetworkRun {
public:
    explicit LocalNetworkRun(engine::Engine& engine);
    ~LocalNetworkRun();
    LocalNetworkRun(const LocalNetworkRun&) = delete;
    LocalNetworkRun& operator=(const LocalNetworkRun&) = delete;

    // False, logged, when the scenario cannot be read or no port can be served.
    // With a `userId`, that account of the scenario is signed in whenever the lobby opens logged
    // out; without one the login form waits for a person.
    bool start(const std::filesystem::path& scenarioFile, const std::string& userId = {});
    void stop();

    // The loopback port of an address such as "ws://127.0.0.1:18081/gs"; 0 when it has none or
    // the host is not loopback.
    static uint16_t loopbackPort(const std::string& url);
    // The loopback ports of the packaged back-end, game server and the skin's fallback host and
    // game server.
    static std::set<uint16_t> servedPorts(const engine::PackagedFiles& files);

private:
    engine::Engine& m_engine;
    std::vector<std::unique_ptr<localnet::LocalNetwork>> m_networks;
    std::string m_userId;
    std::string m_password;
};
