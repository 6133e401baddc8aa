// The client executable: starts the engine and runs the client's scenes.
#include "app/ClientHooks.h"
#include "app/ClientScenes.h"
#include "app/DemoPresses.h"
#include "app/LocalNetworkRun.h"
#include "app/ScreenOutput.h"
#include "app/StartUpClock.h"
#include "core/Global.h"
#include "core/SceneNames.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Runners.h"
#include "platform/files/PackagedFiles.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/log/Log.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A headless run without a screenshot lasts this long unless --seconds says otherwise.
constexpr double kHeadlessSeconds = 10.0;
constexpr int kMaxScreenSide = 8192;

struct Options {
    // Unset: until the window closes, until the screenshot is taken, or the headless default.
    std::optional<double> seconds;
    // Serve the local network in this process on the packaged configuration's loopback ports.
    bool localNetwork = false;
    std::string scenario = "localnet/scenarios/default.json";
    // The scenario account the run signs in; empty: its first one.
    std::string user;
    // Lobby and table parts to press, in order, once their scene shows.
    std::vector<std::string> presses;
    ScreenOptions screen;
};

std::optional<double> parseSeconds(std::string_view text)
{
    char* end = nullptr;
    const std::string copy(text);
    const double value = std::strtod(copy.c_str(), &end);
    if (end == copy.c_str() || *end != '\0' || !std::isfinite(value) || value < 0) {
        return std::nullopt;
    }
    return value;
}

// "WxH" with both sides from 1 to kMaxScreenSide.
std::optional<engine::ScreenSize> parseSize(std::string_view text)
{
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) {
        return std::nullopt;
    }
    engine::ScreenSize size;
    const auto width = std::from_chars(text.data(), text.data() + cross, size.width);
    const auto height = std::from_chars(text.data() + cross + 1, text.data() + text.size(), size.height);
    if (width.ec != std::errc() || width.ptr != text.data() + cross || height.ec != std::errc()
        || height.ptr != text.data() + text.size() || size.width < 1 || size.height < 1 || size.width > kMaxScreenSide
        || size.height > kMaxScreenSide) {
        return std::nullopt;
    }
    return size;
}

Options parseOptions(int argc, char** argv)
{
    Options options;
    for (int index = 1; index < argc; ++index) {
        std::string_view argument = argv[index];
        const bool hasValue = index + 1 < argc;
        if (argument == "--seconds" && hasValue) {
            options.seconds = parseSeconds(argv[++index]);
            if (!options.seconds) {
                engine::log::error("client: --seconds takes a number of seconds, not \"" + std::string(argv[index]) + "\"");
            }
        } else if (argument == "--local-network") {
            options.localNetwork = true;
        } else if (argument == "--scenario" && hasValue) {
            options.scenario = argv[++index];
        } else if (argument == "--user" && hasValue) {
            options.user = argv[++index];
        } else if (argument == "--press" && hasValue) {
            options.presses.emplace_back(argv[++index]);
        } else if (argument == "--headless") {
            options.screen.headless = true;
        } else if (argument == "--screenshot" && hasValue) {
            options.screen.screenshotFile = argv[++index];
        } else if (argument == "--at" && hasValue) {
            const std::optional<double> at = parseSeconds(argv[++index]);
            if (at) {
                options.screen.screenshotAt = *at;
            } else {
                engine::log::error("client: --at takes a number of seconds, not \"" + std::string(argv[index]) + "\"");
            }
        } else if (argument == "--size" && hasValue) {
            if (const std::optional<engine::ScreenSize> size = parseSize(argv[++index])) {
                options.screen.size = *size;
            } else {
                engine::log::error("client: --size takes WIDTHxHEIGHT in pixels, not \"" + std::string(argv[index]) + "\"");
            }
        } else {
            engine::log::warn("client: unknown argument \"" + std::string(argument) + "\"");
        }
    }
    return options;
}

} // namespace

int main(int argc, char** argv)
{
    StartUpClock startUp;
    Options options = parseOptions(argc, argv);
    engine::Engine engine;
    // The screen size is set before any scene lays itself out.
    ScreenOutput screen(engine, options.screen);
    const bool wantsScreenshot = !options.screen.screenshotFile.empty();
    double seconds = 0;
    if (options.seconds) {
        seconds = *options.seconds;
    } else if (!screen.hasWindow() && !wantsScreenshot) {
        seconds = kHeadlessSeconds;
    }
    engine.services().exchange<engine::HttpClient>(std::make_unique<engine::CurlHttpClient>(engine));
    const std::filesystem::path packageRoot = engine.services().packagedFiles().root();
    LocalNetworkRun localNetwork(engine);
    // Without its network the client would reach for addresses nobody of this run serves.
    if (options.localNetwork && !localNetwork.start(packageRoot / options.scenario, options.user)) {
        engine::log::error("client stopped: the local network could not start");
        return 1;
    }
    installClientHooks(engine);
    configureConnectorPage(engine);
    loadPackagedAudioClips(engine);
    registerClientScenes(engine);
    startUp.watch(engine);
    if (!options.presses.empty()) {
        auto paths = std::make_shared<std::deque<std::string>>(options.presses.begin(), options.presses.end());
        engine.scenes().sceneLoaded.connect([&engine, paths](const std::string& name) {
            const bool isTable = name == SceneNames::kTableScene;
            if ((isTable || name == SceneNames::kLobbyScene) && !paths->empty()) {
                auto* presses = engine.scenes().createRoot("DemoPresses")->addComponent<DemoPresses>();
                presses->paths = paths;
                presses->isTableScene = isTable;
            }
        });
    }
    engine.scenes().loadScene(std::string(SceneNames::kUpdateScene));
    engine.scenes().sceneLoaded.connect([](const std::string& name) { engine::log::info("scene loaded: " + name); });
    engine::log::info("client started; packaged files under " + packageRoot.string() + "; running "
        + (seconds > 0 ? "for " + std::to_string(seconds) + " s" : std::string(wantsScreenshot ? "until the screenshot" : "until the window closes")));
    engine::RealTimeRunner runner(engine);
    // The run also ends when the application asks to quit (the quit confirmation's yes button),
    // when the window is closed, and, without a run length, once the screenshot is written.
    runner.run(
        seconds,
        [&] {
            return engine.isQuitRequested() || screen.isCloseRequested()
                || (!options.seconds && wantsScreenshot && screen.isScreenshotTaken());
        },
        [&] {
            screen.afterFrame();
            startUp.afterFrame();
        });
    if (Global::global != nullptr) {
        Global::global->onApplicationQuit();
    }
    // The scenes and their connector pages go before the network they talk to.
    engine.scenes().destroyAll();
    localNetwork.stop();
    // What the run cost, for the idle measurement.
    const double processorSeconds = static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
    char cost[160];
    std::snprintf(cost, sizeof cost, "client stopped after %llu frames in %.1f s of engine time, %.3f s of processor time",
        static_cast<unsigned long long>(engine.time().frameCount()), engine.time().time(), processorSeconds);
    engine::log::info(cost);
    return 0;
}
