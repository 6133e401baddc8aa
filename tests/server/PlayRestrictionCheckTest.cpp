// The play-restriction check: notices, the detail answer's evaluation and the failure path.
#include "tests/server/BridgeFixture.h"

#include "server/PlayRestrictionCheck.h"

#include <gtest/gtest.h>

namespace {

using engine::FakeHttpClient;
using testserver::BridgeFixture;

// 2026-01-01T00:00:00Z, where the fixture's wall clock starts.
constexpr int64_t kNow = 1767225600000;

// The wall clock is cut loose from the engine, so it stays at kNow while frames run and the end of
// a restriction can be worked out exactly.
class PlayRestrictionCheckTest : public BridgeFixture {
protected:
    PlayRestrictionCheckTest()
    {
        wallClock->setFollowsEngine(false);
        enterLoaded("IntroScene");
    }

    std::string restrictionUrl() const { return std::string(kApiHost) + "/frontend/play-restriction"; }

    engine::Promise<engine::Json> check(const char* notice) { return bridge->checkRestrictions(engine::Json::parse(notice)); }

    // This calls the evaluation directly, without a request, and returns the document it changed
    // in place. The default start has both groups present but empty.
    engine::Json evaluated(const char* answer, const char* start = R"({"games":{"temporary":{},"permanent":{}}})")
    {
        engine::Json working = engine::Json::parse(start);
        EXPECT_TRUE(PlayRestrictionCheck::evaluate(working, engine::Json::parse(answer), kNow));
        return working;
    }
};

TEST_F(PlayRestrictionCheckTest, NoticesWithoutAGameGroupResolveAtOnceAndAskNothing)
{
    // Staking is not one of the game groups, so there is nothing to look up. The result still has
    // the full shape with two empty groups, which callers can read without checking.
    engine::Promise<engine::Json> staking = check(R"({"enabled":["Staking"]})");
    ASSERT_TRUE(staking.isResolved());
    EXPECT_EQ(staking.value().dump(), R"({"games":{"temporary":{},"permanent":{}}})");
    EXPECT_TRUE(check(R"({"disabled":["Staking"]})").isResolved());
    EXPECT_TRUE(http.requests().empty());
}

TEST_F(PlayRestrictionCheckTest, DisabledGroupsAreClearedInTheStoredDocument)
{
    state->playerRestrictions = engine::Json::parse(
        R"({"games":{"temporary":{"Poker":true,"Casino":true,"Sports":true},"permanent":{"Poker":true}}})");
    engine::Promise<engine::Json> result = check(R"({"disabled":["Poker","Casino"]})");
    ASSERT_TRUE(result.isResolved());
    // The result is the stored document itself, not a copy, so a change made through one is seen
    // through the other.
    EXPECT_TRUE(result.value().sameNode(state->playerRestrictions));
    EXPECT_FALSE(state->playerRestrictions["games"]["temporary"]["Poker"].asBool(true));
    EXPECT_FALSE(state->playerRestrictions["games"]["temporary"]["Casino"].asBool(true));
    EXPECT_TRUE(state->playerRestrictions["games"]["temporary"]["Sports"].asBool());
    EXPECT_FALSE(state->playerRestrictions["games"]["permanent"]["Poker"].asBool(true));
    // Casino had no permanent entry before. Clearing writes an explicit false, which the fallback
    // of true would otherwise expose.
    EXPECT_FALSE(state->playerRestrictions["games"]["permanent"]["Casino"].asBool(true));
}

TEST_F(PlayRestrictionCheckTest, ResetsApplyAtOnceAndTheResultWaitsForTheDetails)
{
    http.answer("GET", restrictionUrl(), FakeHttpClient::Answer::ok(R"({"games":{"Casino":{"duration":"Inf"}}})"));
    state->playerRestrictions = engine::Json::parse(R"({"games":{"temporary":{"Poker":true},"permanent":{}}})");
    engine::Promise<engine::Json> result = check(R"({"disabled":["Poker"],"enabled":["Casino"]})");
    // No frame has run yet, so the reset cannot depend on the answer. Only the enabled group needs
    // the details, and that keeps the result pending.
    EXPECT_FALSE(state->playerRestrictions["games"]["temporary"]["Poker"].asBool(true));
    EXPECT_TRUE(result.isPending());
    runner.frames(2);
    ASSERT_TRUE(result.isResolved());
    EXPECT_TRUE(result.value()["games"]["permanent"]["Casino"].asBool());
}

TEST_F(PlayRestrictionCheckTest, AFailedDetailRequestShowsItsCodeAndStillResolves)
{
    http.answer("GET", restrictionUrl(), FakeHttpClient::Answer::withStatus(401));
    engine::Promise<engine::Json> result = check(R"({"enabled":["Poker"]})");
    runner.frames(2);
    // A failed lookup resolves with no restriction added, so whoever waits for the result can go
    // on while the popup shows the bare status code.
    ASSERT_TRUE(result.isResolved());
    EXPECT_EQ(result.value()["games"]["permanent"].size(), 0U);
    EXPECT_FALSE(popup->getHidden());
    EXPECT_EQ(popup->shownMessage(), "401");
}

TEST_F(PlayRestrictionCheckTest, NoPayloadAMalformedNoticeAndAnAnswerWithoutGamesStayUnsettled)
{
    // These inputs neither resolve nor reject: no document, a string where a list belongs, and a
    // list in place of the object. Code chained to such a result does not run.
    EXPECT_TRUE(bridge->checkRestrictions(engine::Json()).isPending());
    EXPECT_TRUE(check(R"({"enabled":"Poker"})").isPending());
    EXPECT_TRUE(check("[1]").isPending());
    http.answer("GET", restrictionUrl(), FakeHttpClient::Answer::ok(R"({"other":1})"));
    engine::Promise<engine::Json> result = check(R"({"enabled":["Poker"]})");
    runner.frames(2);
    EXPECT_TRUE(result.isPending());
}

// A restriction runs while its beginning plus its duration lies after the given time. Two days
// from 2025-12-31 end on 2026-01-02, after kNow; one day from 2025-12-30 ends on 2025-12-31,
// before it.
TEST_F(PlayRestrictionCheckTest, TheEvaluationSetsPermanentAndRunningRestrictionsOnly)
{
    // Inf needs no beginning.
    EXPECT_TRUE(evaluated(R"({"games":{"Poker":{"duration":"Inf"}}})")["games"]["permanent"]["Poker"].asBool());
    // Began a day ago for two days: running.
    EXPECT_TRUE(evaluated(R"({"games":{"Poker":{"duration":"P2D","dateTime":"2025-12-31T00:00:00Z"}}})")["games"]
                    ["temporary"]["Poker"].asBool());
    // Began two days ago for one day: ended, and an earlier true stays.
    engine::Json ended = evaluated(R"({"games":{"Poker":{"duration":"P1D","dateTime":"2025-12-30T00:00:00.750Z"},
        "Casino":{"duration":"P1D","dateTime":"2025-12-30T00:00:00"}}})",
        R"({"games":{"temporary":{"Casino":true},"permanent":{}}})");
    // An ended restriction is not written at all, not even as false, and an existing true is left
    // alone. Taking a restriction back is the job of the disabled notice.
    EXPECT_FALSE(ended["games"]["temporary"].has("Poker"));
    EXPECT_TRUE(ended["games"]["temporary"]["Casino"].asBool());
    // Longer than the 32-bit millisecond range and not over.
    EXPECT_TRUE(evaluated(R"({"games":{"Sports":{"duration":"P60D","dateTime":"2025-12-31T00:00:00Z"}}})")["games"]
                    ["temporary"]["Sports"].asBool());
    // Periods too long to count in milliseconds stay in force instead of wrapping into the past.
    for (const char* duration : {"P200000000000D", "P99999999999999D", "P99999999999999999999D", "P106751991167D",
             "PT99999999999999999H", "P9999999999DT9999999999H9999999999M"}) {
        SCOPED_TRACE(duration);
        // The durations overflow at different steps. 106751991167 days still fit a signed 64-bit
        // count of milliseconds, but no longer once the beginning is added; the row of twenty
        // nines does not even fit as a number of days.
        const std::string answer = std::string(R"({"games":{"Poker":{"duration":")") + duration
            + R"(","dateTime":"2025-12-31T00:00:00Z"}}})";
        EXPECT_TRUE(evaluated(answer.c_str())["games"]["temporary"]["Poker"].asBool());
    }
    // A zone designator counts: 01:00+02:00 is 23:00 the day before, so a one-hour ban has ended.
    EXPECT_FALSE(evaluated(R"({"games":{"Poker":{"duration":"PT1H","dateTime":"2026-01-01T01:00:00+02:00"}}})")
                     ["games"]["temporary"].has("Poker"));
    // No beginning, or no duration: nothing.
    engine::Json nothing = evaluated(R"({"games":{"Poker":{"duration":"PT5H"},"Casino":{"dateTime":"2026-01-01T00:00:00Z"}}})");
    // A limited duration needs a beginning to be placed in time, and a beginning without a
    // duration has no end to compare, so neither group gets an entry.
    EXPECT_EQ(nothing["games"]["temporary"].size(), 0U);
    EXPECT_EQ(nothing["games"]["permanent"].size(), 0U);
}

TEST_F(PlayRestrictionCheckTest, TheServerClockDecidesWhetherARestrictionHasEnded)
{
    // Ends 30 s from the device's clock, but the server is a minute ahead.
    http.answer("GET", restrictionUrl(),
        FakeHttpClient::Answer::ok(R"({"games":{"Poker":{"duration":"PT1M","dateTime":"2025-12-31T23:59:30Z"}}})"));
    // The difference is added to the device's clock. The ban ends at 00:00:30; the device reads
    // 00:00:00, but with 60000 ms added the time is 00:01:00, so it is over. With a difference of
    // 0 the same answer leaves 30 seconds to run.
    state->diffServerTime = 60000;
    engine::Promise<engine::Json> result = check(R"({"enabled":["Poker"]})");
    runner.frames(2);
    ASSERT_TRUE(result.isResolved());
    EXPECT_FALSE(result.value()["games"]["temporary"].has("Poker"));
    state->diffServerTime = 0;
    // The second check must use the new difference, so the value is read for each check and not
    // kept from the first.
    engine::Promise<engine::Json> again = check(R"({"enabled":["Poker"]})");
    runner.frames(2);
    ASSERT_TRUE(again.isResolved());
    EXPECT_TRUE(again.value()["games"]["temporary"]["Poker"].asBool());
}

} // namespace
