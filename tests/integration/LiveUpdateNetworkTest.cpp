// The launch update check against the local network on loopback: the manifest, the fallback host
// after a silent first host, and the streamed installer with its progress texts.
#include "platform/device/RecordingPackageInstaller.h"
#include "platform/engine/Services.h"
#include "platform/files/AppFolder.h"
#include "platform/files/PackagedFiles.h"
#include "platform/device/DeviceInfo.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/SceneRenderer.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "popups/CommonUiLayout.h"
#include "popups/CommonUiPopup.h"
#include "server/LiveUpdate.h"
#include "tests/integration/NetworkFixture.h"
#include "tests/support/PixelInk.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// {baseUrl} is filled in with the network's own address when it serves the manifest. The installer
// comes as three chunks of 100,000 bytes, half a second apart, so the progress rests at one third
// and two thirds long enough for a test to see it.
constexpr const char* kScenario = R"({"routes": [
    {"method": "GET", "path": "/updapp/mobile-skin.json",
     "body": {"version": "9.9.9", "host": "{baseUrl}", "packages": {"android": {"url": "{baseUrl}/updapp/app.apk"}}}},
    {"method": "GET", "path": "/updapp/app.apk", "generatedBytes": 300000, "chunkBytes": 100000, "chunkDelay": 0.5},
    {"method": "GET", "path": "/updapp/bad.apk", "generatedBytes": 2000}]})";

// Gives the update scene two scratch folders, one for the packaged files it reads and one for what
// it downloads. The recording installer notes the installs that were started, so nothing is
// installed on the machine.
class LiveUpdateNetworkTest : public testintegration::NetworkFixture {
protected:
    LiveUpdateNetworkTest()
    {
        engine.services().packagedFiles().setRoot(packaged.path());
        engine.services().appFolder().setRoot(writable.path());
        engine.scenes().registerScene("LiveUpdateScene", [](engine::Engine& owner) { LiveUpdate::buildScene(owner); });
        engine.scenes().registerScene("IntroScene", [](engine::Engine&) {});
    }
    ~LiveUpdateNetworkTest() override { engine.scenes().destroyAll(); }

    // Writes the packaged manifest with version 1.0.0, which is older than the served 9.9.9 and so
    // leads to the update offer. It must run before startScene. The hosts go into the JSON text
    // unescaped, so they must be plain addresses.
    void writeSkin(const std::string& host, const std::string& fallbackHost) const
    {
        std::filesystem::create_directories(packaged.path() / "local_www/skin-info");
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before the scene reads it.
        std::ofstream(packaged.path() / "local_www/skin-info/mobile-skin.json")
            << R"({"name": "Test", "version": "1.0.0", "host": ")" << host << R"(", "fallbackInfo": {"host": ")"
            << fallbackHost << R"("}})";
    }

    // The returned component belongs to the scene and is valid until the scenes are destroyed.
    LiveUpdate* startScene()
    {
        engine.scenes().loadScene("LiveUpdateScene");
        runner.frames(2);
        return engine.scenes().findRoot("LiveUpdate")->getComponent<LiveUpdate>();
    }

    // Compares just the beginning of the message, so callers can leave out the rest. A popup that
    // does not exist yet or is hidden counts as not shown, which lets frameUntil poll this from
    // the start.
    bool popupShows(const std::string& start) const
    {
        const CommonUiPopup* popup = CommonUiPopup::popup;
        return popup != nullptr && !popup->getHidden() && popup->shownMessage().starts_with(start);
    }

    void pressPopupButton()
    {
        engine.services().events().press(
            CommonUiPopup::popup->node()->find(commonui_layout::kOneBtn, engine::Lookup::IncludeInactive));
    }

    testsupport::ScratchFolder packaged;
    testsupport::ScratchFolder writable;
    engine::ScopedService<engine::HttpClient, engine::CurlHttpClient> http{engine.services(), engine};
    engine::ScopedService<engine::PackageInstaller, engine::RecordingPackageInstaller> installer{engine.services()};
};

TEST_F(LiveUpdateNetworkTest, TheStreamedInstallerShowsItsProgressAndIsHandedToTheInstaller)
{
    startNetwork(kScenario);
    // The local network does not serve the fallback address, so a manifest that arrives must have
    // come from the first host.
    writeSkin(network.baseUrl(), "http://127.0.0.1:1");
    LiveUpdate* update = startScene();
    ASSERT_TRUE(frameUntil([&] { return popupShows("New client version(v9.9.9) is available."); }));
    pressPopupButton();

    std::vector<std::string> texts;
    // Looks at the label once a frame and records a text when it differs from the last one. The
    // percentages are replaced as chunks arrive, so they have to be collected on the way and
    // cannot be read afterwards.
    ASSERT_TRUE(frameUntil([&] {
        const std::string& text = update->statusLabel->text();
        if (texts.empty() || texts.back() != text) {
            texts.push_back(text);
        }
        return text.starts_with("Installing");
    }, 10.0));
    EXPECT_EQ(texts.back(), "Installing New Version (v9.9.9)...");
    // After one chunk 100,000 of 300,000 bytes is 33.3%. A megabyte is 1,048,576 bytes here:
    // 100,000 gives 0.10, 200,000 gives 0.19 and the total 0.29.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Downloading 33.3% | 0.10 MB | Total Size: 0.29 MB"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Downloading 66.7% | 0.19 MB | Total Size: 0.29 MB"), texts.end());
    EXPECT_EQ(std::filesystem::file_size(writable.path() / "downloaded.apk"), 300000U);

    // The installer is started some time after the "Installing" text appears, within these 2.1
    // seconds.
    runner.advance(2.1);
    ASSERT_EQ(installer->startedInstalls().size(), 1U);
}

TEST_F(LiveUpdateNetworkTest, MidDownloadTheBarShowsItsFillAndThePercentageIsDrawn)
{
    // Must match the size of the offscreen target below, or the positions computed for the bar and
    // the label would not fit the pixels read back.
    engine.services().device().setScreenSize({540, 960});
    startNetwork(kScenario);
    writeSkin(network.baseUrl(), "http://127.0.0.1:1");
    LiveUpdate* update = startScene();
    ASSERT_TRUE(frameUntil([&] { return popupShows("New client version(v9.9.9) is available."); }));
    pressPopupButton();
    // The first chunk fills the bar to about 0.33, just past this limit, so the picture is taken
    // while the download still waits for its second chunk.
    ASSERT_TRUE(frameUntil([&] { return update->progressBarFill->fillAmount() > 0.3F; }, 10.0));
    ASSERT_TRUE(update->statusLabel->text().starts_with("Downloading ")) << update->statusLabel->text();

    engine::render::OffscreenTarget target(540, 960);
    ASSERT_TRUE(target.isValid());
    engine::render::SceneRenderer renderer(engine, target);
    renderer.draw(true);
    const engine::render::PixelBuffer pixels = target.readPixels();
    const std::optional<SDL_FPoint> bar = renderer.centreOf(update->progressBar);
    ASSERT_TRUE(bar.has_value());
    // Accepts a light blue. The limit on red keeps white out, and the lower limits on blue and
    // green keep the dark background out.
    const auto isFill = [](engine::Color seen) { return seen.b > 0.8F && seen.r < 0.6F && seen.g > 0.5F; };
    // The bar is 600 units wide on an 800-unit-wide canvas: 405 pixels of the 540.
    const int left = static_cast<int>(bar->x) - 200;
    const int right = static_cast<int>(bar->x) + 200;
    const int y = static_cast<int>(bar->y);
    // The bar reaches about 202 pixels to either side of its centre. This point lies 190 left of
    // it, about 3% along the bar, and the next one 190 right, about 97%. With a third filled, the
    // first must have the fill colour and the second must not.
    EXPECT_TRUE(isFill(pixels.pixel(left + 10, y))) << pixels.pixel(left + 10, y).toHtml();
    EXPECT_FALSE(isFill(pixels.pixel(right - 10, y))) << pixels.pixel(right - 10, y).toHtml();
    // The status line with the percentage is drawn in white on the dark screen.
    const std::optional<SDL_FPoint> status = renderer.centreOf(update->statusLabel->node());
    ASSERT_TRUE(status.has_value());
    // Searches a strip 24 pixels high over the full screen width, centred on the label. More than
    // 200 pixels of near-white ink means a whole line of text was drawn, not a stray mark.
    EXPECT_GT(testsupport::inkWidth(pixels, {0, static_cast<int>(status->y) - 12, 540, 24},
                  [](engine::Color seen) { return seen.r > 0.8F && seen.g > 0.8F && seen.b > 0.8F; }),
        200);
}

TEST_F(LiveUpdateNetworkTest, ASilentFirstHostTimesOutAndTheFallbackHostServesTheManifest)
{
    // A second network plays the first host: it accepts the manifest request but, with a delay of
    // -1, leaves it unanswered. That differs from a refused connection, which would fail at once
    // and not test the timeout.
    localnet::LocalNetwork silent;
    ASSERT_TRUE(silent.start(engine::Json::parse(
        R"({"routes": [{"method": "GET", "path": "/updapp/mobile-skin.json", "delay": -1, "body": {}}]})")));
    silent.attach(engine);
    startNetwork(kScenario);
    writeSkin(silent.baseUrl(), network.baseUrl());
    LiveUpdate* update = startScene();
    // At 9.5 seconds the first host must still be waited for. The next wait allows 3 more seconds,
    // so the switch has to happen between the two, and the clock check below puts it at ten
    // seconds or later.
    runner.advance(9.5);
    EXPECT_FALSE(update->isTriedToFallbackUrl);
    ASSERT_TRUE(frameUntil([&] { return popupShows("New client version(v9.9.9)"); }, 3.0));
    EXPECT_TRUE(update->isTriedToFallbackUrl);
    EXPECT_GE(engine.time().time(), 10.0);
    // silent is local to this test while the engine belongs to the fixture, so it is detached
    // before it goes out of scope.
    silent.detach();
    silent.stop();
}

TEST_F(LiveUpdateNetworkTest, ADownloadThatDiffersFromTheManifestsDigestIsRefused)
{
    // Unlike kScenario, this manifest carries a sha256 for the package, which gives the client
    // something to compare the download with.
    startNetwork(R"({"routes": [
        {"method": "GET", "path": "/updapp/mobile-skin.json",
         "body": {"version": "9.9.9", "packages": {"android": {"url": "{baseUrl}/updapp/bad.apk",
                  "sha256": "0000000000000000000000000000000000000000000000000000000000000000"}}}},
        {"method": "GET", "path": "/updapp/bad.apk", "generatedBytes": 2000}]})");
    writeSkin(network.baseUrl(), "http://127.0.0.1:1");
    startScene();
    ASSERT_TRUE(frameUntil([&] { return popupShows("New client version(v9.9.9)"); }));
    pressPopupButton();
    // The offer and the refusal use the same popup, so the wait goes by the message: the offer's
    // text does not start this way.
    ASSERT_TRUE(frameUntil([&] { return popupShows("We couldn't complete the download."); }));
    // Waits as long as the successful case needs before its install starts, so an empty list means
    // refused and not merely pending.
    runner.advance(2.1);
    EXPECT_TRUE(installer->startedInstalls().empty());
    // The refused package must not stay behind under the name a good download has.
    EXPECT_FALSE(std::filesystem::exists(writable.path() / "downloaded.apk"));
}

} // namespace
