// The client error reports: the record and its request, the pump's sequences, the queue across
// scene loads and the secrets a report never carries.
#include "server/LogController.h"

#include "platform/device/DeviceInfo.h"
#include "tests/server/SessionServicesFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace testserver {
namespace {

using engine::FakeHttpClient;
using engine::Json;

constexpr const char* kReport = "/frontend/client-report";
const std::string kReportUrl = std::string(kApiHost) + kReport;

// The reporter is added to the root before the first scene is entered, which makes it the instance
// that later ones must give way to. Records are told apart by their error code.
class LogControllerTest : public SessionServicesFixture {
protected:
    LogControllerTest()
    {
        reports = root->addComponent<LogController>();
        enter("IntroScene");
    }

    void file(int32_t errorCode, const std::string& description = "failed")
    {
        reports->requestErrorLogToServer("2026-01-01T00:00:00Z", "Cash", 12, 3, 45, errorCode, description);
    }

    // The error codes of the reports posted so far, in order.
    std::vector<int64_t> postedCodes() const
    {
        // A retry is a request of its own, so a record sent three times appears three times in the
        // list.
        std::vector<int64_t> codes;
        for (const engine::HttpRequest& request : requestsTo(kReport)) {
            codes.push_back(Json::parse(request.body)["errorCode"].asInt());
        }
        return codes;
    }

    // Times relative to a start, to a tenth of a second.
    static std::vector<double> since(double start, const std::vector<double>& times)
    {
        std::vector<double> relative;
        for (double time : times) {
            // Rounding hides the small offsets that frame steps add: 15.08 seconds after the start
            // becomes 150.8, then 151, then 15.1.
            relative.push_back(std::round((time - start) * 10) / 10);
        }
        return relative;
    }

    LogController* reports = nullptr;
};

TEST_F(LogControllerTest, AReportIsPostedWithItsHeadersAndBodyInOrder)
{
    logIn();
    state->skinInfo = Json::parse(R"({"version": "2.3.9"})");
    http.answer("POST", kReportUrl, FakeHttpClient::Answer::ok("{}"));
    // The quotes, the line break and the negative code check that the body is escaped and written
    // as proper JSON.
    reports->requestErrorLogToServer(
        "2026-01-01T00:00:00Z", "SnG", 12, 3, 45, -1218, "late \"turn\"\nagain");
    runner.frames(2);
    ASSERT_EQ(requestsTo(kReport).size(), 1U);
    const engine::HttpRequest request = requestsTo(kReport).front();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.url, kReportUrl);
    EXPECT_EQ(request.headers,
        (engine::HttpHeaders{{"Cache-Control", "no-cache"}, {"Pragma", "no-cache"}, {"Expires", "0"},
            {"Accept", "application/json"}, {"Content-Type", "application/json"},
            {"Authorization", "Bearer internal-demo"}}));
    // The body is compared as text, so the order of its fields counts as well. The version comes
    // from the skin info and the player id from the logged-in profile.
    EXPECT_EQ(request.body,
        R"({"dateTime":"2026-01-01T00:00:00Z","playerId":1001,"clientVersion":"2.3.9","platform":"mobileapp:android",)"
        R"("errorCode":-1218,"playType":"SnG","uniqueId":"12:T3:H45","description":"late \"turn\"\nagain"})");
    EXPECT_TRUE(reports->logQueue.empty());
}

TEST_F(LogControllerTest, TheRecordNamesTheTableTheHandAndThePlatformOnlyWhenThereAreSome)
{
    struct Row {
        int32_t tableNumber;
        int64_t handNumber;
        engine::PlatformKind platform;
        const char* description;
        const char* expected; // the request body from "platform" on
    };
    // The unique id is the game number, then T and the table, then H and the hand, each only when
    // above zero: table -1 with hand 45 gives "12:H45". An unknown platform gets no suffix, and an
    // empty description is left out of the body altogether.
    const Row rows[] = {
        {3, 45, engine::PlatformKind::Android, "x", R"("platform":"mobileapp:android","errorCode":7,"playType":"Cash","uniqueId":"12:T3:H45","description":"x"})"},
        {0, 0, engine::PlatformKind::IOS, "x", R"("platform":"mobileapp:ios","errorCode":7,"playType":"Cash","uniqueId":"12","description":"x"})"},
        {3, 0, engine::PlatformKind::Other, "x", R"("platform":"mobileapp","errorCode":7,"playType":"Cash","uniqueId":"12:T3","description":"x"})"},
        {-1, 45, engine::PlatformKind::Android, "", R"("platform":"mobileapp:android","errorCode":7,"playType":"Cash","uniqueId":"12:H45"})"},
    };
    for (const Row& row : rows) {
        engine.services().device().setPlatformKind(row.platform);
        const Json record = LogController::buildRecord("d", "Cash", 12, row.tableNumber, row.handNumber, 7, row.description);
        EXPECT_EQ(record.has("tableNumber"), row.tableNumber > 0);
        // The retry counter lives in the record alone. The expected bodies run to their closing
        // brace and show that it is not sent.
        EXPECT_EQ(record["retryCnt"].asInt(), 0);
        const std::string body = LogController::buildBody(record).dump();
        EXPECT_EQ(body.substr(body.find("\"platform\"")), row.expected) << body;
    }
}

TEST_F(LogControllerTest, TenReportsFiledAtOnceGoOutOneAfterAnotherAThirdOfASecondApart)
{
    logIn();
    http.answer("POST", kReportUrl, FakeHttpClient::Answer::ok("{}"));
    const double start = engine.time().time();
    for (int32_t code = 1; code <= 10; ++code) {
        file(code);
    }
    const std::vector<double> times = requestTimes(kReport, 5, 0.05, 0);
    EXPECT_EQ(postedCodes(), (std::vector<int64_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    ASSERT_EQ(times.size(), 10U);
    for (std::size_t index = 1; index < times.size(); ++index) {
        // The gap is the 0.3-second pause plus one frame at 60 per second, about 0.317 seconds.
        // Nine such gaps take under 3 seconds, well within the 5 that are watched.
        EXPECT_NEAR(times[index] - times[index - 1], 0.3 + 1.0 / 60, 0.06) << index;
    }
    EXPECT_LT(times.front() - start, 0.1);
    // Only one request is ever in flight.
    EXPECT_EQ(http.activeCount(), 0U);
}

TEST_F(LogControllerTest, AFailingServerGetsEachRecordThreeTimes15SecondsApartThenTheNext)
{
    logIn();
    http.answer("POST", kReportUrl, FakeHttpClient::Answer::withStatus(500));
    const double start = engine.time().time();
    file(1);
    file(2);
    const std::vector<double> times = since(start, requestTimes(kReport, 100, 0.1, 0));
    EXPECT_EQ(postedCodes(), (std::vector<int64_t>{1, 1, 1, 2, 2, 2}));
    // The 15-second wait also separates the last try of one record from the first try of the next,
    // here 30.1 and 45.1. Watching for 100 seconds leaves room for a seventh request at about 90,
    // which must not come.
    EXPECT_EQ(times, (std::vector<double>{0.0, 15.1, 30.1, 45.1, 60.1, 75.1}));
    // Both were dropped; the pump idles.
    EXPECT_TRUE(reports->logQueue.empty());
    EXPECT_TRUE(reports->isPumpWaiting());
}

TEST_F(LogControllerTest, ANoAnswerIsAFailureAndAnAcceptedRetryEndsTheRecord)
{
    logIn();
    // Answers are used up in the order they were added: the first try finds no server, and the
    // retry 15 seconds later is accepted.
    http.answer("POST", kReportUrl, FakeHttpClient::Answer::unreachable());
    http.answer("POST", kReportUrl, FakeHttpClient::Answer::ok("{}"));
    file(1);
    requestTimes(kReport, 40);
    EXPECT_EQ(postedCodes(), (std::vector<int64_t>{1, 1}));
    EXPECT_TRUE(reports->logQueue.empty());
}

TEST_F(LogControllerTest, WhileNobodyIsLoggedInRecordsWaitAndAreTriedEvery30Seconds)
{
    http.answer("POST", kReportUrl, FakeHttpClient::Answer::ok("{}"));
    const double start = engine.time().time();
    file(1);
    runner.advance(29);
    EXPECT_TRUE(requestsTo(kReport).empty());
    // A token alone is not enough: the profile must be there too.
    state->internalToken = "internal-demo";
    // The try at 30 seconds falls into this stretch and finds a token but no profile, so nothing
    // is sent. The login then comes at 59 seconds, and the next try at 60 posts the record.
    runner.advance(30);
    EXPECT_TRUE(requestsTo(kReport).empty());
    logIn();
    const std::vector<double> times = since(start, requestTimes(kReport, 31));
    ASSERT_EQ(times.size(), 1U);
    EXPECT_NEAR(times.front(), 60, 0.15);
}

TEST_F(LogControllerTest, ARecordArrivingInAnEmptyQueueGoesAtOnceAndOthersWaitTheirTurn)
{
    logIn();
    http.answer("POST", kReportUrl, FakeHttpClient::Answer::ok("{}"));
    file(1);
    runner.advance(4);
    ASSERT_EQ(postedCodes().size(), 1U);
    // The pump idles on its 10-second wait; a new record does not wait for it.
    EXPECT_TRUE(reports->isPumpWaiting());
    file(2);
    runner.frames(2);
    EXPECT_EQ(postedCodes(), (std::vector<int64_t>{1, 2}));
    // A record filed while another is in flight only joins the queue.
    http.clearAnswers();
    // The function is called on the spot, so what is passed is an ordinary answer that takes two
    // seconds to arrive.
    http.answer("POST", kReportUrl, [] {
        FakeHttpClient::Answer slow = FakeHttpClient::Answer::ok("{}");
        slow.delaySeconds = 2;
        return slow;
    }());
    // Eleven seconds outlast one idle wait of ten, so the pump has gone round at least once and
    // must still notice a new record at once.
    runner.advance(11);
    file(3);
    runner.frames(1);
    file(4);
    runner.advance(1);
    EXPECT_EQ(postedCodes(), (std::vector<int64_t>{1, 2, 3}));
    // One second into the two-second answer the pump is busy with a request, not idling, so record
    // 4 must stay in the queue until record 3 is settled.
    EXPECT_FALSE(reports->isPumpWaiting());
    runner.advance(3);
    EXPECT_EQ(postedCodes(), (std::vector<int64_t>{1, 2, 3, 4}));
}

TEST_F(LogControllerTest, TheQueueSurvivesSceneLoadsAndALaterInstanceRemovesItself)
{
    http.answer("POST", kReportUrl, FakeHttpClient::Answer::ok("{}"));
    // Later scenes bring a reporter of their own, which must remove itself and leave the first
    // one, with its queue, in charge.
    buildLobby = [](engine::Node* lobbyRoot) { lobbyRoot->addComponent<LogController>(); };
    // Nobody is logged in yet, so the record cannot leave before the scenes change.
    file(1);
    enter("GameScene");
    runner.frame();
    EXPECT_EQ(LogController::logCtr, reports);
    ASSERT_EQ(reports->logQueue.size(), 1U);
    enter("IntroScene");
    runner.frame();
    logIn();
    runner.advance(31);
    EXPECT_EQ(postedCodes(), (std::vector<int64_t>{1}));
    EXPECT_EQ(LogController::logCtr, reports);
}

TEST_F(LogControllerTest, AReportNeverCarriesTheSessionsTokensOrAPassword)
{
    logIn();
    state->sessionToken = "session-secret-77";
    // The buffer holds two packets back to back, which is not one JSON document, so the hiding has
    // to work on plain text. It must get past an escaped quote and blanks around the colon, keep a
    // field whose value merely reads "token", and find the session's own tokens outside any field.
    const std::string buffer = R"({"header":{"type":"TryJoin"},"payload":{"password":"hunter2","table":3}})"
                               R"({"header":{"type":"X"},"payload":{"accessToken" : "abc\"def","note":"token"}})"
                               " internal-demo and session-secret-77";
    const Json record = LogController::buildRecord("d", "Cash", 1, 0, 0, -1221, "Message Buffer => " + buffer);
    // The text is already masked in the record, so the secrets do not wait in the queue either.
    const std::string description = record["description"].asString();
    EXPECT_EQ(description,
        R"(Message Buffer => {"header":{"type":"TryJoin"},"payload":{"password":"[hidden]","table":3}})"
        R"({"header":{"type":"X"},"payload":{"accessToken" : "[hidden]","note":"token"}} [hidden] and [hidden])");
}

} // namespace
} // namespace testserver
