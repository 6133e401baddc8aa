// The game front-end login: what the authorisation answer leaves in the global state, the
// beacon, the preference choice and save, the language, the connector page broadcast, and the
// failure box, against a scripted HTTP client.
#include "session/Login.h"

#include "core/Global.h"
#include "platform/http/FakeHttpClient.h"
#include "platform/json/Json.h"
#include "popups/CommonUiLoading.h"
#include "popups/CommonUiPopup.h"
#include "session/PreferenceDocument.h"
#include "tests/support/RestClientsFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::FakeHttpClient;
using engine::Json;

// Counts the connector page broadcasts that reach the lobby node.
class OpenPageProbe : public engine::Component {
public:
    // A count and not a flag, so a broadcast sent twice would be noticed.
    int opened = 0;

protected:
    // The handler is registered on waking, so the probe must be in the scene before a login
    // starts. The message's argument is not used.
    void awake() override
    {
        onMessage("OpenWebViewForSocketIO", [this](const std::any&) { ++opened; });
    }
};

// Scripts the answers to the three requests of a login (authorisation, beacon, save), runs it
// through logIn(), and reads the global state, the recorded requests, the probe, the spinner and
// the popup. The constructor scripts the last two as successes and leaves the authorisation to
// each test.
class LoginTest : public testsupport::RestClientsFixture {
protected:
    LoginTest()
    {
        state->langCommonMessage = Json::parse(R"json({"WL-login-incorrect": "Wrong name or password",
            "WL-specific-generic-login-error-msg": "Login failed (%1)"})json");
        // The probe sits on a child of the lobby node, so it also shows that the message is passed
        // down the tree.
        probe = lobby->createChild("Bridge")->addComponent<OpenPageProbe>();
        answerBeaconAndSave(FakeHttpClient::Answer::ok("{}"));
    }

    // Scripts the beacon and the save, and first drops every earlier answer, the authorisation's
    // included. Call it before answerAuthorisation(), never after.
    void answerBeaconAndSave(FakeHttpClient::Answer save)
    {
        http.clearAnswers();
        http.answer("GET", std::string(kApiHost) + "/config/login-config.json", FakeHttpClient::Answer::ok("{}"));
        http.answer("PUT", std::string(kApiHost) + "/frontend/preference", std::move(save));
    }

    // Adds one answer and clears nothing, so the beacon and save answers stay in place.
    void answerAuthorisation(FakeHttpClient::Answer answer)
    {
        http.answer("GET", std::string(kApiHost) + "/agent/mistvale-agent/authorize", std::move(answer));
    }

    // Logs in and lets every request of the login finish.
    void logIn(const std::string& typedId = "alice")
    {
        login->runAuthorizeAndLoginToFrontend("session-1", typedId);
        runner.frames(4);
    }

    // Finds the first request whose method matches and whose address starts with the path, so a
    // query after it does not matter. Returns null when there is none. The result points into the
    // client's list of requests, so use it before that list changes.
    const engine::HttpRequest* requestTo(std::string_view method, std::string_view path) const
    {
        for (const engine::HttpRequest& request : http.requests()) {
            if (request.method == method && request.url.starts_with(std::string(kApiHost) + std::string(path))) {
                return &request;
            }
        }
        return nullptr;
    }

    OpenPageProbe* probe = nullptr;
};

TEST_F(LoginTest, AFirstLoginStoresTheAnswerSavesTheCompletedDefaultAndOpensTheConnectorPage)
{
    // The preference is null, as for a player who has never saved one, so the login falls back to
    // the default document.
    answerAuthorisation(FakeHttpClient::Answer::ok(R"({"internalToken": "internal-1",
        "profile": {"id": "1001", "externalId": "ext-1", "language": "eng"}, "preference": null})"));
    // The spinner is started here, so the check at the end shows that a successful login leaves it
    // on.
    CommonUiLoading::loading->spinOn();
    logIn();

    EXPECT_EQ(state->internalToken, "internal-1");
    EXPECT_EQ(state->profile["id"].asString(), "1001");
    EXPECT_EQ(state->externalId, "ext-1");
    // Built with the same two steps the login takes, default and then completion, so a new default
    // field needs no change here.
    Json expected = PreferenceDocument::defaultDocument();
    PreferenceDocument::complete(expected);
    EXPECT_EQ(state->preference.dump(), expected.dump());
    EXPECT_EQ(state->preference["runItTwiceV2"].dump(), R"({"cash":"never","tournament":"never"})");

    // The authorisation first, then the beacon, then the whole document's save.
    ASSERT_EQ(http.requests().size(), 3U);
    EXPECT_TRUE(http.requests()[0].url.starts_with(std::string(kApiHost) + "/agent/mistvale-agent/authorize?"));
    // The authorisation carries the session token passed to the login. The save below carries the
    // internal token taken from the answer, so that token must be stored before the save is sent.
    EXPECT_EQ(engine::findHeader(http.requests()[0].headers, "Authorization"), "Bearer session-1");
    EXPECT_NE(http.requests()[1].url.find("/config/login-config.json?date="), std::string::npos);
    EXPECT_TRUE(http.requests()[1].url.ends_with("&platform=app:android&id=1001&version=1.0.0"));
    EXPECT_EQ(http.requests()[2].method, "PUT");
    EXPECT_EQ(http.requests()[2].body, expected.dump());
    EXPECT_EQ(engine::findHeader(http.requests()[2].headers, "Authorization"), "Bearer internal-1");

    EXPECT_EQ(probe->opened, 1);
    // The language tables of the profile's language are loaded.
    EXPECT_FALSE(state->langCommonMessage["WL-interrupted"].asString().empty());
    // Turning the spinner off is left to whatever the lobby shows next.
    EXPECT_TRUE(CommonUiLoading::loading->isSpinning());
    EXPECT_TRUE(CommonUiPopup::popup->getHidden());
}

TEST_F(LoginTest, TheBeaconNamesTheProfileIdOrElseTheTypedOne)
{
    struct Case {
        const char* profile;
        const char* typedId;
        const char* beaconId;
    } cases[] = {
        {R"({"id": "7"})", "alice", "&id=7&"},
        {R"({"id": ""})", "alice", "&id=alice&"},
        {R"({"nickname": "A"})", "alice", "&id=alice&"},
        {"null", "bob", "&id=bob&"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.profile);
        // requestTo() returns the first match, so without this every row would read the beacon of
        // the first one.
        http.clearRequests();
        answerBeaconAndSave(FakeHttpClient::Answer::ok("{}"));
        // The profile is pasted in as JSON, so "null" becomes a JSON null and not a text.
        answerAuthorisation(FakeHttpClient::Answer::ok(std::string(R"({"internalToken": "i", "profile": )") + row.profile + "}"));
        logIn(row.typedId);
        const engine::HttpRequest* beacon = requestTo("GET", "/config/login-config.json");
        ASSERT_NE(beacon, nullptr);
        // The looked-for part has an & on both sides, so id 7 cannot match a longer id such as 71.
        EXPECT_NE(beacon->url.find(row.beaconId), std::string::npos) << beacon->url;
    }
}

TEST_F(LoginTest, AStoredDocumentIsMigratedAndSavedBack)
{
    // The old value "none" has to become "never", while "always" and the unknown field "custom"
    // must pass through unchanged.
    answerAuthorisation(FakeHttpClient::Answer::ok(R"({"internalToken": "i", "profile": {"id": "7"},
        "preference": {"general": {}, "runItTwiceV2": {"cash": "none", "tournament": "always"}, "custom": 5}})"));
    logIn();
    const engine::HttpRequest* save = requestTo("PUT", "/frontend/preference");
    ASSERT_NE(save, nullptr);
    const Json saved = Json::parse(save->body);
    EXPECT_EQ(saved["runItTwiceV2"].dump(), R"({"cash":"never","tournament":"always"})");
    EXPECT_EQ(saved["custom"].asInt(), 5);
    // The text saved and the document kept in the state must be the same after migration.
    EXPECT_EQ(saved.dump(), state->preference.dump());
}

TEST_F(LoginTest, AProfileWithoutLanguageGetsEnglish)
{
    answerAuthorisation(FakeHttpClient::Answer::ok(R"({"internalToken": "i", "profile": {"id": "7"}})"));
    logIn();
    // The fallback is written into the profile itself, so later readers find a language there.
    EXPECT_EQ(state->profile["language"].asString(), "eng");
    EXPECT_FALSE(state->langGameView.isEmpty());
    EXPECT_GT(state->langGameView.size(), 0U);
}

TEST_F(LoginTest, AFailedSaveStillOpensTheConnectorPageAndKeepsTheCompletedDocument)
{
    // Comes before the authorisation answer, because it clears all scripted answers.
    answerBeaconAndSave(FakeHttpClient::Answer::withStatus(500));
    answerAuthorisation(FakeHttpClient::Answer::ok(R"({"internalToken": "i", "profile": {"id": "7"}})"));
    logIn();
    EXPECT_EQ(probe->opened, 1);
    // The stored preference was missing, so this empty object can only come from the default or
    // its completion.
    EXPECT_EQ(state->preference["dontShowMe"].dump(), "{}");
}

TEST_F(LoginTest, ARejectedAuthorisationShowsTheLoginErrorAndChangesNothing)
{
    // An earlier token shows that a rejected login leaves the old one in place and does not clear
    // it.
    state->internalToken = "earlier";
    answerAuthorisation(FakeHttpClient::Answer::withStatus(401));
    CommonUiLoading::loading->spinOn();
    logIn();
    EXPECT_FALSE(CommonUiLoading::loading->isSpinning());
    EXPECT_FALSE(CommonUiPopup::popup->getHidden());
    // The popup shows the bare status and neither of the two texts set up in the constructor.
    EXPECT_EQ(CommonUiPopup::popup->shownMessage(), "401");
    EXPECT_EQ(state->internalToken, "earlier");
    EXPECT_EQ(probe->opened, 0);
    // Only the authorisation went out: after a rejection there is no beacon and no save.
    EXPECT_EQ(http.requests().size(), 1U);
}

TEST_F(LoginTest, A614RejectionOnlyStopsTheSpinner)
{
    answerAuthorisation(FakeHttpClient::Answer::withStatus(614));
    CommonUiLoading::loading->spinOn();
    logIn();
    EXPECT_FALSE(CommonUiLoading::loading->isSpinning());
    // Unlike 401 above, status 614 opens no popup, although the spinner is stopped in both cases.
    EXPECT_TRUE(CommonUiPopup::popup->getHidden());
}

} // namespace
