// The client executable: starts the engine and runs the client's scenes.
#include "app/ClientScenes.h"
#include "app/LocalNetworkRun.h"
#include "core/Global.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Runners.h"
#include "platform/files/PackagedFiles.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/log/Log.h"

#include <cstdlib>
#include <string>
#include <string_view>

namespace {

struct Options {
    double seconds = 10.0;
    // Serve the local network in this process on the packaged configuration's loopback ports.
    bool localNetwork = false;
    std::string scenario = "localnet/scenarios/default.json";
};

Options parseOptions(int argc, char** argv)
{
    Options options;
    for (int index = 1; index < argc; ++index) {
        std::string_view argument = argv[index];
        if (argument == "--seconds" && index + 1 < argc) {
            options.seconds = std::strtod(argv[++index], nullptr);
        } else if (argument == "--local-network") {
            options.localNetwork = true;
        } else if (argument == "--scenario" && index + 1 < argc) {
            options.scenario = argv[++index];
        }
    }
    return options;
}

} // namespace

int main(int argc, char** argv)
{
    Options options = parseOptions(argc, argv);
    engine::Engine engine;
    engine::CurlHttpClient http(engine);
    engine::HttpClient::setCurrent(&http);
    LocalNetworkRun localNetwork(engine);
    if (options.localNetwork) {
        localNetwork.start(engine::PackagedFiles::root() / options.scenario);
    }
    configureConnectorPage();
    loadPackagedAudioClips();
    registerClientScenes(engine);
    engine.scenes().loadScene("LiveUpdateScene");
    engine.scenes().sceneLoaded.connect([](const std::string& name) { engine::log::info("scene loaded: " + name); });
    engine::log::info("client started; packaged files under " + engine::PackagedFiles::root().string()
        + "; running for " + std::to_string(options.seconds) + " s");
    engine::RealTimeRunner runner(engine);
    // The run also ends when the application asks to quit (the quit confirmation's yes button).
    runner.run(options.seconds, [] { return engine::Application::isQuitRequested(); });
    if (Global::global != nullptr) {
        Global::global->onApplicationQuit();
    }
    // The scenes and their connector pages go before the network they talk to.
    engine.scenes().destroyAll();
    localNetwork.stop();
    engine::HttpClient::setCurrent(nullptr);
    engine::log::info("client stopped after " + std::to_string(engine.time().frameCount()) + " frames");
    return 0;
}
