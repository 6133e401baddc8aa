// The standard judgement of back-end answers, through the balance call.
#include "server/RestRequest.h"

#include "core/Global.h"
#include "server/RestCash.h"
#include "tests/support/ClientFixture.h"
#include "tests/support/FakeBackEnd.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using engine::FakeHttpClient;

class RestRequestTest : public testsupport::ClientFixture {
protected:
    RestRequestTest()
    {
        state = root->addComponent<Global>();
        state->setEnabled(false);
        state->websiteConfig = engine::Json::parse(R"({"apiHost": "http://127.0.0.1:18080"})");
        state->internalToken = "internal-demo";
        cash = root->addComponent<RestCash>();
    }

    // The balance call's outcome after its answer: the resolved document, or the description of
    // the rejection with its message.
    std::string outcome()
    {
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

TEST_F(RestRequestTest, OnlyA200AnswerResolvesAndEveryRejectionNamesItsCall)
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
        testsupport::FakeBackEnd backEnd(engine);
        backEnd.answer("GET", "/frontend/balance", row.answer);
        EXPECT_EQ(outcome(), row.expected);
        ASSERT_EQ(backEnd.http().requests().size(), 1U);
        EXPECT_EQ(engine::findHeader(backEnd.http().requests()[0].headers, "Content-Type"), "application/json");
    }
    // Without an HTTP client no record comes at all.
    EXPECT_EQ(outcome(), "503 / balance: 503");
}

} // namespace
