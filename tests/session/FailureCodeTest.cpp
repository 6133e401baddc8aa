// Tests of reading the leading code of a game-server failure.
#include "session/FailureCode.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using engine::Json;

TEST(FailureCodeTest, TheCodeIsTheLeadingNumberAlone)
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
        // Digits inside a message are no code.
        {Json("Error 614"), std::nullopt},
        {Json("no digits, at all"), std::nullopt},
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
