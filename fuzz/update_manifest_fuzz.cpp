// The published update manifest: the input is the manifest's answer body, served to the update
// scene, which reads its version, chooses the installer address and compares versions. The first
// two lines are also compared as version texts.
#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzScenes.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Runners.h"
#include "platform/engine/Services.h"
#include "platform/http/FakeHttpClient.h"
#include "platform/time/WallClock.h"
#include "server/ClientVersion.h"
#include "server/LiveUpdate.h"

#include <memory>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::quietLogs();
    const std::string_view text = fuzz::asText(data, size);

    const std::vector<std::string_view> lines = fuzz::lines(text);
    if (lines.size() >= 2) {
        const auto older = ClientVersion::isOlder(lines[0], lines[1]);
        const auto newer = ClientVersion::isOlder(lines[1], lines[0]);
        if (older && newer && *older && *newer) {
            fuzz::fail("two versions cannot each be older than the other");
        }
    }
    {
        engine::Engine engine(std::make_shared<engine::ManualWallClock>());
        fuzz::useRepositoryWithoutNetwork(engine);
        engine::TestRunner runner(engine);
        auto http = std::make_unique<engine::FakeHttpClient>(&engine);
        http->answerUnmatched(engine::FakeHttpClient::Answer::ok(std::string(text)));
        engine.services().exchange<engine::HttpClient>(std::move(http));
        engine.scenes().registerScene("LiveUpdateScene", [](engine::Engine& owner) { LiveUpdate::buildScene(owner); });
        engine.scenes().registerScene("IntroScene", [](engine::Engine&) {});
        engine.scenes().loadScene("LiveUpdateScene");
        runner.frames(4);
        engine.scenes().destroyAll();
    }
    return 0;
}
