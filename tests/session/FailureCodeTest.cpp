// Tests of reading the code of a game-server failure.
#include "session/FailureCode.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using engine::Json;

TEST(FailureCodeTest, TheCodeIsTheLeadingNumberOrWithACommaTheFirstNumber)
{
    struct Row {
        Json failure;
        std::optional<int32_t> code;
    };
    const Row rows[] = {
        {Json("614"), 614},
        {Json(614), 614},
        {Json("614, the password does not match"), 614},
        {Json(" 503 service unavailable"), 503},
        {Json::parse(R"({"reason": "100", "context": "-1"})"), 100},
        {Json("616 duplicate ip"), 616},
        // Without a comma, digits inside a message are no code.
        {Json("Error 614"), std::nullopt},
        // With a comma the code is the first run of digits anywhere in the text.
        {Json("ERR-623, try later"), 623},
        {Json("try later, code 614 or 615"), 614},
        {Json("no digits, at all"), std::nullopt},
        {Json("ERR-12345678901, try later"), std::nullopt},
        {Json("6140abc"), std::nullopt},
        {Json("1234567890"), std::nullopt},
        {Json(-614), std::nullopt},
        {Json(), std::nullopt},
        {Json::object(), std::nullopt},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(FailureCode::leadingCode(row.failure), row.code) << row.failure.dump();
    }
}

} // namespace
