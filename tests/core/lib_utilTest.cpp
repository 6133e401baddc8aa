// Shared lookups: the pro-player avatar list and sprites by name.
#include "core/lib_util.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The matcher takes the entries as a vector, so the array text is parsed and unpacked into its
// items.
std::vector<engine::Json> proList(const std::string& jsonArray)
{
    return engine::Json::parse(jsonArray).items();
}

TEST(LibUtil, ProPlayerAvatarMatches)
{
    struct Row {
        const char* list;
        int32_t avatarNum;
        bool expected;
    };
    // An avatar matches when its number without the last digit equals the one asked for: "10055"
    // and "10059" give 1005, "10060" gives 1006, and "5" gives 0. The -1 for a missing avatar is
    // compared as it is, since dividing it by ten would give 0. A null avatar is not a missing one
    // and matches nothing, and an unusable entry does not stop the search through later ones.
    const std::vector<Row> rows = {
        { R"([{"id":"a","avatar":"10055"}])", 1005, true },
        { R"([{"id":"a","avatar":"10059"}])", 1005, true },
        { R"([{"id":"a","avatar":"10060"}])", 1005, false },
        { R"([{"id":"a","avatar":"100511"}])", 10051, true },
        { R"([{"id":"a","avatar":10055}])", 1005, true },
        { R"([{"id":"a","avatar":"10041"},{"id":"b","avatar":"10055"}])", 1005, true },
        // An entry without "avatar" stands for avatar -1 only.
        { R"([{"id":"a"}])", -1, true },
        { R"([{"id":"a"}])", 0, false },
        { R"([{"id":"a","avatar":"5"}])", 0, true },
        { R"([{"id":"a","avatar":"5"}])", -1, false },
        // Avatars that are no decimal number match nothing.
        { R"([{"id":"a","avatar":"abc"}])", 0, false },
        { R"([{"id":"a","avatar":""}])", 0, false },
        { R"([{"id":"a","avatar":"10055x"}])", 1005, false },
        { R"([{"id":"a","avatar":" 10055"}])", 1005, false },
        { R"([{"id":"a","avatar":"99999999999999999999999"}])", 0, false },
        { R"([{"id":"a","avatar":null}])", -1, false },
        { R"([{"id":"a","avatar":"abc"},{"id":"b","avatar":"10055"}])", 1005, true },
        { R"([])", -1, false },
        { R"([])", 1005, false },
    };
    // A failing row is reported with its list and number, and the remaining rows still run.
    for (const Row& row : rows) {
        EXPECT_EQ(lib_util::IsContainAvatarInProPlayerList(row.avatarNum, proList(row.list)), row.expected)
            << row.list << " / " << row.avatarNum;
    }
}

TEST(LibUtil, SpriteByNameIsTheFirstExactMatch)
{
    // The names differ only in case or repeat, so a lookup that ignored case would return
    // "avatar_01" for "AVATAR_01" instead of nothing.
    const std::vector<std::string> sprites = { "avatar_01", "Avatar_02", "avatar_02", "avatar_02" };
    EXPECT_EQ(lib_util::GetSpriteByName(sprites, "avatar_02"), "avatar_02");
    EXPECT_EQ(lib_util::GetSpriteByName(sprites, "Avatar_02"), "Avatar_02");
    EXPECT_EQ(lib_util::GetSpriteByName(sprites, "AVATAR_01"), std::nullopt);
    EXPECT_EQ(lib_util::GetSpriteByName(sprites, ""), std::nullopt);
    EXPECT_EQ(lib_util::GetSpriteByName({}, "avatar_01"), std::nullopt);
}

} // namespace
