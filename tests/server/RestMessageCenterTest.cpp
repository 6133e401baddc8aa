// The message-centre client's two addresses.
#include "server/RestMessageCenter.h"

#include "tests/support/RestClientsFixture.h"

#include <gtest/gtest.h>

namespace testserver {
namespace {

using testsupport::Outcome;

using engine::FakeHttpClient;

// Awaits the fetch and the read mark against scripted answers, then checks the exact address,
// because both calls share one path and differ in method and query.
class RestMessageCenterTest : public testsupport::RestClientsFixture {};

// An empty last number leaves the query out entirely instead of sending an empty parameter; "42"
// adds last_message_number=42.
TEST_F(RestMessageCenterTest, TheFetchAsksForMessagesAfterTheLastNumberOnlyWhenThereIsOne)
{
    state->internalToken = "i-1";
    http.answer("GET", std::string(kApiHost) + "/frontend/client-message", FakeHttpClient::Answer::ok(R"([{"messageNumber":3}])"));
    Outcome outcome = await(messages->fetchMessage(""));
    ASSERT_TRUE(outcome.resolved());
    EXPECT_EQ(outcome.value->size(), 1U);
    EXPECT_EQ(lastRequest().url, std::string(kApiHost) + "/frontend/client-message");
    EXPECT_EQ(header("Authorization"), "Bearer i-1");

    await(messages->fetchMessage("42"));
    EXPECT_EQ(lastRequest().url, std::string(kApiHost) + "/frontend/client-message?last_message_number=42");
}

// The numbers travel in the query with their comma unencoded. The scripted 500 shows that a
// failure reaches the caller as the bare status.
TEST_F(RestMessageCenterTest, TheReadMarkPutsTheNumbersWithAnEmptyBody)
{
    http.answer("PUT", std::string(kApiHost) + "/frontend/client-message", FakeHttpClient::Answer::withStatus(500));
    EXPECT_EQ(await(messages->readMessage("12,13")).error, "500");
    EXPECT_EQ(lastRequest().method, "PUT");
    EXPECT_EQ(lastRequest().url, std::string(kApiHost) + "/frontend/client-message?read_numbers=12,13");
    EXPECT_EQ(lastRequest().body, "");
}

} // namespace
} // namespace testserver
