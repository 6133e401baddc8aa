// Text maps: what the preference pages compare.
#include "settings/TextMap.h"

#include <gtest/gtest.h>

namespace {

using engine::Json;

TEST(TextMapTest, MembersReadAsTheirTextsAndContainersAreLeftOut)
{
    const Json object = Json::parse(R"({"text": "20", "number": 20, "fraction": 0.5, "on": true, "off": false,
        "nested": {"a": 1}, "list": [1], "none": null})");
    const std::map<std::string, std::string> expected
        = {{"text", "20"}, {"number", "20"}, {"fraction", "0.5"}, {"on", "True"}, {"off", "False"}};
    EXPECT_EQ(TextMap::of(object), expected);
    EXPECT_TRUE(TextMap::of(Json("not an object")).empty());
}

TEST(TextMapTest, EqualityComparesTextsNotTypesAndNotNestedObjects)
{
    struct Case {
        const char* baseline;
        const char* working;
        bool equal;
    };
    const Case cases[] = {
        {R"({"NLPLBlinds": 20})", R"({"NLPLBlinds": "20"})", true},
        {R"({"NLPLBlinds": 20})", R"({"NLPLBlinds": 20.0})", true},
        {R"({"NLPLBlinds": 20})", R"({"NLPLBlinds": "020"})", false},
        {R"({"on": true})", R"({"on": "True"})", true},
        {R"({"on": true})", R"({"on": false})", false},
        // A change inside a nested object is not seen at this level.
        {R"({"a": 1, "buyIn": {"x": 1}})", R"({"a": 1, "buyIn": {"x": 2}})", true},
        // A member more or less is a difference, in any order of members.
        {R"({"a": 1})", R"({"a": 1, "b": 2})", false},
        {R"({"a": 1, "b": 2})", R"({"a": 1})", false},
        {R"({"a": 1, "b": 2})", R"({"b": 2, "a": 1})", true},
        {R"({"a": 1})", R"({"b": 1})", false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(std::string(row.baseline) + " / " + row.working);
        EXPECT_EQ(TextMap::equal(Json::parse(row.baseline), Json::parse(row.working)), row.equal);
    }
}

} // namespace
