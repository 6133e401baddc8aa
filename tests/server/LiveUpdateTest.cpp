// Tests of the launch update check against a scripted HTTP client: the first-try time-out and the
// one fallback, the version rule, the download-address choice, the integrity checks, the install
// schedule and the failure popup.
#include "core/Global.h"
#include "platform/device/BrowserOpener.h"
#include "platform/device/RecordingBrowserOpener.h"
#include "platform/device/RecordingPackageInstaller.h"
#include "platform/engine/Services.h"
#include "platform/engine/DisplaySettings.h"
#include "platform/files/AppFolder.h"
#include "platform/files/PackagedFiles.h"
#include "platform/http/FakeHttpClient.h"
#include "platform/net/Sha256.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "popups/CommonUiLayout.h"
#include "popups/CommonUiPopup.h"
#include "server/LiveUpdate.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>

namespace {

// These addresses are the two hosts of kSkin followed by one common path. The fake client answers
// by address, so a changed host in the skin has to be changed here too.
constexpr const char* kManifest = "https://update.test/updapp/mobile-skin.json";
constexpr const char* kFallbackManifest = "https://fallback.test/updapp/mobile-skin.json";
constexpr const char* kInstaller = "https://update.test/app.apk";
constexpr const char* kInstallerBytes = "installer bytes of version 3.1.1";

// The text uses single quotes, so the tests that start from this skin also need the reader of the
// skin to accept them. The fallback's package lies on a host of its own, cdn.fallback.test, so an
// address taken from it cannot be mistaken for one built from the fallback host.
constexpr const char* kSkin = R"({'name': 'Test', 'version': '3.1.0', 'host': 'https://update.test',
    'packages': {'android': {'url': 'https://update.test/app.apk'}},
    'fallbackInfo': {'host': 'https://fallback.test',
        'packages': {'android': {'url': 'https://cdn.fallback.test/app.apk'}}}})";
constexpr const char* kSkinWithoutFallback = R"({"name": "Test", "version": "3.1.0", "host": "https://update.test"})";

class LiveUpdateTest : public testsupport::EngineFixture {
protected:
    // Both folders and the skin are in place before a test loads the scene. The lobby is an empty
    // scene under the real name, since the tests only ask which scene is active.
    LiveUpdateTest()
    {
        engine.services().packagedFiles().setRoot(packaged.path());
        engine.services().appFolder().setRoot(writable.path());
        writeSkin(kSkin);
        engine.scenes().registerScene("LiveUpdateScene", [](engine::Engine& owner) { LiveUpdate::buildScene(owner); });
        engine.scenes().registerScene("IntroScene", [](engine::Engine&) {});
    }
    // The scenes go first, while the scoped services and scratch folders, which are members, still
    // exist; members are destroyed after this body has run.
    ~LiveUpdateTest() override { engine.scenes().destroyAll(); }

    // Opening the stream truncates the file, so a second call replaces the skin, and the temporary
    // stream closes at the end of the statement. Call it before startScene() to have that launch
    // use the new text.
    void writeSkin(const char* text) const
    {
        std::filesystem::create_directories(packaged.path() / "local_www/skin-info");
        std::ofstream(packaged.path() / "local_www/skin-info/mobile-skin.json") << text;
    }

    // Every call loads the scene again and looks the component up anew, so tests that loop over
    // rows do not go on with the pointer of an earlier load.
    void startScene()
    {
        engine.scenes().loadScene("LiveUpdateScene");
        runner.frame();
        runner.frame();
        update = engine.scenes().findRoot("LiveUpdate")->getComponent<LiveUpdate>();
    }

    bool inLobby() { return engine.scenes().activeSceneName() == "IntroScene"; }
    std::string status() const { return update->statusLabel->text(); }

    // The lobby popup of the update scene: its message, or empty when it is hidden.
    std::string popupMessage() const
    {
        CommonUiPopup* popup = CommonUiPopup::popup;
        return popup != nullptr && !popup->getHidden() ? popup->shownMessage() : "";
    }
    // The popup has to exist, as the pointer is used unchecked. Inactive nodes are searched as
    // well, so a hidden button is still found and the result of press() decides whether the press
    // counted.
    bool pressPopupButton()
    {
        engine::Node* button = CommonUiPopup::popup->node()->find(commonui_layout::kOneBtn, engine::Lookup::IncludeInactive);
        return engine.services().events().press(button);
    }

    // The packages text is put in right after the host, so it has to start with a comma. It may
    // carry further fields, such as fallbackInfo; left empty, it gives an object with only version
    // and host.
    static std::string manifest(const std::string& version, const std::string& packages = "")
    {
        return R"({"version": ")" + version + R"(", "host": "https://update.test")" + packages + "}";
    }

    // The manifest offers 3.1.1 with the installer (and its digest), and the installer answers.
    void offerNewVersion(const std::string& sha256 = "")
    {
        // Without a digest the field is left out altogether rather than sent empty. With one it
        // stands beside the url inside "android"; the two braces added below close "android" and
        // "packages", and manifest() closes the whole.
        const std::string digest = sha256.empty() ? "" : R"(, "sha256": ")" + sha256 + R"(")";
        http.answer("GET", kManifest,
            engine::FakeHttpClient::Answer::ok(
                manifest("3.1.1", R"(, "packages": {"android": {"url": ")" + std::string(kInstaller) + R"(")" + digest + "}}")));
        http.answer("GET", kInstaller, engine::FakeHttpClient::Answer::ok(kInstallerBytes));
    }

    // One frame brings the manifest's answer and the popup, the press accepts, and three more
    // frames carry the download to its end. The install delay has not passed yet on return. A
    // failed ASSERT here leaves only this helper, not the calling test.
    void acceptAndDownload()
    {
        startScene();
        runner.frame();
        ASSERT_TRUE(pressPopupButton());
        runner.frames(3);
    }

    std::filesystem::path installerFile() const { return writable.path() / "downloaded.apk"; }

    testsupport::ScratchFolder packaged;
    testsupport::ScratchFolder writable;
    // The fake replaces the engine's HTTP client for the life of the fixture. The reference below
    // is bound to it and so has to be declared after it.
    engine::ScopedService<engine::HttpClient, engine::FakeHttpClient> httpService{engine.services(), &engine};
    engine::FakeHttpClient& http = *httpService;
    engine::ScopedService<engine::PackageInstaller, engine::RecordingPackageInstaller> installer{engine.services()};
    engine::ScopedService<engine::BrowserOpener, engine::RecordingBrowserOpener> browser{engine.services()};
    LiveUpdate* update = nullptr;
};

// The skin names a fallback, so the first request gets a limit of 10 seconds. After 9.9 seconds
// there is still one request; 0.2 more pass the limit and send the second. When that fails too,
// the lobby opens without a third.
TEST_F(LiveUpdateTest, AFirstTryThatTimesOutLeadsToOneFallbackRequestAndThenToTheLobby)
{
    http.answer("GET", kManifest, engine::FakeHttpClient::Answer::never());
    http.answer("GET", kFallbackManifest, engine::FakeHttpClient::Answer::unreachable());
    startScene();
    ASSERT_EQ(http.requests().size(), 1U);
    EXPECT_DOUBLE_EQ(http.requests()[0].timeoutSeconds, 10.0);
    EXPECT_EQ(http.requests()[0].url, std::string(kManifest) + "?timestamp=20260101000000");
    EXPECT_EQ(*engine::findHeader(http.requests()[0].headers, "Content-Type"), "application/json");

    runner.advance(9.9);
    EXPECT_EQ(http.requests().size(), 1U);
    runner.advance(0.2);
    ASSERT_EQ(http.requests().size(), 2U);
    EXPECT_TRUE(http.requests()[1].url.starts_with(std::string(kFallbackManifest) + "?timestamp="));
    EXPECT_DOUBLE_EQ(http.requests()[1].timeoutSeconds, 0.0) << "the fallback waits without limit";
    runner.frames(2);
    EXPECT_TRUE(inLobby());
    EXPECT_EQ(http.requests().size(), 2U);
}

// With no second address to turn to, the first request gets no time limit, and a 503 leads
// straight to the lobby.
TEST_F(LiveUpdateTest, ASkinWithoutFallbackWaitsWithoutLimitAndOpensTheLobbyOnFailure)
{
    writeSkin(kSkinWithoutFallback);
    http.answer("GET", kManifest, engine::FakeHttpClient::Answer::withStatus(503));
    startScene();
    EXPECT_DOUBLE_EQ(http.requests()[0].timeoutSeconds, 0.0);
    runner.frames(2);
    EXPECT_TRUE(inLobby());
    EXPECT_EQ(http.requests().size(), 1U);
}

TEST_F(LiveUpdateTest, TheSceneSetsTheDisplayAndShowsThePackagedVersionAndABackground)
{
    std::ofstream(installerFile()) << "left over";
    // A request that is never answered keeps the update scene open; a failed one would load the
    // lobby before the checks below.
    http.answer("GET", kManifest, engine::FakeHttpClient::Answer::never());
    startScene();
    const engine::DisplaySettings& display = engine.services().display();
    EXPECT_TRUE(display.runInBackground());
    EXPECT_EQ(display.targetFrameRate(), 60);
    EXPECT_TRUE(display.neverSleeps());
    EXPECT_EQ(display.autorotation(), (engine::Autorotation{true, true, true, false}));
    EXPECT_EQ(update->verTxt->text(), "Ver. 3.1.0");
    EXPECT_TRUE(update->backGroundImage->sprite().starts_with("liveupdate_background_"));
    EXPECT_FALSE(std::filesystem::exists(installerFile())) << "an earlier run's installer is removed";
}

// A version that cannot be read, or a body that is not JSON, is treated like no update: the lobby
// opens. Neither starts the fallback, which is for a first host that gives no answer.
TEST_F(LiveUpdateTest, OnlyANewerPublishedVersionOpensThePopupAndAnAnswerWithoutVersionOpensTheLobby)
{
    struct Row {
        const char* name;
        engine::FakeHttpClient::Answer answer;
        bool offersUpdate;
    };
    const Row rows[] = {
        {"the same version", engine::FakeHttpClient::Answer::ok(manifest("3.1.0")), false},
        {"a newer version", engine::FakeHttpClient::Answer::ok(manifest("3.1.1")), true},
        {"an older version", engine::FakeHttpClient::Answer::ok(manifest("3.0.9")), false},
        {"no version", engine::FakeHttpClient::Answer::ok(R"({"host": "https://update.test"})"), false},
        {"a version that is none", engine::FakeHttpClient::Answer::ok(manifest("four")), false},
        {"broken JSON", engine::FakeHttpClient::Answer::ok("{\"version\": \"9.0"), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // One client serves all rows, so its answers and requests are cleared; otherwise the count
        // of one request below would fail from the second row on.
        http.clearAnswers();
        http.clearRequests();
        http.answer("GET", kManifest, row.answer);
        startScene();
        runner.frame();
        EXPECT_EQ(inLobby(), !row.offersUpdate);
        EXPECT_EQ(http.requests().size(), 1U) << "a 200 answer never leads to the fallback";
        if (row.offersUpdate) {
            EXPECT_EQ(popupMessage(),
                "New client version(v3.1.1) is available. Click the OK button to start downloading the new version.");
            EXPECT_EQ(CommonUiPopup::popup->shownType(), 99);
        }
    }
}

// From the first host the manifest's own package address counts, and a missing or empty one gives
// the plain host address. From the fallback the manifest's fallbackInfo decides: if it is there
// without packages, the plain host address is used, and only if it is absent does the skin's
// fallback package apply. The manifest's top-level packages are passed over in that case.
TEST_F(LiveUpdateTest, TheDownloadAddressComesFromTheManifestOrTheSkinByWhoServedIt)
{
    struct Row {
        const char* name;
        bool fromFallback;
        std::string answer;
        std::string expected;
    };
    const Row rows[] = {
        {"first host, packages", false, manifest("3.1.1", R"(, "packages": {"android": {"url": "https://update.test/a.apk"}})"),
            "https://update.test/a.apk"},
        {"first host, no packages", false, manifest("3.1.1"), "https://update.test"},
        {"first host, empty address", false, manifest("3.1.1", R"(, "packages": {"android": {"url": ""}})"),
            "https://update.test"},
        {"fallback, its fallbackInfo has packages", true,
            manifest("3.1.1", R"(, "packages": {"android": {"url": "https://update.test/a.apk"}},
                "fallbackInfo": {"packages": {"android": {"url": "https://cdn.fallback.test/b.apk"}}})"),
            "https://cdn.fallback.test/b.apk"},
        {"fallback, its fallbackInfo has no packages", true, manifest("3.1.1", R"(, "fallbackInfo": {})"),
            "https://update.test"},
        {"fallback, no fallbackInfo: the skin's", true,
            manifest("3.1.1", R"(, "packages": {"android": {"url": "https://update.test/a.apk"}})"),
            "https://cdn.fallback.test/app.apk"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        http.clearAnswers();
        http.answer("GET", row.fromFallback ? kFallbackManifest : kManifest, engine::FakeHttpClient::Answer::ok(row.answer));
        // In a fallback row this makes the first host fail, so the answer set above is reached by
        // the second request. In the other rows both calls set the same answer for the same
        // address.
        http.answer("GET", kManifest, row.fromFallback ? engine::FakeHttpClient::Answer::unreachable()
                                                       : engine::FakeHttpClient::Answer::ok(row.answer));
        startScene();
        runner.frames(3);
        EXPECT_EQ(update->isTriedToFallbackUrl, row.fromFallback);
        EXPECT_EQ(update->downloadURL, row.expected);
    }
}

// The digest is computed from the very bytes the fake client serves, so the check passes and the
// install is scheduled. It starts two seconds after the download: none after 1.9 seconds, one
// after 0.2 more.
TEST_F(LiveUpdateTest, TheDownloadIsVerifiedThenInstalledThroughTheFileProviderWithReadAccess)
{
    offerNewVersion(engine::sha256Hex(kInstallerBytes));
    acceptAndDownload();
    EXPECT_TRUE(http.lastRequest()->url.starts_with(std::string(kInstaller) + "?timestamp="));
    EXPECT_EQ(status(), "Installing New Version (v3.1.1)...");
    EXPECT_FLOAT_EQ(update->progressBarFill->fillAmount(), 1.0F);
    EXPECT_FALSE(update->progressBar->activeSelf());
    EXPECT_FLOAT_EQ(update->statusLabel->fontSize(), 35.0F);

    runner.advance(1.9);
    EXPECT_TRUE(installer->startedInstalls().empty());
    runner.advance(0.2);
    ASSERT_EQ(installer->startedInstalls().size(), 1U);
    EXPECT_EQ(installer->startedInstalls()[0], installerFile());
    EXPECT_EQ(installer->lastHandOver().contentAuthority, "com.example.pokerclient.fileprovider");
    EXPECT_EQ(installer->lastHandOver().installerPackages.front(), "com.samsung.android.packageinstaller");

    // The installer took the screen: no retry and no failure popup follow.
    engine.setFocus(false);
    // Eight seconds more, 10.1 in all, go past the point where an installer that never took the
    // focus would have led to the failure popup.
    runner.advance(8);
    EXPECT_EQ(installer->startedInstalls().size(), 1U);
    EXPECT_EQ(popupMessage(), "");
}

// The focus stays with the client here, so each start counts as not taken up. The tries come about
// every two seconds, three within 6.1 seconds, and the popup follows at the next step, before 8.1.
// No digest is offered, and its absence does not stop the install.
TEST_F(LiveUpdateTest, AnInstallerThatNeverTakesTheFocusIsTriedThreeTimesThenTheFailurePopupShows)
{
    offerNewVersion();
    acceptAndDownload();
    runner.advance(6.1);
    EXPECT_EQ(installer->startedInstalls().size(), 3U);
    EXPECT_EQ(popupMessage(), "");
    runner.advance(2);
    EXPECT_EQ(popupMessage(), "We couldn't complete the download. Press OK to manually download and install the app.");
    EXPECT_EQ(status(), "Download failed.");
    ASSERT_TRUE(pressPopupButton());
    ASSERT_EQ(browser->openedUrls().size(), 1U);
    // OK opens the same installer address in the browser, again with a timestamp added.
    EXPECT_TRUE(browser->openedUrls()[0].starts_with(std::string(kInstaller) + "?timestamp="));
}

// Each row breaks one condition, and all must end alike: no install, no file left, the failure
// popup. They differ only in whether OK may open the address in the browser.
TEST_F(LiveUpdateTest, AnInstallerThatFailsItsChecksIsDeletedAndNeverInstalled)
{
    struct Row {
        const char* name;
        std::function<void()> arrange;
    };
    const Row rows[] = {
        {"another digest", [this] { offerNewVersion(std::string(64, 'a')); }},
        {"a package of another signer",
            [this] {
                // This offer carries no digest, so only the package's signer can cause the
                // refusal.
                offerNewVersion();
                installer->setPackageIdentity(installerFile(), engine::PackageIdentity{"com.example.pokerclient", "other"});
            }},
        {"a host the skin does not name",
            [this] {
                http.answer("GET", kManifest,
                    engine::FakeHttpClient::Answer::ok(
                        manifest("3.1.1", R"(, "packages": {"android": {"url": "https://elsewhere.test/app.apk"}})")));
            }},
        {"plain http", [this] {
             // The host is one the skin names, so only the missing https can cause the refusal.
             http.answer("GET", kManifest,
                 engine::FakeHttpClient::Answer::ok(
                     manifest("3.1.1", R"(, "packages": {"android": {"url": "http://update.test/app.apk"}})")));
         }},
        {"a failed download", [this] {
             offerNewVersion();
             http.clearAnswers();
             http.answer("GET", kManifest,
                 engine::FakeHttpClient::Answer::ok(
                     manifest("3.1.1", R"(, "packages": {"android": {"url": "https://update.test/app.apk"}})")));
             http.answer("GET", kInstaller, engine::FakeHttpClient::Answer::withStatus(404));
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        http.clearAnswers();
        // The opened addresses are counted per row and so are cleared here. The started installs
        // are not cleared, as they have to stay empty through all rows.
        browser->clear();
        row.arrange();
        acceptAndDownload();
        // This passes the two-second delay, after which an accepted package would have been handed
        // to the installer.
        runner.advance(2.1);
        EXPECT_TRUE(installer->startedInstalls().empty());
        EXPECT_FALSE(std::filesystem::exists(installerFile()));
        EXPECT_EQ(popupMessage(), "We couldn't complete the download. Press OK to manually download and install the app.");
        ASSERT_TRUE(pressPopupButton());
        // The two refused addresses must not reach the browser either, while a bad digest, signer
        // or download still leaves the manual way open. The rows are told apart by name, so a
        // renamed row has to be renamed here as well.
        const bool linkAllowed = std::string(row.name) != "a host the skin does not name" && std::string(row.name) != "plain http";
        EXPECT_EQ(browser->openedUrls().size(), linkAllowed ? 1U : 0U) << "the manual link is opened only where allowed";
    }
}

// The digest matches, so the download passes its check and only the missing installer stops it. OK
// then leads to the lobby, and the version is kept in the global state, which outlives the update
// scene.
TEST_F(LiveUpdateTest, WithoutASystemInstallerTheCheckedDownloadSaysSoAndGoesOnToTheLobby)
{
    Global* state = engine.scenes().createRoot("Global")->addComponent<Global>();
    state->setEnabled(false);
    installer->setAvailable(false);
    offerNewVersion(engine::sha256Hex(kInstallerBytes));
    acceptAndDownload();
    runner.advance(2.1);
    EXPECT_EQ(status(), "Installing is not available on this device.");
    EXPECT_TRUE(popupMessage().find("installing is not available on this device") != std::string::npos);
    // The lobby's version check does not offer that version again in this run.
    EXPECT_FALSE(state->installUnavailableVersion.empty());
    ASSERT_TRUE(pressPopupButton());
    runner.frame();
    EXPECT_TRUE(inLobby());
}

// The flag has to be set before the scene starts, which uses it up and resets it. The user has
// already agreed in the lobby, so no button is pressed here and 0.2 seconds are enough to reach
// the install status. The frame settings and the background stay untouched.
TEST_F(LiveUpdateTest, ComingFromTheLobbysUpdatePopupDownloadsAtOnceWithoutTheDisplaySettings)
{
    engine::Node* globalNode = engine.scenes().createRoot("Global");
    Global* state = globalNode->addComponent<Global>();
    state->setEnabled(false);
    state->isMovedForLiveUpdate = true;
    std::ofstream(installerFile()) << "left over";
    offerNewVersion();
    startScene();
    runner.advance(0.2);
    EXPECT_FALSE(state->isMovedForLiveUpdate);
    EXPECT_EQ(popupMessage(), "");
    EXPECT_EQ(status(), "Installing New Version (v3.1.1)...");
    EXPECT_FALSE(engine.services().display().runInBackground());
    EXPECT_EQ(update->backGroundImage->sprite(), "");
}

TEST_F(LiveUpdateTest, TheBackKeyQuitsOnAndroid)
{
    // The unanswered request keeps the update scene active, so it is this scene that gets the key.
    // The frame after the press lets the scene act on it before the quit request is read.
    http.answer("GET", kManifest, engine::FakeHttpClient::Answer::never());
    startScene();
    engine.services().events().pressBack();
    runner.frame();
    EXPECT_TRUE(engine.isQuitRequested());
}

} // namespace
