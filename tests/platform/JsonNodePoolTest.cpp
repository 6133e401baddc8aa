// Tests of the Json node pool under the sanitizers.
#include "platform/json/Json.h"
#include "platform/json/JsonNodePool.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace engine {
namespace {

// A read through a reference into a node that was released, after new nodes took its place.
std::size_t readThroughAReleasedNode()
{
    Json object = Json::parse(R"({"seat":3,"name":"player"})");
    const Json::Members& members = object.members();
    object = Json();
    Json later[4] = {Json::object(), Json::array(), Json(1), Json("x")};
    (void)later;
    return members.size();
}

TEST(JsonNodePoolDeathTest, AReadIntoAReleasedNodeIsReportedBySanitizedBuilds)
{
    if (!JsonNodePool::isBypassed()) {
        GTEST_SKIP() << "only a sanitized build can report it";
    }
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(readThroughAReleasedNode(), "heap-use-after-free");
}

} // namespace
} // namespace engine
