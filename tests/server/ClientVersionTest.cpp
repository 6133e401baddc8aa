// Tests of the client version rule.
#include "server/ClientVersion.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Parts compare as numbers, so 2.3.9 is older than 2.3.10 although text order says the reverse. A
// missing part ranks even below zero: 2.3 is older than 2.3.0.
TEST(ClientVersionTest, VersionsCompareByPartsAndAMissingPartIsLower)
{
    struct Row {
        const char* packaged;
        const char* published;
        std::optional<bool> older;
    };
    // The empty optional means no order: one part, five parts, a sign, a letter, an empty part or
    // 2147483648.
    const Row rows[] = {
        {"3.1.0", "3.1.0", false},
        {"3.1.0", "3.1.1", true},
        {"2.3.9", "2.3.10", true},
        {"2.3", "2.3.0", true},
        {"2.3.0", "2.3", false},
        {"1.2.3.4", "1.2.3.5", true},
        {"10.0", "9.9.9.9", false},
        {"3", "3.1", std::nullopt},
        {"1.2.3.4.5", "1.2", std::nullopt},
        {"1.-2", "1.2", std::nullopt},
        {"1.2", "1.2a", std::nullopt},
        {"1..2", "1.2", std::nullopt},
        {"1.2", "1.2147483648", std::nullopt},
        {"", "1.2", std::nullopt},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ClientVersion::isOlder(row.packaged, row.published), row.older) << row.packaged << " / " << row.published;
    }
}

} // namespace
