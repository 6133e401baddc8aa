// The localnet_server program: serves a scenario of the local network on loopback until stopped.
#include "localnet/LocalNetwork.h"

#include "platform/log/Log.h"

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

namespace {

// Reads the options, starts the network from the scenario file and serves until SIGINT or SIGTERM
// sets this flag, which the run loop's condition reads. The exit code is 2 for bad arguments, 1
// when the start fails and 0 after a normal stop.
volatile std::sig_atomic_t g_stopRequested = 0;

void requestStop(int)
{
    // A signal handler may do very little, so it only sets the flag and leaves the shutdown to
    // main.
    g_stopRequested = 1;
}

struct Options {
    std::string scenario = "localnet/scenarios/default.json";
    int port = 8090;
    bool valid = true;
};

// An unknown argument, or an option without its value, makes the whole result invalid.
Options parseOptions(int argc, char** argv)
{
    Options options;
    for (int index = 1; index < argc; ++index) {
        std::string_view argument = argv[index];
        if (argument == "--scenario" && index + 1 < argc) {
            options.scenario = argv[++index];
        } else if (argument == "--port" && index + 1 < argc) {
            char* end = nullptr;
            long port = std::strtol(argv[++index], &end, 10);
            // Text after the digits, as in "80x", is refused, and a later good port does not undo
            // an earlier error.
            options.valid = options.valid && end != nullptr && *end == '\0' && port >= 0 && port <= 65535;
            options.port = static_cast<int>(port);
        } else {
            options.valid = false;
        }
    }
    return options;
}

} // namespace

int main(int argc, char** argv)
{
    Options options = parseOptions(argc, argv);
    if (!options.valid) {
        std::cerr << "usage: localnet_server [--scenario file.json] [--port number (0: any free port)]\n";
        return 2;
    }
    std::signal(SIGINT, requestStop);
    std::signal(SIGTERM, requestStop);

    localnet::LocalNetwork network;
    if (!network.startFile(options.scenario, static_cast<uint16_t>(options.port))) {
        return 1;
    }
    engine::log::info("localnet: serving " + network.baseUrl() + " (game server " + network.gameServerUrl() + ")");
    network.run([] { return g_stopRequested == 0; });
    network.stop();
    engine::log::info("localnet: stopped");
    return 0;
}
