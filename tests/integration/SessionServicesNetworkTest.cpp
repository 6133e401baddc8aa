// The session services against the local network through the real HTTP client: the keep-alive
// balance, the version check against the published manifest, and client error reports that wait
// out a failing or unreachable back-end and are sent once it recovers.
#include "core/Global.h"
#include "platform/http/CurlHttpClient.h"
#include "popups/CommonUi.h"
#include "popups/CommonUiPopup.h"
#include "server/LogController.h"
#include "server/RestCash.h"
#include "server/SessionController.h"
#include "tests/integration/NetworkFixture.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace testintegration {
namespace {

using engine::Json;

// The manifest's 1.0.1 differs from the 1.0.0 the fixture installs, so the version check has an
// update to offer. The report route answers 503, 503 and then 200, which makes one report need
// three sends before it is accepted.
constexpr const char* kScenario = R"({
    "accounts": [{"id": "demo", "password": "demo1234", "internalToken": "internal-demo",
                  "profile": {"id": "1001"},
                  "balance": {"real": {"value": 250000}, "tournamentDollars": {"value": 1500}, "play": {"value": 9}}}],
    "routes": [
        {"method": "GET", "path": "/frontend/balance", "handler": "balance"},
        {"method": "POST", "path": "/frontend/client-report", "handler": "clientReport",
         "answers": [{"status": 503}, {"status": 503}, {"status": 200}]},
        {"method": "GET", "path": "/updapp/mobile-skin.json", "body": {"version": "1.0.1", "updateMode": "onebutton"}}
    ],
    "gameServer": {"rules": []}})";

class SessionServicesNetworkTest : public NetworkFixture {
protected:
    // Starts the network first, because both the packaged skin file and the apiHost setting take
    // their address from network.baseUrl(). The HTTP client is already registered by then, since
    // members are constructed before this body runs.
    SessionServicesNetworkTest()
    {
        startNetwork(kScenario);
        engine.services().packagedFiles().setRoot(files.path());
        files.write("local_www/skin-info/mobile-skin.json",
            "{'name': 'Mistvale', 'version': '1.0.0', 'host': '" + network.baseUrl() + "'}");
        state = engine.scenes().createRoot("Global")->addComponent<Global>();
        state->setEnabled(false);
        state->websiteConfig.set("apiHost", network.baseUrl());
        state->skinInfo = Json::parse(R"({"version": "1.0.0"})");
        // The key holds the text that the update popup is expected to show in the keep-alive test.
        state->langCommonMessage = Json::parse(R"({"APP-live-update-one-button": "A new version is ready."})");
        reports = engine.scenes().findRoot("Global")->addComponent<LogController>();
    }

    // A derived destructor body runs before its members are destroyed, so the components go while
    // the HTTP client and the scratch folder still exist.
    ~SessionServicesNetworkTest() override { engine.scenes().destroyAll(); }

    // Puts the login's result straight into Global without a login request. The token equals the
    // demo account's internalToken and is the one expected in the Authorization header.
    void logIn()
    {
        state->internalToken = "internal-demo";
        state->profile = Json::parse(R"({"id": "1001"})");
    }

    // The reports the back-end received, in order, with the status each got.
    std::vector<localnet::RecordedRequest> reportsReceived() const
    {
        std::vector<localnet::RecordedRequest> found;
        for (const localnet::RecordedRequest& request : network.requests()) {
            // The recorded requests cover every route, so balance and manifest calls have to be
            // left out before reports are counted.
            if (request.path == "/frontend/client-report") {
                found.push_back(request);
            }
        }
        return found;
    }

    // Files a report in which only the error code varies. Game 100, table 7 and the hand number
    // give every report the same uniqueId, 100:T7:H9007199254740, so tests tell reports apart by
    // code. The hand number is larger than 32 bits can hold and must come through unshortened.
    void file(int32_t errorCode)
    {
        reports->requestErrorLogToServer("2026-01-01T00:00:00Z", "Cash", 100, 7, 9007199254740, errorCode, "late");
    }

    testsupport::ScratchFolder files;
    engine::ScopedService<engine::HttpClient, engine::CurlHttpClient> http{engine.services(), engine};
    // The scene's nodes own these components; the pointers are only borrowed. popup stays null
    // until the keep-alive test's scene has been built.
    Global* state = nullptr;
    LogController* reports = nullptr;
    CommonUiPopup* popup = nullptr;
};

TEST_F(SessionServicesNetworkTest, AReportQueuedWhileTheBackEndFailsIsSentOnceItRecovers)
{
    logIn();
    // Both reports are filed before a frame runs, so the second has to wait behind the first while
    // that one is being retried.
    file(-1218);
    file(-1217);
    // The back-end refuses the first two sends; the record waits 15 s after each.
    ASSERT_TRUE(frameUntil([&] { return reportsReceived().size() == 1; }));
    // The limit of 20 leaves room for the 15 s wait before each retry.
    ASSERT_TRUE(frameUntil([&] { return reportsReceived().size() == 2; }, 20));
    ASSERT_TRUE(frameUntil([&] { return reportsReceived().size() == 3; }, 20));
    // The limit of 5 is shorter than the retry wait, so the second report must follow the accepted
    // one without a pause of that length.
    ASSERT_TRUE(frameUntil([&] { return reportsReceived().size() == 4 && reports->logQueue.empty(); }, 5));
    const std::vector<localnet::RecordedRequest> received = reportsReceived();
    std::vector<std::string> ids;
    for (const localnet::RecordedRequest& request : received) {
        const Json body = Json::parse(request.body);
        ids.push_back(std::to_string(body["errorCode"].asInt()) + " " + body["uniqueId"].asString());
    }
    // The first report is seen three times (503, 503, 200) and the second once, after it. A queue
    // that moved on after a failure would show -1217 earlier.
    EXPECT_EQ(ids, (std::vector<std::string>{"-1218 100:T7:H9007199254740", "-1218 100:T7:H9007199254740",
                       "-1218 100:T7:H9007199254740", "-1217 100:T7:H9007199254740"}));
    EXPECT_EQ(engine::findHeader(received.back().headers, "Authorization").value_or(""), "Bearer internal-demo");
}

TEST_F(SessionServicesNetworkTest, AReportFiledWhileTheBackEndIsDownGoesOutWhenItIsBack)
{
    logIn();
    // Kept from before the stop so that the network can return on the same port; apiHost still
    // points there.
    const uint16_t port = network.httpPort();
    network.stop();
    file(-1218);
    // The refused connection counts as one failed send; the record waits for the next try.
    ASSERT_TRUE(frameUntil([&] { return !reports->isSending() && reports->isPumpWaiting(); }));
    ASSERT_EQ(reports->logQueue.size(), 1U);
    // The failed send stays at the head of the queue and carries its own count of tries.
    EXPECT_EQ(reports->logQueue.front()["retryCnt"].asInt(), 1);
    // The back-end comes back and takes reports at once.
    Json recovered = Json::parse(kScenario);
    // Index 1 is the client-report route. Without its scripted answers the first retry is
    // accepted, so no second wait is needed.
    recovered["routes"][1].remove("answers");
    ASSERT_TRUE(network.start(recovered, port));
    // The restarted network is attached to the engine again before any more frames run.
    network.attach(engine);
    ASSERT_TRUE(frameUntil([&] { return reports->logQueue.empty(); }, 20));
    // The refused attempt never reached a server, so the retry is the only request recorded.
    ASSERT_EQ(reportsReceived().size(), 1U);
    EXPECT_EQ(Json::parse(reportsReceived().front().body)["errorCode"].asInt(), -1218);
}

TEST_F(SessionServicesNetworkTest, TheKeepAliveStoresTheBalanceAndTheVersionCheckOffersTheUpdate)
{
    logIn();
    engine.scenes().registerScene("IntroScene", [this](engine::Engine& owner) {
        engine::Node* lobby = owner.scenes().createRoot("Lobby");
        popup = CommonUi::build(lobby)->getComponent<CommonUiPopup>();
        lobby->addComponent<RestCash>();
        lobby->addComponent<SessionController>();
    });
    engine.scenes().loadScene("IntroScene");
    // The balance and the manifest come from separate requests, so one wait covers both in
    // whichever order they arrive. The null check comes first because popup is set only when the
    // scene is built.
    ASSERT_TRUE(frameUntil([&] { return state->cashAmount == 250000 && popup != nullptr && popup->openCount() == 1; }));
    EXPECT_EQ(state->tournamentDollars, 1500);
    EXPECT_EQ(state->playMoney, 9);
    EXPECT_EQ(popup->shownMessage(), "A new version is ready.");
}

} // namespace
} // namespace testintegration
