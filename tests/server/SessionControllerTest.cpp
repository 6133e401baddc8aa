// The keep-alive schedule with its one retry, and the version polling with its update popup.
#include "server/SessionController.h"

#include "tests/server/SessionServicesFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace testserver {
namespace {

using engine::FakeHttpClient;

constexpr const char* kBalance = "/frontend/balance";
constexpr const char* kManifest = "/updapp/mobile-skin.json";
const std::string kBalanceUrl = std::string(kApiHost) + kBalance;
const std::string kManifestUrl = std::string(kApiHost) + kManifest;
constexpr const char* kBalanceAnswer = R"({"real":{"value":100},"tournamentDollars":{"value":20},"play":{"value":3}})";

// Turns noted times into the second each request went out in. A note at 300.1 gives 300, and a
// note at exactly 301.0 also gives 300, because that request left between 300.9 and 301.0; taking
// off 1e-6 before rounding down makes the difference.
std::vector<long> wholeSeconds(const std::vector<double>& times)
{
    std::vector<long> seconds;
    for (double time : times) {
        // Requests are noted at the end of the 0.1 s step they went out in.
        seconds.push_back(std::lround(std::floor(time - 1e-6)));
    }
    return seconds;
}

class SessionControllerTest : public SessionServicesFixture {
protected:
    // The packaged and the published version are equal, so a test that changes neither sees no
    // update popup. buildLobby runs on each build of IntroScene, so session points to the
    // controller of the latest lobby.
    SessionControllerTest()
    {
        packageSkin("2.3.9");
        publish(R"({"version":"2.3.9"})");
        buildLobby = [this](engine::Node* lobbyRoot) { session = lobbyRoot->addComponent<SessionController>(); };
    }

    // The manifest the update host serves from now on; the balance is not answered.
    void publish(const std::string& manifest)
    {
        // Answers to one address queue up and the last one repeats, so the old manifest has to go
        // first. This drops a scripted balance answer too, so tests add theirs after publishing.
        http.clearAnswers();
        http.answer("GET", kManifestUrl, FakeHttpClient::Answer::ok(manifest));
    }

    SessionController* session = nullptr;
};

TEST_F(SessionControllerTest, TheKeepAliveFetchesTheBalanceAtOnceAndEvery300Seconds)
{
    logIn();
    http.answer("GET", kBalanceUrl, FakeHttpClient::Answer::ok(kBalanceAnswer));
    enter("IntroScene");
    // The window ends just after the fourth request is due at 900. requestTimes leaves out what
    // was sent before it starts, so the leading 0 shows that the first request follows the single
    // frame run by enter.
    const std::vector<double> times = requestTimes(kBalance, 901);
    EXPECT_EQ(wholeSeconds(times), (std::vector<long>{0, 300, 600, 900}));
    // Only the real value counts as cash: 100, not 120 or 123.
    EXPECT_EQ(state->cashAmount, 100);
    EXPECT_EQ(session->internalToken, "internal-demo");
    EXPECT_EQ(session->url__hardcoded, kBalanceUrl);
}

TEST_F(SessionControllerTest, BeforeLoginTheKeepAliveSendsNothingAndSchedulesNoRetry)
{
    enter("IntroScene");
    // 301 seconds cover the start, the minute mark where a retry would fall and the regular turn
    // at 300.
    EXPECT_TRUE(requestTimes(kBalance, 301).empty());
    EXPECT_FALSE(session->isSecondTry);
    // Without a loaded skin it waits too, even with a token.
    state->internalToken = "internal-demo";
    state->skinInfo = engine::Json::object();
    EXPECT_TRUE(requestTimes(kBalance, 300).empty());
}

// A failure at 0 is tried again at 60. If that fails too, nothing is sent at 120, and the next
// request is the regular one at 300, which has its own retry at 360.
TEST_F(SessionControllerTest, AFailedKeepAliveIsTriedOnceMoreAfterAMinute)
{
    struct Row {
        const char* name;
        std::vector<int32_t> statuses; // one per request, the last repeats
        std::vector<long> expected;
    };
    const Row rows[] = {
        {"a retry that succeeds", {500, 200}, {0, 60, 300, 600}},
        {"a retry that fails ends the try", {500}, {0, 60, 300, 360, 600, 660}},
        // A success clears the flag, so the failure after it gets its retry again.
        {"a later failure after a successful retry", {500, 200, 500}, {0, 60, 300, 360, 600, 660}},
        {"no answer at all counts as a failure", {0}, {0, 60, 300, 360, 600, 660}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        publish(R"({"version":"2.3.9"})");
        http.clearRequests();
        for (int32_t status : row.statuses) {
            http.answer("GET", kBalanceUrl,
                status == 0 ? FakeHttpClient::Answer::unreachable() : FakeHttpClient::Answer::withStatus(status, kBalanceAnswer));
        }
        logIn();
        // Engine time runs on from row to row, while each enter builds a new controller with a new
        // schedule, so times are measured from here.
        const double start = engine.time().time();
        enter("IntroScene");
        std::vector<double> times = requestTimes(kBalance, 700);
        for (double& time : times) {
            time -= start;
        }
        EXPECT_EQ(wholeSeconds(times), row.expected);
    }
}

TEST_F(SessionControllerTest, TheVersionIsCheckedAtOnceAndEvery600SecondsWithALocalTimestamp)
{
    wallClock->setNowUtcMillis(1767225600000); // 2026-01-01 00:00:00 UTC
    wallClock->setTimeZoneOffsetMinutes(90);
    // With the wall clock held still, the stamp does not depend on how much engine time has
    // passed: midnight UTC plus 90 minutes gives 01:30:00, written as 20260101013000.
    wallClock->setFollowsEngine(false);
    enter("IntroScene");
    const std::vector<double> times = requestTimes(kManifest, 1201);
    EXPECT_EQ(wholeSeconds(times), (std::vector<long>{0, 600, 1200}));
    const std::vector<engine::HttpRequest> sent = requestsTo(kManifest);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.front().url, kManifestUrl + "?timestamp=20260101013000");
    EXPECT_EQ(sent.front().headers, (engine::HttpHeaders{{"Content-Type", "application/json"}}));
    EXPECT_EQ(sent.front().timeoutSeconds, 0);
}

// Versions are compared part by part as numbers, so 2.3.10 is newer than 2.3.9 although it sorts
// lower as text. When the common parts are equal, the longer version is the newer one: 2.3.0 is
// newer than 2.3, but not the other way round. Kind 16 opens for updateMode onebutton; twobutton
// or no mode gives 101.
TEST_F(SessionControllerTest, OnlyANewerPublishedVersionOpensTheUpdatePopup)
{
    struct Row {
        const char* packaged;
        FakeHttpClient::Answer manifest;
        int32_t expectedKind; // -1: no popup
    };
    const Row rows[] = {
        {"2.3.9", FakeHttpClient::Answer::ok(R"({"version":"2.3.10"})"), 101},
        {"2.3", FakeHttpClient::Answer::ok(R"({"version":"2.3.0"})"), 101},
        {"2.3.0", FakeHttpClient::Answer::ok(R"({"version":"2.3"})"), -1},
        {"2.3.9", FakeHttpClient::Answer::ok(R"({"version":"2.3.9"})"), -1},
        {"2.3.9", FakeHttpClient::Answer::ok(R"({"version":"3.0","updateMode":"onebutton"})"), 16},
        {"2.3.9", FakeHttpClient::Answer::ok(R"({"version":"3.0","updateMode":"twobutton"})"), 101},
        // Nothing happens for an unreadable version, a failed request or an answer without one.
        {"2.3.9", FakeHttpClient::Answer::ok(R"({"version":"3.0-beta"})"), -1},
        {"2.3.9.1.0", FakeHttpClient::Answer::ok(R"({"version":"3.0"})"), -1},
        {"2.3.9", FakeHttpClient::Answer::withStatus(500, R"({"version":"3.0"})"), -1},
        {"2.3.9", FakeHttpClient::Answer::ok(R"({"updateMode":"onebutton"})"), -1},
        {"2.3.9", FakeHttpClient::Answer::ok("not json"), -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.packaged) + " / " + row.manifest.body);
        // The skin file has to be in place before the scene starts, since the first check runs at
        // once.
        packageSkin(row.packaged);
        http.clearAnswers();
        http.answer("GET", kManifestUrl, row.manifest);
        enter("IntroScene");
        runner.frames(3);
        if (row.expectedKind < 0) {
            // Each enter builds a new lobby box, so its count starts at zero for every row.
            EXPECT_EQ(lobbyPopup->openCount(), 0);
        } else {
            EXPECT_EQ(lobbyPopup->openCount(), 1);
            EXPECT_EQ(lobbyPopup->shownType(), row.expectedKind);
        }
    }
}

TEST_F(SessionControllerTest, ThePopupTextsComeFromTheLanguageTablesOrTheBuiltInSentence)
{
    publish(R"({"version":"2.4.0"})");
    enter("IntroScene");
    runner.frames(3);
    // Neither language table is set yet, so the built-in sentence is used.
    EXPECT_EQ(lobbyPopup->shownMessage(),
        "New client version(v2.4.0) is available. Pressing YES will update the app and may briefly interrupt any "
        "games in progress.");

    state->langDesktopWebsiteView2 = engine::Json::parse(
        R"({"login-popup": {"mobile-app-apk-live-update": "Version % is out (%)."}})");
    state->langCommonMessage = engine::Json::parse(R"({"APP-live-update-one-button": "Update now, please."})");
    // One more check falls into these 600 seconds. The popup opens again although the last one was
    // never answered, and both % signs in the table's text are replaced.
    runner.advance(600);
    EXPECT_EQ(lobbyPopup->openCount(), 2);
    EXPECT_EQ(lobbyPopup->shownMessage(), "Version v2.4.0 is out (v2.4.0).");

    publish(R"({"version":"2.4.0","updateMode":"onebutton"})");
    runner.advance(600);
    EXPECT_EQ(lobbyPopup->openCount(), 3);
    EXPECT_EQ(lobbyPopup->shownMessage(), "Update now, please.");
}

TEST_F(SessionControllerTest, AcceptingTheUpdateMovesToTheUpdateSceneAndCancellingStays)
{
    publish(R"({"version":"2.4.0"})");
    enter("IntroScene");
    runner.frames(3);
    // The left button cancels and the right one accepts. Cancelling holds only until the next
    // check, which offers the same version again.
    lobbyPopup->OnClickTwoButtonLeft();
    runner.frame();
    EXPECT_EQ(engine.scenes().activeSceneName(), "IntroScene");
    EXPECT_FALSE(state->isMovedForLiveUpdate);

    runner.advance(600);
    lobbyPopup->OnClickTwoButtonRight();
    runner.frame();
    EXPECT_EQ(engine.scenes().activeSceneName(), "LiveUpdateScene");
    EXPECT_TRUE(state->isMovedForLiveUpdate);
}

TEST_F(SessionControllerTest, AVersionThatCouldNotBeInstalledIsNotOfferedAgainInTheSameRun)
{
    publish(R"({"version":"2.4.0"})");
    state->installUnavailableVersion = "2.4.0";
    enter("IntroScene");
    // The checks at 0 and 600 both find the version marked as not installable. The next one, at
    // 1200, falls into the 600 seconds advanced below.
    runner.advance(601);
    EXPECT_EQ(lobbyPopup->openCount(), 0);

    // A still newer version is offered.
    publish(R"({"version":"2.5.0"})");
    runner.advance(600);
    EXPECT_EQ(lobbyPopup->openCount(), 1);
}

// GameScene is not built through buildLobby, so session stays null here and the popup is reached
// through the table's own box. The mark is set when the update popup opens and cleared by
// cancelling.
TEST_F(SessionControllerTest, AtATableThePopupOpensOnTheTableShownAndMarksItsBox)
{
    publish(R"({"version":"2.4.0"})");
    enter("GameScene");
    runner.frames(3);
    CommonUiPopup* tableBox = tableView->messagePopup();
    ASSERT_NE(tableBox, nullptr);
    EXPECT_EQ(tableBox->shownType(), 101);
    EXPECT_TRUE(tableBox->isLiveUpdatePopupOpenedInGC);
    tableBox->OnClickTwoButtonLeft();
    EXPECT_FALSE(tableBox->isLiveUpdatePopupOpenedInGC);

    publish(R"({"version":"2.4.0","updateMode":"onebutton"})");
    runner.advance(600);
    EXPECT_EQ(tableBox->shownType(), 16);
    EXPECT_TRUE(tableBox->isLiveUpdatePopupOpenedInGC);
    tableBox->OnClickOneButton();
    runner.frame();
    EXPECT_EQ(engine.scenes().activeSceneName(), "LiveUpdateScene");
    EXPECT_TRUE(state->isMovedForLiveUpdate);
}

} // namespace
} // namespace testserver
