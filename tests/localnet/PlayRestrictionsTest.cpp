// The local network's play-restriction document: exclusions stamped with their start, limits
// replaced whole with what is left kept, and every refused change leaving the document as it was.
#include "localnet/PlayRestrictions.h"

#include "platform/json/Json.h"

#include <gtest/gtest.h>

namespace localnet {
namespace {

using engine::Json;

// 2026-03-10T12:00:00Z.
constexpr int64_t kNow = 1773144000000;
// One day in milliseconds, the unit of kNow: 24 * 60 * 60 * 1000.
constexpr int64_t kDay = 86'400'000;

TEST(PlayRestrictionsTest, AnExclusionIsStampedWithItsStartAndTheOtherSectionsStay)
{
    // Only a stakes section exists at first, so the change to games below can be seen to add its
    // own section and leave this one alone.
    Json document = Json::parse(R"({"stakes": {"SitGo": {"buyIn": {"clazz": "Real", "value": 500}}}})");
    const PlayRestrictions::Outcome outcome = PlayRestrictions::apply(document, Json::parse(R"({"games": {"Poker": {"duration": "P7D"}}})"), kNow);
    ASSERT_EQ(outcome.status, 200) << outcome.error;
    // Comparing the dumped text also pins the member order, duration before dateTime, and a stamp
    // in whole seconds.
    EXPECT_EQ(document["games"]["Poker"].dump(), R"({"duration":"P7D","dateTime":"2026-03-10T12:00:00Z"})");
    EXPECT_EQ(document["stakes"]["SitGo"]["buyIn"]["value"].asInt(), 500);
    EXPECT_EQ(PlayRestrictions::utcText(0), "1970-01-01T00:00:00Z");
    // 2000 is a leap year because it divides by 400; a calendar that skipped every century year
    // would give March 1 here.
    EXPECT_EQ(PlayRestrictions::utcText(951782400000), "2000-02-29T00:00:00Z");
}

TEST(PlayRestrictionsTest, LimitsReplaceTheirSectionAndKeepWhatWasSpent)
{
    // In the seven-day limit 32000 of 50000 is left, so 18000 counts as spent.
    Json document = Json::parse(R"({"debits": {"P7D": {"max": {"clazz": "Real", "value": 50000},
        "available": {"clazz": "Real", "value": 32000}, "remainDate": "P3DT4H"},
        "P1D": {"max": {"clazz": "Real", "value": 1000}, "available": {"clazz": "Real", "value": 1000}}}})");
    const Json body = Json::parse(R"({"debits": {"P7D": {"playTypes": ["SitGo", "Scheduled"], "max": {"clazz": "Real", "value": 60000}}},
        "stakes": {"Cash": {"minStake": {"clazz": "Real", "value": 0}, "maxStake": {"clazz": "Real", "value": 2500}}}})");
    ASSERT_EQ(PlayRestrictions::apply(document, body, kNow).status, 200);
    // The body names only P7D, and since the section is replaced whole, P1D goes.
    EXPECT_FALSE(document["debits"].has("P1D"));
    // The 18000 already spent is taken from the new maximum: 60000 - 18000 = 42000.
    EXPECT_EQ(document["debits"]["P7D"]["available"]["value"].asInt(), 42000);
    // The body brings no remainDate, so the running period's own is carried over and the new limit
    // does not restart it.
    EXPECT_EQ(document["debits"]["P7D"]["remainDate"].asString(), "P3DT4H");
    EXPECT_EQ(document["stakes"]["Cash"]["maxStake"]["value"].asInt(), 2500);
}

TEST(PlayRestrictionsTest, RefusedChangesLeaveTheDocumentAsItWas)
{
    Json document = Json::object();
    // Sports is now excluded without end and Casino for 30 days from kNow; the 409 rows below run
    // into these two.
    ASSERT_EQ(PlayRestrictions::apply(document, Json::parse(R"({"games": {"Sports": {"duration": "Inf"}, "Casino": {"duration": "P30D"}}})"), kNow).status, 200);
    const std::string before = document.dump();
    // The rows share one document, so a row that changed it would fail the later rows too. Two
    // bodies pair an acceptable first part with a refused second one, Poker before Sports and
    // stakes before debits, to show that nothing is written until the whole body has passed.
    const struct {
        const char* body;
        int status;
    } cases[] = {
        {R"([1, 2])", 400},
        {R"({})", 400},
        {R"({"bonus": {}})", 400},
        {R"({"games": {"Bingo": {"duration": "P1D"}}})", 400},
        {R"({"games": {"Poker": {"duration": "P0D"}}})", 400},
        {R"({"games": {"Poker": {"duration": "P-3D"}}})", 400},
        {R"({"games": {"Poker": {"duration": "P36501D"}}})", 400},
        {R"({"games": {"Poker": {"duration": "P1D"}, "Sports": {"duration": "P1D"}}})", 409},
        {R"({"games": {"Casino": {"duration": "P28D"}}})", 409},
        {R"({"debits": {"P2D": {"max": {"value": 100}}}})", 400},
        {R"({"debits": {"P1D": {"max": {"value": 0}}}})", 400},
        {R"({"debits": {"P1D": {"max": {"value": 10000000}}}})", 400},
        {R"({"debits": {"P1D": {"max": {"value": "100"}}}})", 400},
        {R"({"stakes": {"Cash": {"buyIn": {"value": 100}}}})", 400},
        {R"({"stakes": {"SitGo": {"buyIn": {"value": 100}}}, "debits": {"P1D": {}}})", 400},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.body);
        // One day on, Casino has 29 days left. P28D would end on day 29, before the running
        // exclusion's day 30, and is refused with 409; P60D ends later and is taken after the
        // loop.
        const PlayRestrictions::Outcome outcome = PlayRestrictions::apply(document, Json::parse(row.body), kNow + kDay);
        EXPECT_EQ(outcome.status, row.status);
        EXPECT_FALSE(outcome.error.empty());
        EXPECT_EQ(document.dump(), before);
    }
    // A longer exclusion of a running group is taken.
    EXPECT_EQ(PlayRestrictions::apply(document, Json::parse(R"({"games": {"Casino": {"duration": "P60D"}}})"), kNow + kDay).status, 200);
}

} // namespace
} // namespace localnet
