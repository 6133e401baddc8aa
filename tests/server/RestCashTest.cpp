// The balance fetch: its request, the balances it stores and the failures that store nothing.
#include "server/RestCash.h"

#include "tests/server/SessionServicesFixture.h"

#include <gtest/gtest.h>

#include <optional>

namespace testserver {
namespace {

using engine::FakeHttpClient;

// Calls getCashBalance() on a scripted HTTP client and compares three things: the request sent,
// the promise's outcome and the balances left in the shared state. The balances start at known
// non-zero values, so an entry that was not written can be told from one set to zero. A login has
// to come first, because the call rejects before sending when there is no internal token.
const std::string kBalanceUrl = std::string(kApiHost) + "/frontend/balance";

// Starts with the balances 1, 2 and 3, all different, so a value stored in the wrong field shows
// up as well.
class RestCashTest : public SessionServicesFixture {
protected:
    RestCashTest()
    {
        enter("IntroScene");
        state->cashAmount = 1;
        state->tournamentDollars = 2;
        state->playMoney = 3;
    }

    // The promise's outcome after its answer: "resolved" or the rejection's message.
    std::string fetch()
    {
        // Stays "pending" if neither handler has run after the two frames, which no test expects,
        // so a promise that never settles fails the comparison.
        std::string seen = "pending";
        cash->getCashBalance()
            .then([&seen](const engine::Json&) { seen = "resolved"; })
            .catchError([&seen](const engine::Error& error) { seen = error.message; });
        runner.frames(2);
        return seen;
    }

    // The order is cash, tournament dollars, play money; the expected lists in the rows follow it.
    std::vector<int64_t> balances() const { return {state->cashAmount, state->tournamentDollars, state->playMoney}; }
};

// The header list is compared as a whole, so an additional or missing header fails too. The empty
// document "{}" is enough to resolve.
TEST_F(RestCashTest, TheRequestCarriesTheInternalTokenAndNoCacheHeaders)
{
    logIn();
    http.answer("GET", kBalanceUrl, FakeHttpClient::Answer::ok("{}"));
    EXPECT_EQ(fetch(), "resolved");
    ASSERT_NE(http.lastRequest(), nullptr);
    EXPECT_EQ(http.lastRequest()->method, "GET");
    EXPECT_EQ(http.lastRequest()->url, kBalanceUrl);
    EXPECT_EQ(http.lastRequest()->headers,
        (engine::HttpHeaders{{"Content-Type", "application/json"}, {"Authorization", "Bearer internal-demo"},
            {"Cache-Control", "no-cache"}, {"Pragma", "no-cache"}, {"Expires", "0"}}));
}

// There is no logIn() here. The rejection carries a text instead of a status, and the empty
// request list shows that the check comes before the sending.
TEST_F(RestCashTest, WithoutAnInternalTokenNothingIsSent)
{
    EXPECT_EQ(fetch(), "invalid internalToken");
    EXPECT_TRUE(http.requests().empty());
}

TEST_F(RestCashTest, OnlyTheEntriesTheAnswerHoldsAreStored)
{
    struct Row {
        const char* name;
        FakeHttpClient::Answer answer;
        const char* outcome;
        std::vector<int64_t> expected;
    };
    // The play value 9000000000 does not fit in 32 bits and so checks the 64-bit path. In the
    // broken row "real" fails first, so the valid 7 for "play" is not stored and 3 remains. The
    // 401 row carries a usable document that must be ignored, and 204 is rejected although it is a
    // success status.
    const Row rows[] = {
        {"all three", FakeHttpClient::Answer::ok(
                          R"({"real":{"value":250000},"tournamentDollars":{"value":1500},"play":{"value":9000000000}})"),
            "resolved", {250000, 1500, 9000000000}},
        {"only play", FakeHttpClient::Answer::ok(R"({"play":{"value":7}})"), "resolved", {1, 2, 7}},
        {"a null and a missing value", FakeHttpClient::Answer::ok(R"({"real":{"value":null},"play":{}})"), "resolved",
            {1, 2, 3}},
        // A value that is no number ends the storing; the answer still resolves.
        {"a broken value first", FakeHttpClient::Answer::ok(R"({"real":{"value":"lots"},"play":{"value":7}})"),
            "resolved", {1, 2, 3}},
        {"a refusal", FakeHttpClient::Answer::withStatus(401, R"({"play":{"value":7}})"), "401", {1, 2, 3}},
        {"a 204 without a body", FakeHttpClient::Answer::withStatus(204), "204", {1, 2, 3}},
        {"no answer", FakeHttpClient::Answer::unreachable(), "0", {1, 2, 3}},
    };
    logIn();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Undoes what the previous row stored; otherwise the 250000 of the first row would still
        // be there in the second.
        state->cashAmount = 1;
        state->tournamentDollars = 2;
        state->playMoney = 3;
        http.clearAnswers();
        http.answer("GET", kBalanceUrl, row.answer);
        EXPECT_EQ(fetch(), row.outcome);
        EXPECT_EQ(balances(), row.expected);
    }
}

// The scene changes while the request is still under way. The promise resolves all the same and 42
// replaces the starting value 1.
TEST_F(RestCashTest, AnAnswerAfterTheSceneIsGoneIsStillStored)
{
    logIn();
    http.answer("GET", kBalanceUrl, FakeHttpClient::Answer::ok(R"({"real":{"value":42}})"));
    engine::Promise<engine::Json> balance = cash->getCashBalance();
    engine.scenes().loadScene("GameScene");
    runner.frames(3);
    EXPECT_TRUE(balance.isResolved());
    EXPECT_EQ(state->cashAmount, 42);
}

} // namespace
} // namespace testserver
