// The request convention shared by every back-end call: addresses, headers, bodies and the
// standard judgement of the answer, against a scripted HTTP client.
#include "server/RestRequest.h"

#include "core/Global.h"
#include "server/RestCash.h"
#include "tests/support/ClientFixture.h"
#include "tests/support/FakeBackEnd.h"
#include "tests/support/RestClientsFixture.h"

#include <gtest/gtest.h>

namespace testserver {
namespace {

using testsupport::Outcome;

using engine::FakeHttpClient;
using engine::Json;

// Checks the request helpers both directly and through real client calls, since the shared rules
// show only in what those calls send and how their promises settle. The first fixture awaits the
// clients of the REST fixture and inspects the last request. The second one builds a smaller
// set-up around the balance call, to look at the description a rejection carries. In both, a
// missing HTTP client is reported as 503 and a request without an HTTP answer as 0.
class RestRequestTest : public testsupport::RestClientsFixture {};

// Success means exactly 200, so 201 and 204 reject like an error. An empty or unreadable body
// under a 200 still resolves, with an empty object.
TEST_F(RestRequestTest, TheStandardRuleResolvesOnlyA200)
{
    struct Case {
        const char* what;
        FakeHttpClient::Answer answer;
        // One of these two is null in each row, and that decides which outcome is expected.
        const char* resolvedWith;
        const char* rejectedWith;
    } cases[] = {
        {"a JSON answer", FakeHttpClient::Answer::ok(R"({"id":"7"})"), R"({"id":"7"})", nullptr},
        {"an empty body", FakeHttpClient::Answer::ok(""), "{}", nullptr},
        {"a body that is not JSON", FakeHttpClient::Answer::ok("<html>"), "{}", nullptr},
        {"201", FakeHttpClient::Answer::withStatus(201, "{}"), nullptr, "201"},
        {"204", FakeHttpClient::Answer::withStatus(204), nullptr, "204"},
        {"a 500 with an error document", FakeHttpClient::Answer::withStatus(500, R"({"error":"boom"})"), nullptr, "500"},
        {"401", FakeHttpClient::Answer::withStatus(401), nullptr, "401"},
        {"no HTTP answer", FakeHttpClient::Answer::unreachable(), nullptr, "0"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        http.clearAnswers();
        http.answer("GET", std::string(kApiHost) + "/frontend/profile", row.answer);
        Outcome outcome = await(account->getProfile());
        // Separates a promise that never settled from one that was rejected; both would fail to
        // count as resolved.
        ASSERT_TRUE(outcome.settled);
        if (row.resolvedWith != nullptr) {
            ASSERT_TRUE(outcome.resolved());
            EXPECT_EQ(outcome.value->dump(), row.resolvedWith);
        } else {
            EXPECT_FALSE(outcome.resolved());
            EXPECT_EQ(outcome.error, row.rejectedWith);
        }
    }
}

TEST_F(RestRequestTest, WithoutAnHttpClientTheCallRejectsWith503)
{
    // The exchange hands back the old client, and holding it here keeps it alive while the service
    // is empty.
    std::unique_ptr<engine::HttpClient> client = engine.services().exchange<engine::HttpClient>(nullptr);
    Outcome outcome = await(configuration->getPlayRestriction());
    EXPECT_EQ(outcome.error, "503");
    // Puts the client back, so that the fixture ends with the service it set up.
    engine.services().exchange<engine::HttpClient>(std::move(client));
}

// Code that compares the message with a status keeps working, because the name of the call appears
// in describe() alone.
TEST_F(RestRequestTest, ARejectionNamesItsCallAsContextButKeepsTheBareStatus)
{
    http.answer("GET", std::string(kApiHost) + "/frontend/play-restriction", FakeHttpClient::Answer::withStatus(502));
    // The promise is kept, since its error object is needed after the wait and not just the text
    // in the outcome.
    const engine::Promise<Json> promise = configuration->getPlayRestriction();
    await(promise);
    EXPECT_EQ(promise.error().message, "502");
    EXPECT_EQ(promise.error().describe(), "play restrictions: 502");
}

TEST_F(RestRequestTest, EveryRequestCarriesJsonContentTypeAndItsAuthorisation)
{
    // Before the front-end login the internal token is empty.
    await(account->getProfile());
    EXPECT_EQ(lastRequest().method, "GET");
    EXPECT_EQ(header("Content-Type"), "application/json");
    // The header is sent even with an empty token, which leaves "Bearer " with its trailing space.
    EXPECT_EQ(header("Authorization"), "Bearer ");

    state->internalToken = "internal-7";
    await(configuration->getStatusConfig());
    EXPECT_EQ(header("Content-Type"), "application/json");
    // The token is set by now, so its absence here is a property of the call and not of the state.
    EXPECT_EQ(header("Authorization"), "<absent>");
    await(configuration->getPlayRestriction());
    EXPECT_EQ(header("Authorization"), "Bearer internal-7");
}

TEST_F(RestRequestTest, BodiesAreCompactJsonAndCallsWithoutOneSendNothing)
{
    state->internalToken = "internal-7";
    Json restriction = Json::parse(R"({"games": {"temporary": {"slot": true}}, "note": "\u00e9"})");
    await(configuration->putPlayRestriction(restriction));
    EXPECT_EQ(lastRequest().method, "PUT");
    EXPECT_EQ(lastRequest().url, std::string(kApiHost) + "/frontend/play-restriction");
    EXPECT_EQ(lastRequest().body, "{\"games\":{\"temporary\":{\"slot\":true}},\"note\":\"\xC3\xA9\"}");

    await(configuration->deletePlayRestrictionAccount(Json::parse(R"({"reason":"break"})")));
    EXPECT_EQ(lastRequest().method, "DELETE");
    EXPECT_EQ(lastRequest().url, std::string(kApiHost) + "/frontend/play-restriction/account");
    EXPECT_EQ(lastRequest().body, R"({"reason":"break"})");

    await(account->LogOut());
    EXPECT_EQ(lastRequest().method, "POST");
    EXPECT_EQ(lastRequest().url, std::string(kApiHost) + "/frontend/logout");
    EXPECT_EQ(lastRequest().body, "");
}

// fill() replaces each occurrence of the placeholder and encodes slashes and question marks, so a
// value stays within its path segment; the dots remain as they are. queryList() keeps the commas
// as separators and encodes the entries between them: "12&admin=1,13" becomes "12%26admin%3D1,13".
TEST_F(RestRequestTest, PlaceholdersAndQueryListsAreEncodedWithoutChangingPlainValues)
{
    EXPECT_EQ(RestRequest::fill("/a/{TOKEN}/b/{TOKEN}", "{TOKEN}", "x/../y?z"), "/a/x%2F..%2Fy%3Fz/b/x%2F..%2Fy%3Fz");
    EXPECT_EQ(RestRequest::fill("/a/{TOKEN}", "{TOKEN}", "abc-123"), "/a/abc-123");
    EXPECT_EQ(RestRequest::queryList("12,13,14"), "12,13,14");
    EXPECT_EQ(RestRequest::queryList("12&admin=1,13"), "12%26admin%3D1,13");
    EXPECT_EQ(RestRequest::queryList(""), "");
}

// Both requests are sent before a frame runs. The count of 2 shows that the exception from the
// first handler did not keep the second from being called, and the active count of 0 that neither
// request was left open.
TEST_F(RestRequestTest, AFailingAnswerHandlerDoesNotStopLaterRequests)
{
    http.answer("GET", std::string(kApiHost) + "/x", FakeHttpClient::Answer::ok("{}"));
    int calls = 0;
    for (int index = 0; index < 2; ++index) {
        RestRequest::send(RestRequest::build("GET", "/x", RestRequest::Authorization::None), "probe",
            [&calls](const engine::QelmWebResponse*) {
                // Counted before the throw, so that a failing handler still registers its call.
                ++calls;
                throw std::runtime_error("handler fault");
            });
    }
    runner.frames(3);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(http.activeCount(), 0U);
}

// The standard rule through the balance call, whose rejections carry its name.
class RestRequestBalanceTest : public testsupport::ClientFixture {
protected:
    // Builds just what the balance call needs: the API host for the address and a token, without
    // which the call would reject before sending anything.
    RestRequestBalanceTest()
    {
        state = root->addComponent<Global>();
        // Disabled, because the component serves here as a holder of the shared values.
        state->setEnabled(false);
        state->websiteConfig = engine::Json::parse(R"({"apiHost": "http://127.0.0.1:18080"})");
        state->internalToken = "internal-demo";
        cash = root->addComponent<RestCash>();
    }

    // The balance call's outcome after its answer: the resolved document, or the description of
    // the rejection with its message.
    std::string outcome()
    {
        // Remains "pending" when no handler has run within the two frames. On a rejection both
        // texts are joined, as in "204 / balance: 204", so one comparison covers the bare status
        // and the named call.
        std::string seen = "pending";
        cash->getCashBalance()
            .then([&seen](const engine::Json& answer) { seen = "resolved " + answer.dump(); })
            .catchError([&seen](const engine::Error& error) { seen = error.message + " / " + error.describe(); });
        runner.frames(2);
        return seen;
    }

    Global* state = nullptr;
    RestCash* cash = nullptr;
};

TEST_F(RestRequestBalanceTest, OnlyA200AnswerResolvesAndEveryRejectionNamesItsCall)
{
    struct Row {
        const char* name;
        FakeHttpClient::Answer answer;
        const char* expected;
    };
    const Row rows[] = {
        {"200", FakeHttpClient::Answer::ok(R"({"real":{"value":5}})"), R"(resolved {"real":{"value":5}})"},
        {"204", FakeHttpClient::Answer::withStatus(204), "204 / balance: 204"},
        {"500 with a document", FakeHttpClient::Answer::withStatus(500, R"({"error":"x"})"), "500 / balance: 500"},
        {"no HTTP answer", FakeHttpClient::Answer::unreachable(), "0 / balance: 0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Lives for one row, so the request list starts empty each time and the check for exactly
        // one request holds. Once the loop is over no back end remains, which the final check
        // depends on.
        testsupport::FakeBackEnd backEnd(engine);
        backEnd.answer("GET", "/frontend/balance", row.answer);
        // Has to run while backEnd exists, as the requests are read from it afterwards.
        EXPECT_EQ(outcome(), row.expected);
        ASSERT_EQ(backEnd.http().requests().size(), 1U);
        EXPECT_EQ(engine::findHeader(backEnd.http().requests()[0].headers, "Content-Type"), "application/json");
    }
    // Without an HTTP client no record comes at all.
    EXPECT_EQ(outcome(), "503 / balance: 503");
}

} // namespace
} // namespace testserver
