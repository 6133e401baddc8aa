// The client executable: starts the engine and runs the client's scenes.
#include "platform/engine/Engine.h"
#include "platform/engine/Runners.h"
#include "platform/log/Log.h"

#include <cstdlib>
#include <string>
#include <string_view>

namespace {

struct Options {
    double seconds = 10.0;
};

Options parseOptions(int argc, char** argv)
{
    Options options;
    for (int index = 1; index < argc; ++index) {
        std::string_view argument = argv[index];
        if (argument == "--seconds" && index + 1 < argc) {
            options.seconds = std::strtod(argv[++index], nullptr);
        }
    }
    return options;
}

} // namespace

int main(int argc, char** argv)
{
    Options options = parseOptions(argc, argv);
    engine::Engine engine;
    engine.scenes().registerScene("LiveUpdateScene", [](engine::Engine& owner) {
        owner.scenes().createRoot("LiveUpdate");
    });
    engine.scenes().loadScene("LiveUpdateScene");
    engine.scenes().sceneLoaded.connect([](const std::string& name) { engine::log::info("scene loaded: " + name); });
    engine::log::info("client started; running for " + std::to_string(options.seconds) + " s");
    engine::RealTimeRunner runner(engine);
    runner.run(options.seconds);
    engine::log::info("client stopped after " + std::to_string(engine.time().frameCount()) + " frames");
    return 0;
}
