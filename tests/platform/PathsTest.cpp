// Tests of safe joins of outside names onto a folder.
#include "platform/files/Paths.h"
#include "platform/log/LogCapture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

const fs::path kFolder = "/data/app";

TEST(PathsTest, NamesThatStayInsideAreJoinedAndNormalised)
{
    struct Row {
        std::string name;
        fs::path expected;
    };
    const Row rows[] = {
        {"settings.json", "/data/app/settings.json"},
        {"a/b.json", "/data/app/a/b.json"},
        {"./a.json", "/data/app/a.json"},
        {"a//b", "/data/app/a/b"},
        {"..hidden", "/data/app/..hidden"},
        {"name..", "/data/app/name.."},
        {"a/./b", "/data/app/a/b"},
    };
    for (const Row& row : rows) {
        const auto joined = safeJoin(kFolder, row.name);
        ASSERT_TRUE(joined) << row.name;
        EXPECT_EQ(*joined, row.expected) << row.name;
    }
    EXPECT_EQ(safeJoin("/data/app/", "x"), fs::path("/data/app/x"));
}

TEST(PathsTest, NamesThatLeaveOrAreNoNameAreRefusedAndLogged)
{
    const std::string refused[] = {
        "",
        "..",
        "../secret",
        "a/../../secret",
        "a/..",
        "a/../b",
        "/etc/passwd",
        "//host/share",
        ".",
        "./",
        std::string("a\0/../../b", 10),
        std::string("file\0.json", 10),
    };
    for (const std::string& name : refused) {
        log::LogCapture capture;
        EXPECT_FALSE(safeJoin(kFolder, name)) << name;
        EXPECT_TRUE(capture.contains(log::Level::Warn, "refused file name")) << name;
        EXPECT_THROW(safeJoinOrThrow(kFolder, name), UnsafePathError) << name;
    }
}

TEST(PathsTest, InsideComparesWholePartsNotTextPrefixes)
{
    EXPECT_TRUE(isStrictlyInside("/data/app", "/data/app/x"));
    EXPECT_FALSE(isStrictlyInside("/data/app", "/data/application/x"));
    EXPECT_FALSE(isStrictlyInside("/data/app", "/data/app"));
    EXPECT_FALSE(isStrictlyInside("/data/app", "/data/app/x/../.."));
    EXPECT_TRUE(isStrictlyInside("relative/base", "relative/base/a"));
}

} // namespace
} // namespace engine
