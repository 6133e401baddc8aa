// The account client: the login, authorisation and verification addresses and bodies against
// exact texts, the login rule, and the new-device identifier kept per user as a secret.
#include "server/restAccount.h"

#include "platform/net/UrlCoding.h"
#include "server/NewDeviceIdentifier.h"
#include "tests/support/RestClientsFixture.h"

#include <gtest/gtest.h>

namespace testserver {
namespace {

using testsupport::Outcome;

using engine::FakeHttpClient;
using engine::Json;
using engine::PlatformKind;

// Login answers are scripted under this path alone, while the sent URL also carries a query. The
// host and this path therefore serve both as the key of the scripted answer and as the start of
// the expected address.
constexpr const char* kLoginPath = "/agent/mistvale-agent/account/login";

// Each test calls the account client through await, which gives back the settled outcome, and then
// reads the recorded request with lastRequest and header. The helpers only prepare what the client
// reads before a call: the device facts and the scripted answer.
class RestAccountTest : public testsupport::RestClientsFixture {
protected:
    // Sets the version in two places because the platforms read it differently: Android takes the
    // OS version field, iOS takes the number out of the description. A row can leave the unused
    // one empty or give it a conflicting value.
    void setPlatform(PlatformKind kind, std::string osVersion, std::string description)
    {
        engine::DeviceInfo& device = engine.services().device();
        device.setPlatformKind(kind);
        device.setOsVersion(std::move(osVersion));
        device.setOperatingSystem(std::move(description));
    }

    // Clears before adding, because scripted answers queue up and the last one repeats. Without
    // the clearing, an answer from an earlier step or table row would be served first.
    void answerLogin(FakeHttpClient::Answer answer)
    {
        http.clearAnswers();
        http.answer("POST", std::string(kApiHost) + kLoginPath, std::move(answer));
    }
};

// Compares the whole query as one text, so order counts as much as content. A desktop sends
// neither platform nor os_version, not even as empty parameters.
TEST_F(RestAccountTest, TheLoginAddressCarriesFlagPlatformAndVersionInOrder)
{
    struct Case {
        const char* what;
        PlatformKind platform;
        // The iOS row leaves this empty and still expects 17.2.1, which can then only come from
        // the description.
        const char* osVersion;
        const char* description;
        const char* query;
    } cases[] = {
        {"Android", PlatformKind::Android, "14", "Android OS 14 / API-34",
            "?hashed_secret=true&platform=mobile,android&os_version=14&client_version=1.0.0"},
        {"iOS", PlatformKind::IOS, "", "iOS 17.2.1",
            "?hashed_secret=true&platform=mobile,ios&os_version=17.2.1&client_version=1.0.0"},
        {"a desktop", PlatformKind::Other, "6.1", "Linux 6.1", "?hashed_secret=true&client_version=1.0.0"},
        {"an OS version that needs encoding", PlatformKind::Android, "14 beta&x=1", "",
            "?hashed_secret=true&platform=mobile,android&os_version=14%20beta%26x%3D1&client_version=1.0.0"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        setPlatform(row.platform, row.osVersion, row.description);
        // The outcome is ignored here, since only the request that went out is under test.
        await(account->LoginForAgentServer("cred", "alice"));
        EXPECT_EQ(lastRequest().method, "POST");
        EXPECT_EQ(lastRequest().url, std::string(kApiHost) + kLoginPath + row.query);
        EXPECT_EQ(header("Authorization"), "Basic cred");
        EXPECT_EQ(header("Content-Type"), "application/json");
        // The credentials travel in the Authorization header, so the body stays empty although a
        // JSON content type is declared.
        EXPECT_EQ(lastRequest().body, "");
    }
}

// The comparison is exact and case-sensitive: "bot" gives false, while "Bot" and an empty key both
// give true.
TEST_F(RestAccountTest, OnlyTheAgentKeyBotSendsUnhashedSecrets)
{
    struct Case {
        const char* key;
        const char* flag;
    } cases[] = {{"bot", "?hashed_secret=false"}, {"", "?hashed_secret=true"}, {"Bot", "?hashed_secret=true"},
        {"mistvale-agent", "?hashed_secret=true"}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.key);
        // The key is changed between calls without rebuilding the client, so the flag has to be
        // worked out from the current configuration on every call.
        state->websiteConfig.set("agentKey", row.key);
        EXPECT_EQ(restAccount::hashedSecretFlag(), row.flag);
    }
}

// A status alone does not decide the login. 200 also needs a session token and 202 needs both id
// and iv; any other row rejects. The rejection text is the HTTP status in digits, with "0" when no
// answer arrived.
TEST_F(RestAccountTest, TheLoginRule)
{
    struct Case {
        const char* what;
        FakeHttpClient::Answer answer;
        bool resolves;
        // Empty for the rows that resolve, so the same comparison also proves that a successful
        // login leaves no error text.
        const char* rejection;
    } cases[] = {
        {"200 with a session token", FakeHttpClient::Answer::ok(R"({"sessionToken":"s-1"})"), true, ""},
        {"202 with id and iv", FakeHttpClient::Answer::withStatus(202, R"({"id":"o-1","iv":"v-1"})"), true, ""},
        {"202 without iv", FakeHttpClient::Answer::withStatus(202, R"({"id":"o-1"})"), false, "202"},
        // The caller hears the status instead of waiting for ever.
        {"200 without a session token", FakeHttpClient::Answer::ok(R"({"newDeviceId":"d-1"})"), false, "200"},
        {"462", FakeHttpClient::Answer::withStatus(462, R"({"message":"new device"})"), false, "462"},
        {"464", FakeHttpClient::Answer::withStatus(464), false, "464"},
        {"no HTTP answer", FakeHttpClient::Answer::unreachable(), false, "0"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        answerLogin(row.answer);
        Outcome outcome = await(account->LoginForAgentServer("cred", "alice"));
        // A login that neither resolves nor rejects would leave its caller waiting, so settling is
        // checked first and on its own. Resolved and error mean nothing before that.
        ASSERT_TRUE(outcome.settled);
        EXPECT_EQ(outcome.resolved(), row.resolves);
        EXPECT_EQ(outcome.error, row.rejection);
    }
}

// Runs as one sequence in which each step relies on what the previous login stored: nothing is
// known at first, then the identifier is sent back for the same user, withheld for another, and
// finally replaced.
TEST_F(RestAccountTest, TheNewDeviceIdentifierIsKeptPerUserAndSentBack)
{
    answerLogin(FakeHttpClient::Answer::ok(R"({"sessionToken":"s-1","newDeviceId":"dev 1/x"})"));
    await(account->LoginForAgentServer("cred", "alice"));
    EXPECT_EQ(lastRequest().url.find("new_device"), std::string::npos);

    await(account->LoginForAgentServer("cred", "alice"));
    // The stored "dev 1/x" must come back percent-encoded as dev%201%2Fx, because a raw space or
    // slash would not survive as a query value. It stands between the secret flag and the
    // platform.
    EXPECT_NE(lastRequest().url.find("?hashed_secret=true&new_device=dev%201%2Fx&platform="), std::string::npos)
        << lastRequest().url;
    // The same client logs in with the same credentials and only the user differs, so an
    // identifier kept per client instead of per user would show up here.
    await(account->LoginForAgentServer("cred", "bob"));
    EXPECT_EQ(lastRequest().url.find("new_device"), std::string::npos);

    // A 462 answer replaces it before the rejection.
    answerLogin(FakeHttpClient::Answer::withStatus(462, R"({"newDeviceId":"dev-2"})"));
    // The login still fails with its status although the answer was used. Storing has to come
    // before rejecting, or the next attempt would send the outdated identifier.
    EXPECT_EQ(await(account->LoginForAgentServer("cred", "alice")).error, "462");
    EXPECT_EQ(NewDeviceIdentifier::get("alice"), "dev-2");
}

// The identifier goes to the secret store, and its key must not reveal the user's name, since keys
// may be readable where values are not.
TEST_F(RestAccountTest, TheNewDeviceIdentifierIsASecretUnderAKeyThatHidesTheUser)
{
    answerLogin(FakeHttpClient::Answer::ok(R"({"sessionToken":"s-1","newDeviceId":"dev-1"})"));
    await(account->LoginForAgentServer("cred", "alice@example.com"));
    // Exactly one entry means that the session token from the same answer was not stored beside
    // the identifier.
    ASSERT_EQ(secrets->size(), 1U);
    const std::string key = NewDeviceIdentifier::keyFor("alice@example.com");
    EXPECT_EQ(secrets->get(key), "dev-1");
    // Looks for the readable part of the name only, which is enough to catch a key built by plain
    // concatenation.
    EXPECT_EQ(key.find("alice"), std::string::npos);
    EXPECT_TRUE(key.ends_with("_newDeviceId"));

    // Without a secret service nothing is remembered, so nothing is sent back either.
    secrets->setAvailable(false);
    // Two logins are needed: the first receives an identifier and has nowhere to keep it, the
    // second would send it if it had been remembered anywhere else.
    await(account->LoginForAgentServer("cred", "carol"));
    await(account->LoginForAgentServer("cred", "carol"));
    EXPECT_EQ(lastRequest().url.find("new_device"), std::string::npos);
}

// The redirect is a complete address with its own query, nested in the outer one. Unless its & and
// = are encoded, agent_number, platform and the rest would be read as parameters of the
// authorisation call.
TEST_F(RestAccountTest, TheAuthorisationAddressEncodesOnlyItsRedirect)
{
    const std::string redirect
        = "http://127.0.0.1:18080/frontend/login?agent_number=7301&platform=mobile,android&os_version=13&client_version=1.0.0";
    const std::string expected
        = "?client_id=vorn&redirect_uri=" + engine::url::formEncode(redirect) + "&response_type=code&state=";
    EXPECT_EQ(restAccount::authorizationQuery(), expected);
    // Repeats part of the expected text as a literal, because the text above is built with the
    // same encoder and would follow any change in it. The comma becomes %2C here, while the login
    // query keeps it plain.
    EXPECT_NE(expected.find("redirect_uri=http%3A%2F%2F127.0.0.1%3A18080%2Ffrontend%2Flogin%3Fagent_number%3D7301%26platform%3Dmobile%2Candroid"),
        std::string::npos);

    // The agent number is read as a number.
    state->websiteConfig.set("agentNumber", "07301");
    // Passing through a number drops the leading zero: "07301" is sent as 7301.
    EXPECT_NE(restAccount::authorizationQuery()->find("agent_number%3D7301%26"), std::string::npos);
    state->websiteConfig.set("agentNumber", "seven");
    // A key that is not a number gives no query at all, and the authorisation call turns that into
    // a rejection with "503".
    EXPECT_FALSE(restAccount::authorizationQuery().has_value());
    EXPECT_EQ(await(account->AuthorizeForAgentServer("s-1")).error, "503");
}

// Plays two hops: the authorise call answers 302 with a Location, and the client has to request
// that address and resolve with its JSON body, not with the redirect.
TEST_F(RestAccountTest, TheAuthorisationFollowsTheRedirectToTheFrontEndLogin)
{
    const std::string authorize = std::string(kApiHost) + "/agent/mistvale-agent/authorize";
    // Dereferencing is valid only while the configured agent number is numeric; otherwise the
    // optional is empty.
    const std::string query = *restAccount::authorizationQuery();
    FakeHttpClient::Answer redirect = FakeHttpClient::Answer::withStatus(302);
    redirect.headers.push_back({"Location", std::string(kApiHost) + "/frontend/login?agent_number=7301&code=c-1"});
    http.answer("GET", authorize, redirect);
    http.answer("GET", std::string(kApiHost) + "/frontend/login",
        FakeHttpClient::Answer::ok(R"({"internalToken":"i-1","profile":{"id":"7"}})"));

    Outcome outcome = await(account->AuthorizeForAgentServer("s-1"));
    ASSERT_TRUE(outcome.resolved());
    EXPECT_EQ((*outcome.value)["internalToken"].asString(), "i-1");
    // Stops the test before the indexing below if no second request was made.
    ASSERT_GE(http.requests().size(), 2U);
    EXPECT_EQ(http.requests()[0].url, authorize + query);
    EXPECT_EQ(engine::findHeader(http.requests()[0].headers, "Authorization"), "Bearer s-1");
}

// The data object mixes values for different places: idForOTP and ivForOTP become id and iv in the
// body, auth goes into the Authorization header, and idFromLogin is not sent but selects the
// stored device identifier.
TEST_F(RestAccountTest, TheVerificationBody)
{
    // Stored directly, so the body test does not depend on a login having run first.
    NewDeviceIdentifier::set("alice", "dev-1");
    Json data = Json::parse(R"({"idForOTP":"o-1","ivForOTP":"v-1","idFromLogin":"alice","auth":"cred"})");
    await(account->postVerifyOTP("123456", data));
    EXPECT_EQ(lastRequest().method, "POST");
    EXPECT_EQ(lastRequest().url, std::string(kApiHost) + "/agent/mistvale-agent/account/verify-otp?hashed_secret=true");
    EXPECT_EQ(header("Authorization"), "Basic cred");
    EXPECT_EQ(lastRequest().body, R"({"otp":"123456","id":"o-1","iv":"v-1","new_device":"dev-1","platform":"mobile,android"})");

    // Another user without an identifier, on a platform that sends none.
    engine.services().device().setPlatformKind(PlatformKind::Other);
    data.set("idFromLogin", "bob");
    await(account->postVerifyOTP("000111", data));
    EXPECT_EQ(lastRequest().body, R"({"otp":"000111","id":"o-1","iv":"v-1"})");
}

TEST_F(RestAccountTest, TheOperatingSystemVersion)
{
    struct Case {
        PlatformKind platform;
        const char* description;
        // An empty text and no value are different results: iOS without a number in its
        // description gives "", a platform that reports no version gives nullopt.
        std::optional<std::string> version;
    } cases[] = {
        {PlatformKind::Android, "Android OS 13", "13"},
        {PlatformKind::IOS, "iOS 17.2", "17.2"},
        {PlatformKind::IOS, "iPadOS 16.1 beta", "16.1"},
        {PlatformKind::IOS, "iOS", ""},
        {PlatformKind::Other, "Linux 6.1", std::nullopt},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.description);
        // The version field is 13 for every row, so 17.2 and 16.1 prove that iOS reads the
        // description. From "iPadOS 16.1 beta" the trailing word is cut off.
        setPlatform(row.platform, "13", row.description);
        EXPECT_EQ(restAccount::getOSVersion(), row.version);
    }
}

// Unlike the authorise call, which carries the session token it is given, these calls take their
// bearer token from the global state.
TEST_F(RestAccountTest, TheProfileCallsUseTheInternalToken)
{
    state->internalToken = "i-1";
    await(account->getProfile());
    EXPECT_EQ(lastRequest().url, std::string(kApiHost) + "/frontend/profile");
    EXPECT_EQ(header("Authorization"), "Bearer i-1");
    await(account->SetProfile(Json::parse(R"({"avatar":"a3"})")));
    EXPECT_EQ(lastRequest().method, "PUT");
    EXPECT_EQ(lastRequest().body, R"({"avatar":"a3"})");
    EXPECT_EQ(header("Authorization"), "Bearer i-1");
}

TEST_F(RestAccountTest, LogoutSwitchesTheSpinnerOffWhateverTheAnswer)
{
    http.answer("POST", std::string(kApiHost) + "/frontend/logout", FakeHttpClient::Answer::withStatus(500));
    // The spinner is started first, since otherwise the final check would hold even if logout
    // never touched it.
    CommonUiLoading::loading->spinOn();
    EXPECT_EQ(await(account->LogOut()).error, "500");
    EXPECT_FALSE(CommonUiLoading::loading->isSpinning());
}

} // namespace
} // namespace testserver
