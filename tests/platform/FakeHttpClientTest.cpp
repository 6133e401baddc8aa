// Tests of the scripted HTTP client and the redirect rule it shares with the real one.
#include "platform/http/FakeHttpClient.h"
#include "platform/http/HttpRedirect.h"
#include "platform/log/LogCapture.h"

#include "tests/support/ScratchFolder.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace engine {
namespace {

// Scripts answers by method and address, starts transfers against them and moves engine time
// forward to see when and how they settle. The usual order is to register the answer, start the
// request, run the engine and only then read the completion, since a transfer is still pending
// when start returns. The client records the requests it makes, redirect hops included, so headers
// can be checked hop by hop. The redirect rule is also tested directly, without an engine, and
// downloads are checked by what is left on disk.
class FakeHttpClientTest : public testsupport::EngineFixture {
protected:
    FakeHttpClient http{&engine};

    // Sets no method: the request's own default has to be GET for the scripted answers to match,
    // and the PUT test overrides it. The content type is there so that tests can see which headers
    // are recorded and which survive a redirect.
    HttpRequest get(std::string url, double timeout = 0)
    {
        HttpRequest request;
        request.url = std::move(url);
        request.timeoutSeconds = timeout;
        request.header("Content-Type", "application/json");
        return request;
    }
};

TEST_F(FakeHttpClientTest, AnswersOnTheNextFrameAndRecordsTheRequest)
{
    http.answer("GET", "https://api.test/frontend/balance", FakeHttpClient::Answer::ok(R"({"real":{"value":5}})"));
    auto transfer = http.start(get("https://api.test/frontend/balance"));
    // Even an answer that is ready is not delivered inside start, which leaves the caller time to
    // attach to the completion.
    EXPECT_FALSE(transfer->isDone());
    runner.frame();
    ASSERT_TRUE(transfer->isDone());
    const QelmWebResponse& response = transfer->completion().value();
    EXPECT_TRUE(response.IsSuccess);
    EXPECT_EQ(response.StatusCode, 200);
    EXPECT_EQ(response.DataAsText, R"({"real":{"value":5}})");
    ASSERT_EQ(http.requests().size(), 1u);
    // Added as "Content-Type" and found in lower case: the lookup ignores the case of header
    // names.
    EXPECT_EQ(findHeader(http.requests()[0].headers, "content-type"), "application/json");
}

TEST_F(FakeHttpClientTest, StatusesConnectionErrorsAndUnmatchedRequests)
{
    http.answer("PUT", "https://api.test/frontend/preference", FakeHttpClient::Answer::withStatus(204));
    http.answer("GET", "https://api.test/e", FakeHttpClient::Answer::withStatus(500, R"({"error":"x"})"));
    http.answer("GET", "https://api.test/down", FakeHttpClient::Answer::unreachable());
    HttpRequest put = get("https://api.test/frontend/preference");
    put.method = "PUT";
    auto noContent = http.start(put);
    auto serverError = http.start(get("https://api.test/e"));
    auto down = http.start(get("https://api.test/down"));
    // Has to exist before the unmatched request starts, so that its log line is caught whether it
    // is written at the start or during the frame.
    log::LogCapture capture;
    auto unmatched = http.start(get("https://api.test/nothing"));
    runner.frame();

    EXPECT_TRUE(noContent->completion().value().IsSuccess);
    EXPECT_EQ(noContent->completion().value().StatusCode, 204);
    EXPECT_FALSE(serverError->completion().value().IsSuccess);
    EXPECT_EQ(serverError->completion().value().StatusCode, 500);
    EXPECT_EQ(serverError->completion().value().DataAsText, R"({"error":"x"})");
    EXPECT_FALSE(down->completion().value().IsSuccess);
    // Status 0 means that no HTTP response came at all, unlike the 500 above, a failure that still
    // carries its status and body.
    EXPECT_EQ(down->completion().value().StatusCode, 0);
    // A request without a scripted answer settles like a failed connection instead of staying
    // pending, so a forgotten answer shows up in the log and not as a hang.
    EXPECT_EQ(unmatched->completion().value().StatusCode, 0);
    EXPECT_TRUE(capture.contains("no answer for GET https://api.test/nothing"));
}

TEST_F(FakeHttpClientTest, AddressWithoutQueryMatchesAnyQueryAndAnswersRepeatTheLast)
{
    // Answers for one address are used up in order: the first request gets 503, the second 200,
    // and the third gets the last one, 200, again. The registered address has no query, so both
    // timestamps match it, as does the bare address.
    http.answer("GET", "https://h.test/updapp/mobile-skin.json", FakeHttpClient::Answer::withStatus(503));
    http.answer("GET", "https://h.test/updapp/mobile-skin.json", FakeHttpClient::Answer::ok("{}"));
    auto first = http.start(get("https://h.test/updapp/mobile-skin.json?timestamp=20260101000000"));
    auto second = http.start(get("https://h.test/updapp/mobile-skin.json?timestamp=20260101000001"));
    auto third = http.start(get("https://h.test/updapp/mobile-skin.json"));
    runner.frame();
    EXPECT_EQ(first->completion().value().StatusCode, 503);
    EXPECT_EQ(second->completion().value().StatusCode, 200);
    EXPECT_EQ(third->completion().value().StatusCode, 200);
}

TEST_F(FakeHttpClientTest, TimeOutFiresAtExactlyItsEngineTime)
{
    // With an answer that never comes, only the time-out can settle the transfer.
    http.answer("GET", "https://api.test/slow", FakeHttpClient::Answer::never());
    auto transfer = http.start(get("https://api.test/slow", 10.0));
    runner.advance(9.99);
    EXPECT_FALSE(transfer->isDone());
    // 9.99 + 0.01 just reaches the limit of 10, and that is enough: the time-out needs no further
    // frame beyond its time.
    runner.advance(0.01);
    ASSERT_TRUE(transfer->isDone());
    EXPECT_FALSE(transfer->completion().value().IsSuccess);
    EXPECT_EQ(transfer->completion().value().StatusCode, 0);
}

TEST_F(FakeHttpClientTest, DelayedAnswerBeatsALaterTimeOut)
{
    FakeHttpClient::Answer late = FakeHttpClient::Answer::ok("late");
    // Due at 2.0, ahead of the limit of 3.0: still pending at 1.9, and settled with the answer at
    // 1.9 + 0.2 = 2.1.
    late.delaySeconds = 2.0;
    http.answer("GET", "https://api.test/late", late);
    auto transfer = http.start(get("https://api.test/late", 3.0));
    runner.advance(1.9);
    EXPECT_FALSE(transfer->isDone());
    runner.advance(0.2);
    ASSERT_TRUE(transfer->isDone());
    EXPECT_EQ(transfer->completion().value().DataAsText, "late");
}

TEST_F(FakeHttpClientTest, CancelledTransferNeverSettles)
{
    http.answer("GET", "https://api.test/x", FakeHttpClient::Answer::ok("x"));
    auto transfer = http.start(get("https://api.test/x"));
    bool called = false;
    transfer->completion().then([&](const QelmWebResponse&) { called = true; });
    transfer->cancel();
    // Cancelling takes the transfer out of the active ones at once, without waiting for a frame.
    EXPECT_EQ(http.activeCount(), 0u);
    runner.frames(3);
    EXPECT_FALSE(called);
    // Neither success nor failure is reported after a cancel, so clean-up must not depend on the
    // completion's callback.
    EXPECT_TRUE(transfer->completion().isPending());
}

TEST_F(FakeHttpClientTest, RedirectsDropCredentialsOnlyWhenTheOriginChanges)
{
    FakeHttpClient::Answer sameOrigin = FakeHttpClient::Answer::withStatus(302);
    // A location without a host is resolved against the address that sent it, which keeps the
    // origin and so the credentials.
    sameOrigin.headers = {{"Location", "/frontend/login?code=1"}};
    http.answer("GET", "https://api.test/agent/k/authorize", sameOrigin);
    FakeHttpClient::Answer otherPort = FakeHttpClient::Answer::withStatus(307);
    // Scheme and host stay the same; the port alone makes this another origin.
    otherPort.headers = {{"Location", "https://api.test:8443/elsewhere"}};
    http.answer("GET", "https://api.test/frontend/login", otherPort);
    http.answer("GET", "https://api.test:8443/elsewhere", FakeHttpClient::Answer::ok("done"));

    HttpRequest request = get("https://api.test/agent/k/authorize?client_id=vorn");
    request.header("Authorization", "Bearer session");
    auto transfer = http.start(request);
    // Waits for the transfer itself, so the test does not depend on how many frames the two
    // redirects take.
    runner.advanceUntil([&] { return transfer->isDone(); }, 1.0);

    ASSERT_EQ(http.requests().size(), 3u);
    EXPECT_EQ(http.requests()[1].url, "https://api.test/frontend/login?code=1");
    EXPECT_EQ(findHeader(http.requests()[1].headers, "Authorization"), "Bearer session");
    // The session stays behind on the hop to port 8443, while the content type, which is no
    // credential, still goes along.
    EXPECT_FALSE(findHeader(http.requests()[2].headers, "Authorization").has_value());
    EXPECT_EQ(findHeader(http.requests()[2].headers, "Content-Type"), "application/json");
    EXPECT_EQ(transfer->completion().value().DataAsText, "done");
    EXPECT_EQ(transfer->finalUrl(), "https://api.test:8443/elsewhere");
}

TEST(HttpRedirectTest, MethodsAndRefusedLocations)
{
    HttpHop post{"https://api.test/a", "POST", "{\"x\":1}", {{"Authorization", "Basic abc"}}};
    std::string reason;
    // A 303 turns the POST into a GET without a body. The relative "b" replaces the last part of
    // the path, so /a becomes /b.
    std::optional<HttpHop> seeOther = HttpRedirect::next(post, 303, "b", &reason);
    ASSERT_TRUE(seeOther.has_value());
    EXPECT_EQ(seeOther->url, "https://api.test/b");
    EXPECT_EQ(seeOther->method, "GET");
    EXPECT_TRUE(seeOther->body.empty());
    // A 307 repeats the request as it was, method and body included. The fragment is cut from the
    // address.
    std::optional<HttpHop> temporary = HttpRedirect::next(post, 307, "/c#frag", &reason);
    ASSERT_TRUE(temporary.has_value());
    EXPECT_EQ(temporary->method, "POST");
    EXPECT_EQ(temporary->body, "{\"x\":1}");
    EXPECT_EQ(temporary->url, "https://api.test/c");
    // A 302 answering a POST changes the method to GET, as the 303 does.
    EXPECT_EQ(HttpRedirect::next(post, 302, "/d", &reason)->method, "GET");

    // A downgrade to plain http, or another scheme, is never followed.
    EXPECT_FALSE(HttpRedirect::next(post, 302, "http://api.test/a", &reason).has_value());
    EXPECT_NE(reason.find("refused"), std::string::npos);
    EXPECT_FALSE(HttpRedirect::next(post, 302, "file:///etc/passwd", &reason).has_value());
    // A redirect status with an empty location leads nowhere, so there is no next hop.
    EXPECT_FALSE(HttpRedirect::next(post, 302, "", &reason).has_value());
    // Another host is another origin: the credential stays behind.
    std::optional<HttpHop> toHost = HttpRedirect::next(post, 307, "https://cdn.test/x", &reason);
    ASSERT_TRUE(toHost.has_value());
    EXPECT_FALSE(findHeader(toHost->headers, "Authorization").has_value());
}

TEST_F(FakeHttpClientTest, DownloadWritesTheFileOnlyOnSuccess)
{
    testsupport::ScratchFolder folder;
    std::filesystem::path target = folder / "downloaded.apk";
    {
        // The temporary stream closes at the end of the statement, so the old text is on disk
        // before the transfer starts.
        std::ofstream(target) << "old installer";
    }
    http.answer("GET", "https://h.test/app.apk", FakeHttpClient::Answer::withStatus(404, "missing"));
    HttpRequest request = get("https://h.test/app.apk");
    request.downloadFile = target;
    auto failed = http.start(request);
    runner.frame();
    EXPECT_FALSE(failed->completion().value().IsSuccess);
    // The body "missing" goes neither into the file nor into the response text: a download request
    // leaves DataAsText empty, whether it fails or succeeds.
    EXPECT_TRUE(failed->completion().value().DataAsText.empty());
    std::stringstream kept;
    kept << std::ifstream(target).rdbuf();
    EXPECT_EQ(kept.str(), "old installer");

    // Drops the 404 so that the second request can meet only the answer registered next.
    http.clearAnswers();
    http.answer("GET", "https://h.test/app.apk", FakeHttpClient::Answer::ok("NEWBYTES"));
    int64_t reportedTotal = 0;
    request.onProgress = [&](int64_t, int64_t total) { reportedTotal = total; };
    auto done = http.start(request);
    runner.frame();
    EXPECT_TRUE(done->completion().value().IsSuccess);
    EXPECT_TRUE(done->completion().value().DataAsText.empty());
    // The total is the length of the body: "NEWBYTES" has 8 bytes.
    EXPECT_EQ(reportedTotal, 8);
    EXPECT_DOUBLE_EQ(done->progress(), 1.0);
    std::stringstream written;
    written << std::ifstream(target).rdbuf();
    EXPECT_EQ(written.str(), "NEWBYTES");
    // No partial file may stay beside the target once the download has succeeded.
    EXPECT_FALSE(std::filesystem::exists(folder / "downloaded.apk.part"));
}

} // namespace
} // namespace engine
