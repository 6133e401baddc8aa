// The configuration client: the preference read and write, the status rule, the agent
// attributes' time-out, the network page address with its failure box, and the login beacon.
#include "server/RestConfiguration.h"

#include "core/lib_sound.h"
#include "tests/support/RestClientsFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace testserver {
namespace {

using testsupport::Outcome;

using engine::FakeHttpClient;
using engine::Json;

// Runs the configuration client against scripted answers and checks the request, the promise's
// outcome and the side effects on shared state, sound, spinner and popup. RecordingSound stands in
// for the sound player and keeps the preferences it is handed. Most tests script an answer, await
// the call and then look at the last request and the state. The failure rules differ by call: some
// reject with the status as text, while the status configuration resolves even then.
class RecordingSound : public lib_sound {
public:
    std::vector<Json> preferences;
    void onPreferenceSet(const Json& preference) override { preferences.push_back(preference); }
};

class RestConfigurationTest : public testsupport::RestClientsFixture {
protected:
    // The read and the write share this address and differ in the method, GET or PUT.
    const std::string preferenceUrl = std::string(kApiHost) + "/frontend/preference";
};

// A reader that continues from the promise may rely on the shared state being up to date already.
TEST_F(RestConfigurationTest, ThePreferenceReadStoresTheDocumentBeforeResolving)
{
    state->internalToken = "i-1";
    http.answer("GET", preferenceUrl, FakeHttpClient::Answer::ok(R"({"general":{"x":1}})"));
    bool storedFirst = false;
    const engine::Promise<Json> read = configuration->getPreferenceAll();
    // The comparison runs inside the handler, so it sees the state at the moment of resolving.
    // sameNode() tests for the very same document, not for equal content.
    read.then([&](const Json& document) { storedFirst = state->preference.sameNode(document); });
    ASSERT_TRUE(await(read).resolved());
    EXPECT_TRUE(storedFirst);
    EXPECT_EQ(state->preference.dump(), R"({"general":{"x":1}})");
    EXPECT_EQ(header("Authorization"), "Bearer i-1");

    // A failed read leaves the document as it was.
    http.clearAnswers();
    http.answer("GET", preferenceUrl, FakeHttpClient::Answer::withStatus(500, R"({"general":{}})"));
    EXPECT_EQ(await(configuration->getPreferenceAll()).error, "500");
    // The 500 came with a document of its own, which must not replace the stored one.
    EXPECT_EQ(state->preference.dump(), R"({"general":{"x":1}})");
}

TEST_F(RestConfigurationTest, ThePreferenceWriteTellsTheSoundPlayerOnlyOnSuccess)
{
    // The player has to be in the tree before the write, as the test expects it to be told about
    // the first success.
    auto* sound = root->createChild("Sound")->addComponent<RecordingSound>();
    const Json document = Json::parse(R"({"sounds":{"master-volume":40}})");
    http.answer("PUT", preferenceUrl, FakeHttpClient::Answer::ok(R"({"saved":true})"));
    Outcome outcome = await(configuration->setPreference(document));
    ASSERT_TRUE(outcome.resolved());
    EXPECT_EQ(outcome.value->dump(), R"({"saved":true})");
    EXPECT_EQ(lastRequest().method, "PUT");
    EXPECT_EQ(lastRequest().body, R"({"sounds":{"master-volume":40}})");
    ASSERT_EQ(sound->preferences.size(), 1U);
    // The player receives the document that was written, not the server's answer {"saved":true}.
    EXPECT_TRUE(sound->preferences[0].sameNode(document));

    http.clearAnswers();
    http.answer("PUT", preferenceUrl, FakeHttpClient::Answer::withStatus(204));
    // A 204 counts as a failure here as well, so the count of preferences stays at one.
    EXPECT_EQ(await(configuration->setPreference(document)).error, "204");
    EXPECT_EQ(sound->preferences.size(), 1U);
}

// A usable answer sets the down-time flag; a missing key clears it. A failed call resolves with a
// document saying "false" yet leaves the flag alone: in the 500 row the flag was true and stays
// true, although the resolved document says otherwise.
TEST_F(RestConfigurationTest, TheStatusConfigurationNeverRejects)
{
    const std::string url = std::string(kApiHost) + "/status-config/status-config.json";
    struct Case {
        const char* what;
        FakeHttpClient::Answer answer;
        bool downTimeBefore;
        const char* resolvedWith;
        bool downTimeAfter;
    } cases[] = {
        {"a JSON boolean true", FakeHttpClient::Answer::ok(R"({"isDownTime":true})"), false, R"({"isDownTime":true})", true},
        {"the text true", FakeHttpClient::Answer::ok(R"({"isDownTime":"true"})"), false, R"({"isDownTime":"true"})", true},
        {"the text false", FakeHttpClient::Answer::ok(R"({"isDownTime":"false"})"), true, R"({"isDownTime":"false"})", false},
        {"no key", FakeHttpClient::Answer::ok("{}"), true, "{}", false},
        {"a 500", FakeHttpClient::Answer::withStatus(500, R"({"isDownTime":true})"), true, R"({"isDownTime":"false"})", true},
        {"no answer", FakeHttpClient::Answer::unreachable(), false, R"({"isDownTime":"false"})", false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        http.clearAnswers();
        http.answer("GET", url, row.answer);
        // The rows with a 200 start from the opposite of the expected flag, so a call that wrote
        // nothing would be noticed.
        state->isDownTime = row.downTimeBefore;
        Outcome outcome = await(configuration->getStatusConfig());
        ASSERT_TRUE(outcome.resolved());
        EXPECT_EQ(outcome.value->dump(), row.resolvedWith);
        EXPECT_EQ(state->isDownTime, row.downTimeAfter);
    }
}

// The result of the calls is not looked at, just the time-out of the request. Without fallbackInfo
// it is 0; an empty object there is already enough to switch to the fallback time-out.
TEST_F(RestConfigurationTest, TheAgentAttributesTimeOutOnlyWhileFallbackAddressesExist)
{
    await(configuration->getAgentAttributes("7301"));
    EXPECT_EQ(lastRequest().url, std::string(kApiHost) + "/frontend/attributes/7301");
    EXPECT_EQ(lastRequest().timeoutSeconds, 0);
    state->skinInfo.set("fallbackInfo", Json::object());
    await(configuration->getAgentAttributes("7301"));
    EXPECT_EQ(lastRequest().timeoutSeconds, RestConfiguration::kFallbackTimeoutSeconds);
}

// This request goes to the site address, not to the API host, and carries the session token in its
// body instead of an Authorization header. Both outcomes must stop the spinner, but only the
// failure opens the popup.
TEST_F(RestConfigurationTest, ThePageAddressPostsItsBodyAndShowsAFailureBeforeRejecting)
{
    const std::string url = "http://127.0.0.1:18080/site/vesk-page";
    state->sessionToken = "s-1";
    state->profile = Json::parse(R"({"language":"eng"})");
    http.answer("POST", url, FakeHttpClient::Answer::ok(R"({"url":"https://example.com/p"})"));
    // Started by hand, so that the check after the call proves that the call stopped it.
    CommonUiLoading::loading->spinOn();
    Outcome outcome = await(configuration->getVeskPageUrl("DEP"));
    ASSERT_TRUE(outcome.resolved());
    EXPECT_EQ((*outcome.value)["url"].asString(), "https://example.com/p");
    EXPECT_EQ(lastRequest().url, url);
    EXPECT_EQ(header("Authorization"), "<absent>");
    EXPECT_EQ(lastRequest().body, R"({"SkinAcronym":"mistvale-site","SectionAcronym":"DEP","SessionToken":"s-1","Language":"eng"})");
    EXPECT_FALSE(CommonUiLoading::loading->isSpinning());
    EXPECT_TRUE(CommonUiPopup::popup->getHidden());

    // Without the site key the body falls back to the acronym "QXT".
    state->websiteConfig.remove("veskSiteKey");
    EXPECT_EQ(RestConfiguration::veskPageBody("HLP")["SkinAcronym"].asString(), "QXT");

    http.clearAnswers();
    http.answer("POST", url, FakeHttpClient::Answer::withStatus(404));
    CommonUiLoading::loading->spinOn();
    EXPECT_EQ(await(configuration->getVeskPageUrl("DEP")).error, "404");
    EXPECT_FALSE(CommonUiLoading::loading->isSpinning());
    EXPECT_FALSE(CommonUiPopup::popup->getHidden());
    // The box shows the status in its text, while the rejection carries the bare "404".
    EXPECT_EQ(CommonUiPopup::popup->shownMessage(), "Interrupted (404)");
    EXPECT_EQ(CommonUiPopup::popup->shownType(), 99);
}

// The date in the address is local time, without separators: midnight UTC with an offset of 120
// minutes becomes 20260101020000. An empty id or version drops its whole parameter, and a platform
// that is neither Android nor iOS is reported as android. In the id, "a&b=c d" becomes
// a%26b%3Dc%20d, so it cannot add parameters of its own.
TEST_F(RestConfigurationTest, TheLoginBeaconAddress)
{
    // 2026-01-01T00:00:00Z seen from UTC+02:00.
    const int64_t utc = 1767225600000;
    struct Case {
        const char* what;
        engine::PlatformKind platform;
        const char* userId;
        const char* version;
        const char* query;
    } cases[] = {
        {"Android", engine::PlatformKind::Android, "1001", "1.0.0", "20260101020000&platform=app:android&id=1001&version=1.0.0"},
        {"iOS", engine::PlatformKind::IOS, "1001", "1.0.0", "20260101020000&platform=app:ios&id=1001&version=1.0.0"},
        {"a desktop", engine::PlatformKind::Other, "1001", "", "20260101020000&platform=app:android&id=1001"},
        {"no id", engine::PlatformKind::Android, "", "1.0.0", "20260101020000&platform=app:android&version=1.0.0"},
        {"an id that needs encoding", engine::PlatformKind::Android, "a&b=c d", "1.0.0",
            "20260101020000&platform=app:android&id=a%26b%3Dc%20d&version=1.0.0"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        engine.services().device().setPlatformKind(row.platform);
        EXPECT_EQ(RestConfiguration::loginBeaconAddress(row.userId, row.version, utc, 120),
            std::string(kApiHost) + "/config/login-config.json?date=" + row.query);
    }

    // The call itself reads the engine's wall clock and sends no authorisation.
    engine.services().device().reset();
    // An offset of -60 minutes moves midnight on 1 January back to 23:00 on 31 December, so the
    // expected date changes day, month and year.
    wallClock->setTimeZoneOffsetMinutes(-60);
    // Detaches the clock from the engine, so the frames run while awaiting do not move the time
    // set next.
    wallClock->setFollowsEngine(false);
    wallClock->setNowUtcMillis(utc);
    await(configuration->pushLoginInfo("1001", "1.0.0"));
    EXPECT_EQ(lastRequest().url,
        std::string(kApiHost) + "/config/login-config.json?date=20251231230000&platform=app:android&id=1001&version=1.0.0");
    EXPECT_EQ(header("Authorization"), "<absent>");
}

} // namespace
} // namespace testserver
