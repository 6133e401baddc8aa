// The local network of a run: it listens on a port the system chose free and points the packaged
// addresses there, so two runs side by side never meet.
#include "app/LocalNetworkRun.h"

#include "platform/engine/Engine.h"
#include "platform/files/PackagedFiles.h"
#include "tests/support/ClientFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

TEST(LocalNetworkRunAddressTest, EveryLoopbackPortOfATextIsReplaced)
{
    struct Row {
        const char* text;
        const char* expected;
    };
    const Row rows[] = {
        {"'apiHost': 'http://127.0.0.1:18080',", "'apiHost': 'http://127.0.0.1:4711',"},
        {R"({"gsUrl": "ws://127.0.0.1:18081/gs", "b": "http://127.0.0.1:18080/x"})",
            R"({"gsUrl": "ws://127.0.0.1:4711/gs", "b": "http://127.0.0.1:4711/x"})"},
        // Other hosts, and a loopback address without a port, stay as they are.
        {"http://10.0.0.1:18080 http://127.0.0.1:/a https://example.com",
            "http://10.0.0.1:18080 http://127.0.0.1:/a https://example.com"},
        {"127.0.0.1:1", "127.0.0.1:4711"},
        {"", ""},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(LocalNetworkRun::withLoopbackPort(row.text, 4711), row.expected) << row.text;
    }
}

class LocalNetworkRunTest : public testsupport::ClientFixture {};

TEST_F(LocalNetworkRunTest, TwoRunsListenOnPortsOfTheirOwnAndPointTheirClientsThere)
{
    const char* source = std::getenv("CLIENT_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    const std::filesystem::path scenario = std::filesystem::path(source) / "localnet/scenarios/default.json";
    // A second client's engine beside this one, with the same packaged files.
    engine::Engine otherEngine(wallClock);
    otherEngine.services().packagedFiles().setRoot(source);
    LocalNetworkRun first(engine);
    LocalNetworkRun second(otherEngine);
    ASSERT_TRUE(first.start(scenario));
    ASSERT_TRUE(second.start(scenario));

    const std::string website = engine.services().packagedFiles().readText("local_www/config/website-config.js").value_or("");
    const std::string otherWebsite
        = otherEngine.services().packagedFiles().readText("local_www/config/website-config.js").value_or("");
    const std::string skin = engine.services().packagedFiles().readText("local_www/skin-info/mobile-skin.json").value_or("");
    // The back-end, the game server and the skin's fallback host and game server (which a
    // start-up turns to when a request fails) all lead to this run's network.
    const std::string port = ":" + std::to_string(first.port());
    for (const char* fixed : {"127.0.0.1:18080", "127.0.0.1:18081", "127.0.0.1:18090", "127.0.0.1:18091"}) {
        EXPECT_EQ(website.find(fixed), std::string::npos) << fixed;
        EXPECT_EQ(skin.find(fixed), std::string::npos) << fixed;
    }
    EXPECT_NE(skin.find("ws://127.0.0.1" + port + "/gs"), std::string::npos) << skin;
    EXPECT_NE(website.find("http://127.0.0.1" + port), std::string::npos);
    EXPECT_NE(website, otherWebsite);
    first.stop();
    second.stop();
}

} // namespace
