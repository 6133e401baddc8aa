// The merge of a data-set answer into a kept list.
#include "session/Ws_common.h"

#include "platform/json/Json.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Json;

// Keys with gaps, so an answer can update a row, add one or name one that is not there. The text
// must stay in the exact form dump() gives, because tests compare dumps with it directly.
const char* const kCache = R"({"1":{"n":1},"3":{"n":3},"5":{"n":5},"7":{"n":7}})";

// One merge: the kept list, the answer, the expected text and whether the kept object itself comes
// back. The name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
struct MergeCase {
    const char* name;
    const char* cache; // "" for the empty handle
    const char* answer;
    const char* merged;
    bool isCacheItself; // the result is the cached object, not a new one
};

class MergeTest : public ::testing::TestWithParam<MergeCase> {};

TEST_P(MergeTest, GivesTheMergedList)
{
    const MergeCase& row = GetParam();
    // An empty handle and an empty object are separate cases: the first can stay "null", the
    // second cannot.
    const Json cache = std::string(row.cache).empty() ? Json() : Json::parse(row.cache);
    const Json merged = Ws_common::dataSetOriginListItem(cache, Json::parse(row.answer));
    EXPECT_EQ(merged.dump(), row.merged);
    // Tells a merge in place from a new list, which equal text alone would not show.
    EXPECT_EQ(merged.sameNode(cache), row.isCacheItself);
}

// An answer is complete when totalSize equals its number of rows. In the first case 4 stands
// against 2 rows, so "3" goes, "5" changes and "9" is added in the cached object; in the second 2
// equals 2 and a new list replaces it. Unknown void keys such as "2" are passed over.
INSTANTIATE_TEST_SUITE_P(Answers, MergeTest,
    ::testing::Values(
        MergeCase{"RemovesAndUpdatesKeepingTheOtherRows", kCache,
            R"({"voidElements":["3"],"elements":{"5":{"n":55},"9":{"n":9}},"totalSize":4})",
            R"({"1":{"n":1},"5":{"n":55},"7":{"n":7},"9":{"n":9}})", true},
        MergeCase{"ACompleteAnswerReplacesTheList", kCache,
            R"({"voidElements":[],"elements":{"5":{"n":55},"9":{"n":9}},"totalSize":2})",
            R"({"5":{"n":55},"9":{"n":9}})", false},
        MergeCase{"OnlyVoidElementsRemoveRows", kCache, R"({"voidElements":["1","7","2"]})",
            R"({"3":{"n":3},"5":{"n":5}})", true},
        MergeCase{"AnEmptyCacheTakesACopyOfTheRows", "{}", R"({"elements":{"0":{"n":0}},"totalSize":9})",
            R"({"0":{"n":0}})", false},
        MergeCase{"NoCacheTakesACopyOfTheRows", "", R"({"voidElements":["0"],"elements":{"0":{"n":0}},"totalSize":9})",
            R"({"0":{"n":0}})", false},
        MergeCase{"NoCacheAndNoRowsStaysNone", "", R"({"voidElements":["0"]})", "null", true},
        MergeCase{"ACompleteAnswerWithoutRowsWrittenAsAListEmptiesTheList", kCache,
            R"({"elements":[],"totalSize":0})", "{}", false},
        MergeCase{"RowsThatAreNoObjectLeaveTheCache", kCache, R"({"elements":"broken","totalSize":1})", kCache, true},
        MergeCase{"AMissingTotalSizeIsNoCompleteAnswer", kCache, R"({"elements":{"1":{"n":11}}})",
            R"({"1":{"n":11},"3":{"n":3},"5":{"n":5},"7":{"n":7}})", true}),
    [](const ::testing::TestParamInfo<MergeCase>& info) { return std::string(info.param.name); });

TEST(Ws_commonTest, ACompleteAnswerLeavesTheCacheAsItWas)
{
    const Json cache = Json::parse(kCache);
    // One row and totalSize 1 make the answer complete. The result is dropped, since only the
    // effect on the cache matters here.
    Ws_common::dataSetOriginListItem(cache, Json::parse(R"({"elements":{"2":{}},"totalSize":1})"));
    EXPECT_EQ(cache.dump(), kCache);
}

// A kept list taken from a complete answer is a list of its own: rows merged into it later never
// reach the answer it came from.
TEST(Ws_commonTest, LaterMergesLeaveTheAnswerOfAKeptListAsItWas)
{
    const Json answer = Json::parse(R"({"elements":{"1":{"n":1},"2":{"n":2}},"totalSize":2})");
    const Json kept = Ws_common::dataSetOriginListItem(Json(), answer);
    // Without totalSize this answer is merged into kept in place. If kept shared its rows with the
    // first answer, the removal of "1" and the new "3" would show up there.
    const Json merged = Ws_common::dataSetOriginListItem(kept, Json::parse(R"({"voidElements":["1"],"elements":{"3":{"n":3}}})"));
    EXPECT_EQ(merged.dump(), R"({"2":{"n":2},"3":{"n":3}})");
    EXPECT_EQ(answer["elements"].dump(), R"({"1":{"n":1},"2":{"n":2}})");
}

} // namespace
