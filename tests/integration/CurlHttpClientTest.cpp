// Tests of the real HTTP client against the local network's server on loopback.
#include "platform/http/CurlHttpClient.h"
#include "platform/http/HttpRedirect.h"
#include "platform/log/LogCapture.h"

#include "tests/integration/NetworkFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace testintegration {
namespace {

using engine::CurlHttpClient;
using engine::HttpRequest;
using engine::HttpTransfer;
using engine::QelmWebResponse;

// Sends real HTTP requests to a server on loopback and checks the response, the transfer's state,
// the log and what the server recorded. The scenario gives a path its behaviour: a status, a
// delay, a redirect or a generated body. A test builds a request, hands it to the client and runs
// frames until the transfer is done, since the client and the server make progress while frames
// run. Status 0 stands for a request that ended without a usable answer, such as a refused
// connection, a time-out or a forbidden redirect. The download tests at the end add a temporary
// folder.
constexpr const char* kScenario = R"({
    "accounts": [{"id": "alice", "password": "pw", "balance": {"real": {"value": 1234}}}],
    "routes": [
        {"method": "GET", "path": "/frontend/balance", "handler": "balance"},
        {"method": "PUT", "path": "/frontend/preference", "status": 204},
        {"method": "POST", "path": "/echo", "status": 201, "body": {"created": true}},
        {"method": "GET", "path": "/broken", "status": 500, "body": {"error": "database"}},
        {"method": "GET", "path": "/slow", "delay": 0.5, "body": "late"},
        {"method": "GET", "path": "/never", "delay": -1},
        {"method": "GET", "path": "/moved", "status": 302, "headers": {"Location": "/frontend/balance"}},
        {"method": "GET", "path": "/away", "status": 302, "headers": {"Location": "http://example.com/steal"}},
        {"method": "GET", "path": "/handover", "status": 302, "headers": {"Location": "http://example.com/cb?code=c0de"}},
        {"method": "POST", "path": "/frontend/terms-and-conditions/*/confirm", "status": 500},
        {"method": "GET", "path": "/loop", "status": 302, "headers": {"Location": "/loop"}},
        {"method": "GET", "path": "/app.apk", "generatedBytes": 300000, "chunkBytes": 100000, "chunkDelay": 0.1},
        {"method": "GET", "path": "/cut.apk", "generatedBytes": 5000, "truncateAfter": 1000}
    ]})";

class CurlHttpClientTest : public NetworkFixture {
protected:
    void SetUp() override { startNetwork(kScenario); }

    // The path is appended to the server's base URL as it is, so it may carry a query. No
    // credential is set; tests that need one add the Authorization header themselves.
    HttpRequest request(std::string path, std::string method = "GET")
    {
        HttpRequest built;
        built.method = std::move(method);
        built.url = network.baseUrl() + path;
        built.header("Content-Type", "application/json");
        return built;
    }

    // Uses EXPECT because GoogleTest's ASSERT macros can't be used in a function that returns a
    // value. The check before completion() keeps a transfer that didn't finish from being read;
    // the empty response then lets the test go on to its own checks.
    QelmWebResponse finish(const std::shared_ptr<HttpTransfer>& transfer)
    {
        EXPECT_TRUE(frameUntil([&] { return transfer->isDone(); })) << transfer->request().url;
        return transfer->isDone() ? transfer->completion().value() : QelmWebResponse{};
    }

    CurlHttpClient http{engine};
};

// Looks at both sides: the response the caller gets, and the headers, body and method as the
// server recorded them. 201 counts as success just like 200, and 204 keeps its own code.
TEST_F(CurlHttpClientTest, SuccessCarriesStatusBodyAndTheRequestHeaders)
{
    HttpRequest balance = request("/frontend/balance");
    balance.header("Authorization", "Bearer internal-alice");
    QelmWebResponse response = finish(http.start(balance));
    EXPECT_TRUE(response.IsSuccess);
    EXPECT_EQ(response.StatusCode, 200);
    EXPECT_EQ(response.DataAsText, R"({"real":{"value":1234}})");
    ASSERT_EQ(network.requests().size(), 1u);
    EXPECT_EQ(engine::findHeader(network.requests()[0].headers, "Content-Type"), "application/json");
    EXPECT_EQ(engine::findHeader(network.requests()[0].headers, "Authorization"), "Bearer internal-alice");

    HttpRequest post = request("/echo", "POST");
    post.body = R"({"a":1})";
    QelmWebResponse created = finish(http.start(post));
    EXPECT_TRUE(created.IsSuccess);
    EXPECT_EQ(created.StatusCode, 201);
    EXPECT_EQ(network.requests().back().body, R"({"a":1})");
    QelmWebResponse empty = finish(http.start(request("/frontend/preference", "PUT")));
    EXPECT_EQ(empty.StatusCode, 204);
    EXPECT_EQ(network.requests().back().method, "PUT");
}

// An HTTP error is still an answer: it isn't a success, but its status and body stay readable,
// unlike a failed connection with status 0. The first request gets 401 because it has no
// Authorization header, the last one 404 because no route matches.
TEST_F(CurlHttpClientTest, ErrorStatusesKeepTheirBody)
{
    QelmWebResponse unauthorised = finish(http.start(request("/frontend/balance")));
    EXPECT_FALSE(unauthorised.IsSuccess);
    EXPECT_EQ(unauthorised.StatusCode, 401);
    QelmWebResponse broken = finish(http.start(request("/broken")));
    EXPECT_FALSE(broken.IsSuccess);
    EXPECT_EQ(broken.StatusCode, 500);
    EXPECT_EQ(broken.DataAsText, R"({"error":"database"})");
    QelmWebResponse missing = finish(http.start(request("/nothing")));
    EXPECT_EQ(missing.StatusCode, 404);
}

TEST_F(CurlHttpClientTest, RefusedConnectionGivesStatusZero)
{
    // A server of its own is started just to get a port and is stopped again, which leaves an
    // address that refuses connections. The URL has to be read before the stop.
    localnet::LocalNetwork closed;
    ASSERT_TRUE(closed.start(engine::Json::parse("{}")));
    std::string url = closed.baseUrl() + "/frontend/balance";
    closed.stop();
    HttpRequest refused;
    refused.url = url;
    engine::log::LogCapture capture;
    QelmWebResponse response = finish(http.start(refused));
    EXPECT_FALSE(response.IsSuccess);
    EXPECT_EQ(response.StatusCode, 0);
    EXPECT_TRUE(capture.contains(engine::log::Level::Warn, "failed"));
}

// The limit is measured in engine time: 1.99 s is too early and another 0.01 s reaches 2.0 s
// exactly. The transfer must also leave the client's active list, or timed-out requests would pile
// up.
TEST_F(CurlHttpClientTest, TimeOutEndsASilentServerAtItsEngineTime)
{
    HttpRequest never = request("/never");
    never.timeoutSeconds = 2.0;
    auto transfer = http.start(never);
    runner.advance(1.99);
    EXPECT_FALSE(transfer->isDone());
    runner.advance(0.01);
    ASSERT_TRUE(transfer->isDone());
    EXPECT_FALSE(transfer->completion().value().IsSuccess);
    EXPECT_EQ(transfer->completion().value().StatusCode, 0);
    EXPECT_EQ(transfer->errorText(), "timed out");
    EXPECT_EQ(http.activeCount(), 0u);
}

// At 0.45 s the answer, due after 0.5 s, must still be open; the limit of 3.0 s is far enough away
// not to interfere.
TEST_F(CurlHttpClientTest, DelayedAnswerArrivesAfterItsDelay)
{
    HttpRequest slow = request("/slow");
    slow.timeoutSeconds = 3.0;
    auto transfer = http.start(slow);
    runner.advance(0.45);
    EXPECT_FALSE(transfer->isDone());
    EXPECT_EQ(finish(transfer).DataAsText, "late");
}

// Covers both sides of the origin rule. Within one server the redirect has to keep the
// Authorization header, as /frontend/balance answers 401 without it. Across servers that header
// has to be dropped while other headers still travel.
TEST_F(CurlHttpClientTest, RedirectsKeepTheCredentialOnlyWithinTheOrigin)
{
    HttpRequest moved = request("/moved");
    moved.header("Authorization", "Bearer internal-alice");
    QelmWebResponse same = finish(http.start(moved));
    EXPECT_EQ(same.StatusCode, 200);
    EXPECT_EQ(same.DataAsText, R"({"real":{"value":1234}})");

    // A second server on another port is another origin.
    localnet::LocalNetwork other;
    ASSERT_TRUE(other.start(engine::Json::parse(R"({"routes": [{"path": "/target", "body": "there"}]})")));
    other.attach(engine);
    localnet::LocalNetwork first;
    // Built at run time because the port of the second server is known only after its start. That
    // is why the target server comes first.
    std::string scenario = R"({"routes": [{"path": "/hop", "status": 307, "headers": {"Location": ")" + other.baseUrl() + R"(/target"}}]})";
    ASSERT_TRUE(first.start(engine::Json::parse(scenario)));
    first.attach(engine);
    HttpRequest hop;
    hop.url = first.baseUrl() + "/hop";
    hop.header("Authorization", "Bearer internal-alice");
    hop.header("X-Trace", "1");
    QelmWebResponse crossed = finish(http.start(hop));
    EXPECT_EQ(crossed.DataAsText, "there");
    ASSERT_EQ(first.requests().size(), 1u);
    // Shows that the credential did go out to the first server, so its absence at the second comes
    // from the redirect and not from a header that was missing all along.
    EXPECT_TRUE(engine::findHeader(first.requests()[0].headers, "Authorization").has_value());
    ASSERT_EQ(other.requests().size(), 1u);
    EXPECT_FALSE(engine::findHeader(other.requests()[0].headers, "Authorization").has_value());
    // X-Trace arrives, so the redirect removes the credential and not the whole set of headers.
    EXPECT_EQ(engine::findHeader(other.requests()[0].headers, "X-Trace"), "1");
}

// The two refusals end differently. A forbidden target gives status 0 and a log entry with the
// reason; a chain that is too long gives the last redirect response, status 302.
TEST_F(CurlHttpClientTest, RedirectsOutOfTheRulesAreNotFollowed)
{
    engine::log::LogCapture capture;
    QelmWebResponse away = finish(http.start(request("/away")));
    EXPECT_FALSE(away.IsSuccess);
    EXPECT_EQ(away.StatusCode, 0);
    EXPECT_TRUE(capture.contains("http is accepted only for loopback hosts"));
    QelmWebResponse loop = finish(http.start(request("/loop")));
    EXPECT_FALSE(loop.IsSuccess);
    EXPECT_EQ(loop.StatusCode, 302);
    // One request for /away, one for the first /loop, and one for each redirect followed up to the
    // limit. The refused target adds none.
    EXPECT_EQ(network.requests().size(), 1u + 1u + engine::HttpRedirect::kMaxRedirects);
}

// Failures are logged with the route template, so the real token in the path stays out of the log.
// Without a template the path can't be told from its secrets, and the message falls back to method
// and origin.
TEST_F(CurlHttpClientTest, AFailedRequestIsLoggedWithoutItsPathValuesQueryOrRedirectTarget)
{
    engine::log::LogCapture capture;
    HttpRequest terms = request("/frontend/terms-and-conditions/t0ken/confirm?session=s3ss", "POST");
    // The template has a query of its own, yet the expected message ends at "confirm": the part
    // from the question mark on is cut off here too.
    terms.route = "/frontend/terms-and-conditions/{TOKEN}/confirm?session={SESSION}";
    EXPECT_EQ(finish(http.start(terms)).StatusCode, 500);
    HttpRequest unnamed = request("/frontend/terms-and-conditions/t0ken/confirm", "POST");
    EXPECT_EQ(finish(http.start(unnamed)).StatusCode, 500);
    EXPECT_EQ(finish(http.start(request("/handover"))).StatusCode, 0);

    const std::string origin = network.baseUrl();
    EXPECT_TRUE(capture.contains(engine::log::Level::Warn,
        "POST " + origin + "/frontend/terms-and-conditions/{TOKEN}/confirm failed: HTTP 500"));
    EXPECT_TRUE(capture.contains(engine::log::Level::Warn, "POST " + origin + " failed: HTTP 500"));
    // A refused redirect names scheme, host and port of its target; the path and the code in the
    // query are left out.
    EXPECT_TRUE(capture.contains(engine::log::Level::Warn, "redirect to http://example.com:80 refused"));
    for (const char* secret : {"t0ken", "s3ss", "c0de"}) {
        EXPECT_FALSE(capture.contains(secret)) << secret;
    }
}

// Both requests must fail before anything goes out. A carriage return and line feed inside a
// header value would end that header and begin another one, here X-Evil, so such a value is
// refused as a whole.
TEST_F(CurlHttpClientTest, RefusesPlainTextAbroadAndHeaderInjectionBeforeSending)
{
    HttpRequest abroad;
    abroad.url = "http://example.com/frontend/balance";
    HttpRequest injected = request("/frontend/balance");
    injected.header("Authorization", "Bearer x\r\nX-Evil: 1");
    engine::log::LogCapture capture;
    auto first = http.start(abroad);
    auto second = http.start(injected);
    // One frame is enough, because neither request has to wait for the network.
    runner.frame();
    ASSERT_TRUE(first->isDone());
    ASSERT_TRUE(second->isDone());
    EXPECT_EQ(first->completion().value().StatusCode, 0);
    EXPECT_EQ(second->completion().value().StatusCode, 0);
    EXPECT_TRUE(network.requests().empty());
}

// Adds a folder for downloaded files, made before a test and removed with its content afterwards.
class CurlDownloadTest : public CurlHttpClientTest {
protected:
    // The process id keeps test processes that run at the same time out of each other's files.
    std::filesystem::path folder = std::filesystem::temp_directory_path() / ("curl-download-" + std::to_string(::getpid()));

    void SetUp() override
    {
        // This override replaces the base version, so it has to call it; without the call no
        // server would run.
        CurlHttpClientTest::SetUp();
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Reads in binary mode so that no byte is converted. A file that can't be opened gives an
    // empty string, which the callers' comparisons then report.
    static std::string read(const std::filesystem::path& file)
    {
        std::stringstream bytes;
        bytes << std::ifstream(file, std::ios::binary).rdbuf();
        return bytes.str();
    }
};

// Follows a download of three chunks while it runs and after it ends. The body goes to the file,
// so the text of the response stays empty.
TEST_F(CurlDownloadTest, StreamsToTheFileWithProgressAndTheAnnouncedSize)
{
    HttpRequest download = request("/app.apk");
    download.downloadFile = folder / "downloaded.apk";
    std::vector<std::pair<int64_t, int64_t>> progress;
    // Holds a reference to the local list, so the list has to live as long as the callback can be
    // called.
    download.onProgress = [&](int64_t received, int64_t total) { progress.emplace_back(received, total); };
    auto transfer = http.start(download);

    // The server sends a third every 0.1 s, so the middle of the transfer is observable.
    ASSERT_TRUE(frameUntil([&] { return transfer->bytesReceived() >= 100000; }));
    EXPECT_EQ(transfer->contentLength(), 300000);
    EXPECT_LT(transfer->bytesReceived(), 300000);
    EXPECT_GT(transfer->progress(), 0.0);
    EXPECT_LT(transfer->progress(), 1.0);
    // The final name must not appear before the download is complete; otherwise a reader could
    // take half a file for a whole one.
    EXPECT_FALSE(std::filesystem::exists(folder / "downloaded.apk"));

    QelmWebResponse response = finish(transfer);
    EXPECT_TRUE(response.IsSuccess);
    EXPECT_TRUE(response.DataAsText.empty());
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), (std::pair<int64_t, int64_t>(300000, 300000)));
    // Strictly rising values mean that no call repeats an amount already reported.
    for (std::size_t index = 1; index < progress.size(); ++index) {
        EXPECT_GT(progress[index].first, progress[index - 1].first);
    }
    std::string bytes = read(folder / "downloaded.apk");
    ASSERT_EQ(bytes.size(), 300000u);
    EXPECT_EQ(bytes.substr(0, 3), "abc");
    // The content repeats the alphabet: 299999 % 26 is 11, so the last byte is 'l'. With the size
    // checked above, a shifted or doubled chunk would show here.
    EXPECT_EQ(bytes[299999], static_cast<char>('a' + 299999 % 26));
    EXPECT_FALSE(std::filesystem::exists(folder / "downloaded.apk.part"));
}

// The server announces 5000 bytes and stops after 1000. The download must fail, leave no partial
// file behind and not touch the file that already has the target name.
TEST_F(CurlDownloadTest, TruncatedDownloadFailsAndKeepsTheEarlierFile)
{
    // The temporary stream closes at the end of this statement, so the old content is on disk
    // before the download begins.
    std::ofstream(folder / "downloaded.apk", std::ios::binary) << "previous";
    HttpRequest download = request("/cut.apk");
    download.downloadFile = folder / "downloaded.apk";
    QelmWebResponse response = finish(http.start(download));
    EXPECT_FALSE(response.IsSuccess);
    EXPECT_EQ(read(folder / "downloaded.apk"), "previous");
    EXPECT_FALSE(std::filesystem::exists(folder / "downloaded.apk.part"));
}

} // namespace
} // namespace testintegration
