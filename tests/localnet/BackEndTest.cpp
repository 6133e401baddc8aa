// Tests of the local back-end's answers: routes, sequences, templates and the built-in logins.
#include "localnet/BackEnd.h"

#include "platform/json/Json.h"
#include "platform/net/Base64.h"
#include "platform/net/LoginCredential.h"
#include "platform/net/UrlCoding.h"

#include <gtest/gtest.h>

namespace localnet {
namespace {

using engine::Json;

// Sends hand-built requests straight to the local back-end and checks the status, headers and body
// of its answers. The logins form a chain: the account login gives a session token, the
// authorisation turns that into a code, and the front-end login turns the code into the internal
// token that the guarded routes ask for. These tokens are built from the account's id, so a test
// can start anywhere in the chain. The back-end remembers answer sequences, open code requests,
// saved documents and closed accounts between calls, so the order of requests within a test
// matters.
RecordedRequest recordedRequest(std::string method, std::string target, std::string authorization, std::string body = {})
{
    RecordedRequest recorded;
    recorded.method = std::move(method);
    std::size_t question = target.find('?');
    // Without a question mark the position is npos, and the whole target becomes the path.
    recorded.path = target.substr(0, question);
    // The guard is needed because npos + 1 wraps round to 0, which would read the whole path as a
    // query.
    if (question != std::string::npos) {
        recorded.query = engine::url::queryArguments(target.substr(question + 1));
    }
    // Moved only now, since the path and the query above are cut from the target.
    recorded.target = std::move(target);
    // An empty text stands for a request without the header, which is a different case from a
    // header holding an empty token, such as "Bearer ".
    if (!authorization.empty()) {
        recorded.headers.push_back({"Authorization", std::move(authorization)});
    }
    recorded.body = std::move(body);
    return recorded;
}

class BackEndTest : public ::testing::Test {
protected:
    // The routes cover the different ways to describe an answer: a named handler, a fixed body,
    // and a list of answers given in turn. "auth" set to "internal" guards a route whether or not
    // it has a handler.
    BackEndTest()
        : scenario(*Scenario::fromJson(Json::parse(R"({
            "accounts": [{"id": "alice", "password": "pw", "newDeviceId": "dev-1",
                          "profile": {"id": "7", "language": "eng"}, "balance": {"real": {"value": 500}}}],
            "routes": [
                {"method": "POST", "path": "/agent/*/account/login", "handler": "accountLogin"},
                {"method": "GET", "path": "/agent/*/authorize", "handler": "authorize"},
                {"method": "GET", "path": "/frontend/login", "handler": "frontendLogin"},
                {"method": "GET", "path": "/frontend/profile", "handler": "profile"},
                {"method": "GET", "path": "/frontend/balance", "handler": "balance"},
                {"method": "GET", "path": "/frontend/preference", "auth": "internal", "body": {"general": {}}},
                {"method": "GET", "path": "/updapp/mobile-skin.json", "body": {"packages": {"android": {"url": "{baseUrl}/app.apk"}}},
                 "headers": {"X-Game": "{gameServerUrl}"}},
                {"method": "GET", "path": "/flaky", "answers": [{"status": 500}, {"status": 200, "body": "ok"}]},
                {"method": "POST", "path": "/frontend/client-report", "handler": "clientReport",
                 "answers": [{"status": 503}, {"status": 200}]},
                {"method": "GET", "path": "/frontend/client-message", "auth": "internal", "handler": "clientMessages",
                 "body": [{"messageNumber": 3, "url": "{baseUrl}/news"}, {"messageNumber": 2}, {"messageNumber": 1}]}
            ]})")))
        , backEnd(scenario)
    {
        // These addresses replace {baseUrl} and {gameServerUrl} in the bodies and headers of the
        // scenario.
        backEnd.setAddresses("http://127.0.0.1:5", "ws://127.0.0.1:5/gs");
    }

    RecordedRequest request(std::string method, std::string target, std::string authorization = {})
    {
        return recordedRequest(std::move(method), std::move(target), std::move(authorization));
    }

    // Declared before the back-end, because members are built in the order of their declaration
    // and the back-end is constructed from the scenario.
    Scenario scenario;
    BackEnd backEnd;
};

TEST_F(BackEndTest, PathPatterns)
{
    // A star stands for exactly one path segment that is not empty, so both
    // "/agent//account/login" and a path with two segments in its place are refused.
    EXPECT_TRUE(BackEnd::pathMatches("/agent/*/account/login", "/agent/key/account/login"));
    EXPECT_FALSE(BackEnd::pathMatches("/agent/*/account/login", "/agent//account/login"));
    EXPECT_FALSE(BackEnd::pathMatches("/agent/*/account/login", "/agent/a/b/account/login"));
    // The lengths must agree in both directions: neither a longer path nor a longer pattern
    // matches on a common beginning.
    EXPECT_FALSE(BackEnd::pathMatches("/frontend/profile", "/frontend/profile/x"));
    EXPECT_FALSE(BackEnd::pathMatches("/frontend/profile/x", "/frontend/profile"));
    EXPECT_TRUE(BackEnd::pathMatches("/", "/"));
}

TEST_F(BackEndTest, AccountLoginChecksTheHashedCredential)
{
    std::string good = "Basic " + engine::LoginCredential::fromPassword("alice", "pw").encoded();
    RouteAnswer accepted = backEnd.answer(request("POST", "/agent/k/account/login?hashed_secret=true&client_version=1", good));
    EXPECT_EQ(accepted.status, 200);
    // The device id comes with the session token, so that the client can name itself as a known
    // device at a later login.
    EXPECT_EQ(Json::parse(accepted.body).dump(), R"({"sessionToken":"session-alice","newDeviceId":"dev-1"})");

    struct Case {
        // Printed on failure, to tell which of the refused credentials got through.
        const char* what;
        std::string authorization;
    } refused[] = {
        {"wrong password", "Basic " + engine::LoginCredential::fromPassword("alice", "PW").encoded()},
        {"unknown user", "Basic " + engine::LoginCredential::fromPassword("bob", "pw").encoded()},
        {"plain password", "Basic " + engine::base64::encode("alice:pw")},
        {"not base64", "Basic %%%"},
        {"bearer", "Bearer session-alice"},
        {"nothing", ""},
    };
    for (const Case& c : refused) {
        // Every refusal has the same status, so an unknown user cannot be told from a wrong
        // password by it. The plain password fails here because the request says that the secret
        // is hashed.
        EXPECT_EQ(backEnd.answer(request("POST", "/agent/k/account/login?hashed_secret=true", c.authorization)).status, 401) << c.what;
    }
    // The "bot" agent sends the secret unhashed.
    EXPECT_EQ(backEnd.answer(request("POST", "/agent/bot/account/login?hashed_secret=false", "Basic " + engine::base64::encode("alice:pw"))).status, 200);
}

TEST_F(BackEndTest, AuthorisationRedirectsToTheFrontEndLogin)
{
    // The address has a query of its own, so it is form-encoded below. Left as it is, its
    // client_version would be read as an argument of the authorisation request.
    std::string redirect = "http://127.0.0.1:5/frontend/login?agent_number=3&client_version=1";
    RouteAnswer answer = backEnd.answer(request("GET", "/agent/k/authorize?client_id=vorn&redirect_uri=" + engine::url::formEncode(redirect) + "&response_type=code&state=",
        "Bearer session-alice"));
    // Stops the test here on failure, since the steps below need the address from the header.
    ASSERT_EQ(answer.status, 302);
    std::string location = engine::findHeader(answer.headers, "Location").value_or("");
    // The code is the session token with "code-" in front, joined with "&" because the address
    // already has a question mark.
    EXPECT_EQ(location, redirect + "&code=code-session-alice");

    // Cuts off the scheme and host, as a request target begins with the path.
    RouteAnswer login = backEnd.answer(request("GET", location.substr(std::string("http://127.0.0.1:5").size())));
    EXPECT_EQ(login.status, 200);
    Json body = Json::parse(login.body);
    EXPECT_EQ(body["internalToken"].asString(), "internal-alice");
    EXPECT_EQ(body["profile"]["id"].asString(), "7");
    // This account has no preference in the scenario, and the answer then holds null for it rather
    // than an empty object.
    EXPECT_TRUE(body["preference"].isNull());

    // An unknown session is refused with 401, while a known one without a redirect address is a
    // malformed request and gets 400.
    EXPECT_EQ(backEnd.answer(request("GET", "/agent/k/authorize?redirect_uri=x", "Bearer nobody")).status, 401);
    EXPECT_EQ(backEnd.answer(request("GET", "/agent/k/authorize", "Bearer session-alice")).status, 400);
    EXPECT_EQ(backEnd.answer(request("GET", "/frontend/login?code=code-forged")).status, 401);
}

TEST_F(BackEndTest, ProfileBalanceAndGuardedRoutesNeedTheInternalToken)
{
    RouteAnswer balance = backEnd.answer(request("GET", "/frontend/balance", "Bearer internal-alice"));
    EXPECT_EQ(balance.status, 200);
    EXPECT_EQ(balance.body, R"({"real":{"value":500}})");
    EXPECT_EQ(backEnd.answer(request("GET", "/frontend/profile", "Bearer internal-alice")).body, R"({"id":"7","language":"eng"})");
    // An empty token must not match, and a session token does not open a route that asks for the
    // internal one.
    EXPECT_EQ(backEnd.answer(request("GET", "/frontend/balance", "Bearer ")).status, 401);
    EXPECT_EQ(backEnd.answer(request("GET", "/frontend/balance", "Bearer session-alice")).status, 401);
    // This route has no handler, so it is the scenario's "auth" entry that guards it.
    EXPECT_EQ(backEnd.answer(request("GET", "/frontend/preference", "Bearer internal-alice")).status, 200);
    EXPECT_EQ(backEnd.answer(request("GET", "/frontend/preference")).status, 401);
}

TEST_F(BackEndTest, StaticAnswersTemplatesSequencesAndUnknownPaths)
{
    // The query plays no part in finding the route, so the timestamp does not hinder the match.
    RouteAnswer manifest = backEnd.answer(request("GET", "/updapp/mobile-skin.json?timestamp=1"));
    EXPECT_EQ(manifest.body, R"({"packages":{"android":{"url":"http://127.0.0.1:5/app.apk"}}})");
    EXPECT_EQ(engine::findHeader(manifest.headers, "X-Game"), "ws://127.0.0.1:5/gs");
    // The answers are given in their order and the last one repeats: 500, 200, then 200 again.
    EXPECT_EQ(backEnd.answer(request("GET", "/flaky")).status, 500);
    EXPECT_EQ(backEnd.answer(request("GET", "/flaky")).status, 200);
    EXPECT_EQ(backEnd.answer(request("GET", "/flaky")).status, 200);
    EXPECT_EQ(backEnd.answer(request("GET", "/nothing")).status, 404);
    // The method is part of the match. A known path with a valid token but another method is
    // answered like an unknown path.
    EXPECT_EQ(backEnd.answer(request("DELETE", "/frontend/balance", "Bearer internal-alice")).status, 404);
}


TEST_F(BackEndTest, ClientReportsNeedATokenAndAReportAndAreRefusedWhileTheBackEndFails)
{
    const std::string report = R"({"dateTime":"2026-01-01T00:00:00Z","playerId":"7","errorCode":-1218,"uniqueId":"12:T3"})";
    auto post = [this](const std::string& body, const std::string& authorization) {
        RecordedRequest recorded = request("POST", "/frontend/client-report", authorization);
        // The fixture's request helper takes no body, so it is set afterwards.
        recorded.body = body;
        return backEnd.answer(recorded).status;
    };
    // The scenario lists 503 and then 200, so the same valid report fails once and is accepted
    // from then on.
    EXPECT_EQ(post(report, "Bearer internal-alice"), 503);
    EXPECT_EQ(post(report, "Bearer internal-alice"), 200);
    EXPECT_EQ(post(report, "Bearer internal-alice"), 200);
    EXPECT_EQ(post(report, "Bearer someone-else"), 401);
    // The error code is a text instead of a number and the player id is missing. The sequence has
    // reached its lasting 200 by now, so the 400 comes from the check of the report.
    EXPECT_EQ(post(R"({"dateTime":"x","errorCode":"-1218","uniqueId":"12"})", "Bearer internal-alice"), 400);
    EXPECT_EQ(post("not json", "Bearer internal-alice"), 400);
}

} // namespace
} // namespace localnet

namespace localnet {
namespace {

// An account that must confirm new devices with a one-time password, and the stored documents.
class BackEndOtpTest : public ::testing::Test {
protected:
    // Saving and reading the preference share one handler, which tells them apart by the method.
    // The account has a one-time password, which is what makes its login ask for a code.
    BackEndOtpTest()
        : scenario(*Scenario::fromJson(Json::parse(R"({
            "accounts": [{"id": "bob", "password": "pw", "newDeviceId": "dev-bob", "otp": "246810",
                          "profile": {"id": "8"}, "preference": {"general": {"a": 1}}}],
            "routes": [
                {"method": "POST", "path": "/agent/*/account/login", "handler": "accountLogin"},
                {"method": "POST", "path": "/agent/*/account/verify-otp", "handler": "verifyOtp"},
                {"method": "GET", "path": "/frontend/login", "handler": "frontendLogin"},
                {"method": "GET", "path": "/frontend/preference", "handler": "preference"},
                {"method": "PUT", "path": "/frontend/preference", "handler": "preference"},
                {"method": "PUT", "path": "/frontend/profile", "handler": "profile"}
            ]})")))
        , backEnd(scenario)
    {
    }

    RecordedRequest request(std::string method, std::string target, std::string authorization, std::string body = {})
    {
        return recordedRequest(std::move(method), std::move(target), std::move(authorization), std::move(body));
    }

    // The query is appended to an existing one, so it has to begin with "&". Without new_device
    // the login counts as coming from an unknown device.
    RouteAnswer login(const std::string& query = "")
    {
        return backEnd.answer(request("POST", "/agent/k/account/login?hashed_secret=true" + query, credential));
    }

    // Sends the id and iv of the challenge back with the code, so the answer is tied to the
    // request that asked for it. The login credential is needed again as well.
    RouteAnswer verify(const Json& challenge, const std::string& code)
    {
        Json body = Json::object();
        body.set("otp", code);
        body.set("id", challenge["id"]);
        body.set("iv", challenge["iv"]);
        return backEnd.answer(request("POST", "/agent/k/account/verify-otp?hashed_secret=true", credential, body.dump()));
    }

    const std::string credential = "Basic " + engine::LoginCredential::fromPassword("bob", "pw").encoded();
    Scenario scenario;
    BackEnd backEnd;
};

TEST_F(BackEndOtpTest, AnUnknownDeviceConfirmsWithTheCodeAndAKnownOneLogsInAtOnce)
{
    // The device named here is the one the account has on record, so no code is asked for.
    RouteAnswer known = login("&new_device=dev-bob");
    EXPECT_EQ(known.status, 200);
    EXPECT_EQ(Json::parse(known.body)["sessionToken"].asString(), "session-bob");

    RouteAnswer asked = login();
    // The 202 says that the login is not finished. The challenge in its body is needed for every
    // verification below.
    ASSERT_EQ(asked.status, 202);
    const Json challenge = Json::parse(asked.body);
    EXPECT_FALSE(challenge["id"].asString().empty());
    EXPECT_FALSE(challenge["iv"].asString().empty());
    // A new code keeps the request that is open.
    EXPECT_EQ(Json::parse(login("&new_device=stale").body).dump(), challenge.dump());

    // A wrong code is still answered with status 200, so a client has to look at isValid. The
    // request stays open, and the right code works afterwards.
    EXPECT_EQ(Json::parse(verify(challenge, "111111").body).dump(), R"({"isValid":false})");
    RouteAnswer valid = verify(challenge, "246810");
    EXPECT_EQ(valid.status, 200);
    EXPECT_EQ(Json::parse(valid.body).dump(), R"({"isValid":true,"sessionToken":"session-bob"})");
    // The request is used up.
    EXPECT_EQ(verify(challenge, "246810").status, 465);
    // The credential is checked here too, and a bad one is refused with 401.
    EXPECT_EQ(backEnd.answer(request("POST", "/agent/k/account/verify-otp", "Basic x", "{}")).status, 401);
}

TEST_F(BackEndOtpTest, TooManyWrongCodesOrNewCodesEndTheRequest)
{
    Json challenge = Json::parse(login().body);
    // Stops one short of the limit: with a limit of 3 it would send two wrong codes, each answered
    // with 200, and the third below would end the request.
    for (int wrong = 1; wrong < BackEnd::kMaxWrongCodes; ++wrong) {
        EXPECT_EQ(verify(challenge, "000000").status, 200);
    }
    EXPECT_EQ(verify(challenge, "000000").status, 465);
    // The right code no longer helps once the request has ended.
    EXPECT_EQ(verify(challenge, "246810").status, 465);

    // A new login opens a fresh request, although the last one ended through wrong codes.
    challenge = Json::parse(login().body);
    // The login above opened the request, and each pass asks for one more code. The next login
    // goes past the limit and gets 464 instead of 202.
    for (int again = 0; again < BackEnd::kMaxNewCodes; ++again) {
        EXPECT_EQ(login().status, 202);
    }
    EXPECT_EQ(login().status, 464);
    // Asking too often also ends the open request, so its right code is refused like that of an
    // unknown request.
    EXPECT_EQ(verify(challenge, "246810").status, 465);
}

TEST_F(BackEndOtpTest, SavedDocumentsReplaceTheScenariosAndComeBackAtTheNextLogin)
{
    const std::string internal = "Bearer internal-bob";
    // Nothing has been saved yet, so this is the document of the scenario.
    EXPECT_EQ(backEnd.answer(request("GET", "/frontend/preference", internal)).body, R"({"general":{"a":1}})");
    EXPECT_EQ(backEnd.answer(request("PUT", "/frontend/preference", internal, R"({"general":{"a":2}})")).status, 200);
    // A preference must be an object, so an array is refused. The read further down shows that
    // neither this nor the unauthorised save changed the stored document.
    EXPECT_EQ(backEnd.answer(request("PUT", "/frontend/preference", internal, "[1]")).status, 400);
    EXPECT_EQ(backEnd.answer(request("PUT", "/frontend/preference", "Bearer nobody", "{}")).status, 401);
    EXPECT_EQ(backEnd.answer(request("GET", "/frontend/preference", internal)).body, R"({"general":{"a":2}})");
    EXPECT_EQ(backEnd.answer(request("PUT", "/frontend/profile", internal, R"({"id":"8","avatar":"a2"})")).body,
        R"({"id":"8","avatar":"a2"})");
    // A profile change sets the members it names and keeps the others.
    EXPECT_EQ(backEnd.answer(request("PUT", "/frontend/profile", internal, R"({"language":"zho"})")).body,
        R"({"id":"8","avatar":"a2","language":"zho"})");

    // The front-end login hands out the saved documents, not those the scenario began with.
    RouteAnswer frontEnd = backEnd.answer(request("GET", "/frontend/login?code=code-session-bob", ""));
    const Json body = Json::parse(frontEnd.body);
    EXPECT_EQ(body["preference"].dump(), R"({"general":{"a":2}})");
    EXPECT_EQ(body["profile"]["avatar"].asString(), "a2");
    // The lookup takes the account's id, not a token.
    EXPECT_EQ(backEnd.preferenceOf("bob").dump(), R"({"general":{"a":2}})");
}

TEST_F(BackEndTest, ClientMessagesAreThoseAfterTheNumberTheClientSends)
{
    const RouteAnswer all = backEnd.answer(request("GET", "/frontend/client-message", "Bearer internal-alice"));
    // Without a number all messages come, in the order of the scenario and with {baseUrl} filled
    // in.
    EXPECT_EQ(all.body, R"([{"messageNumber":3,"url":"http://127.0.0.1:5/news"},{"messageNumber":2},{"messageNumber":1}])");
    const RouteAnswer after = backEnd.answer(
        request("GET", "/frontend/client-message?last_message_number=2", "Bearer internal-alice"));
    // The comparison is strict: after number 2 only message 3 is left, and message 2 is not sent
    // again.
    EXPECT_EQ(Json::parse(after.body).size(), 1U);
    EXPECT_EQ(Json::parse(after.body)[0]["messageNumber"].asInt(), 3);
    EXPECT_EQ(backEnd.answer(request("GET", "/frontend/client-message", "Bearer nobody")).status, 401);
}

TEST(BackEndRestrictionsTest, EachAccountKeepsItsRestrictionsAndAClosedAccountIsShutOut)
{
    // One account starts with a stake limit and the other with nothing, so that a change to the
    // first can be checked for leaking into the second. The PUT route fails once before it
    // accepts.
    const Scenario scenario = *Scenario::fromJson(Json::parse(R"({
        "accounts": [{"id": "alice", "password": "pw", "playRestriction": {"stakes": {"SitGo": {"buyIn": {"value": 500}}}}},
                     {"id": "bob", "password": "pw"}],
        "routes": [
            {"method": "POST", "path": "/agent/*/account/login", "handler": "accountLogin"},
            {"method": "GET", "path": "/frontend/play-restriction", "handler": "playRestriction"},
            {"method": "PUT", "path": "/frontend/play-restriction", "handler": "playRestriction",
             "answers": [{"status": 503}, {"status": 200}]},
            {"method": "DELETE", "path": "/frontend/play-restriction/account", "handler": "closeAccount"}
        ]})"));
    BackEnd backEnd(scenario);
    // 2026-03-10T12:00:00Z.
    backEnd.setClock([] { return int64_t{1773144000000}; });
    const auto send = [&backEnd](const char* method, const char* path, const char* token, std::string body = {}) {
        return backEnd.answer(recordedRequest(method, path, std::string("Bearer ") + token, std::move(body)));
    };
    EXPECT_EQ(send("GET", "/frontend/play-restriction", "nobody").status, 401);
    // An account without restrictions gets an empty object, not null or an error.
    EXPECT_EQ(Json::parse(send("GET", "/frontend/play-restriction", "internal-bob").body).dump(), "{}");

    const std::string exclusion = R"({"games": {"Poker": {"duration": "P7D"}}})";
    // The first valid change uses up the 503 of the sequence and must be sent again by the client.
    EXPECT_EQ(send("PUT", "/frontend/play-restriction", "internal-alice", exclusion).status, 503);
    EXPECT_EQ(send("PUT", "/frontend/play-restriction", "internal-alice", "{broken").status, 400);
    // A duration of zero days is well formed but would exclude nothing, and it is refused like
    // broken JSON.
    EXPECT_EQ(send("PUT", "/frontend/play-restriction", "internal-alice", R"({"games": {"Poker": {"duration": "P0D"}}})").status, 400);
    const RouteAnswer taken = send("PUT", "/frontend/play-restriction", "internal-alice", exclusion);
    ASSERT_EQ(taken.status, 200);
    // The start of the exclusion comes from the back-end's clock, which is fixed above, as the
    // request names only a duration.
    EXPECT_EQ(Json::parse(taken.body)["games"]["Poker"]["dateTime"].asString(), "2026-03-10T12:00:00Z");
    // The new exclusion is merged into the restrictions, so the stake limit from the scenario is
    // still there.
    EXPECT_EQ(Json::parse(taken.body)["stakes"]["SitGo"]["buyIn"]["value"].asInt(), 500);
    EXPECT_EQ(backEnd.playRestrictionOf("alice")["games"]["Poker"]["duration"].asString(), "P7D");
    EXPECT_FALSE(backEnd.playRestrictionOf("bob").has("games"));

    // Closing needs a reason that is not empty. The refused attempt leaves the account open.
    EXPECT_EQ(send("DELETE", "/frontend/play-restriction/account", "internal-alice", R"({"reason": ""})").status, 400);
    EXPECT_FALSE(backEnd.isClosed("alice"));
    EXPECT_EQ(send("DELETE", "/frontend/play-restriction/account", "internal-alice", R"({"reason": "a break"})").status, 200);
    EXPECT_TRUE(backEnd.isClosed("alice"));
    // The answer is 403 and not 401: the token still belongs to an account, but that account is
    // closed.
    EXPECT_EQ(send("GET", "/frontend/play-restriction", "internal-alice").status, 403);
    const std::string login = "Basic " + engine::LoginCredential::fromPassword("alice", "pw").encoded();
    // The password is right, so it is the closed account that stops the login.
    EXPECT_EQ(backEnd.answer(recordedRequest("POST", "/agent/k/account/login", login)).status, 403);
    // Closing one account leaves the other one's access as it was.
    EXPECT_EQ(send("GET", "/frontend/play-restriction", "internal-bob").status, 200);
}

} // namespace
} // namespace localnet
