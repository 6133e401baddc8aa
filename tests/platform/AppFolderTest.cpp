// Tests of the writable per-application folder and its atomic writes.
#include "platform/files/AppFolder.h"
#include "platform/log/LogCapture.h"

#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sys/stat.h>

namespace engine {
namespace {

namespace fs = std::filesystem;
using testplatform::ScopedEnvironment;
using testplatform::ScratchFolder;

class AppFolderTest : public ::testing::Test {
protected:
    AppFolderTest() { AppFolder::setRoot(scratch / "app"); }
    ~AppFolderTest() override { AppFolder::resetRoot(); }

    std::vector<std::string> entries(const fs::path& folder) const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    ScratchFolder scratch;
};

TEST_F(AppFolderTest, FolderIsCreatedOnDemandForTheOwnerOnly)
{
    ASSERT_FALSE(fs::exists(scratch / "app"));
    const fs::path folder = AppFolder::path();
    EXPECT_EQ(folder, scratch / "app");
    ASSERT_TRUE(fs::is_directory(folder));
    struct stat info {};
    ASSERT_EQ(::stat(folder.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST_F(AppFolderTest, DefaultFolderFollowsXdgDataHomeThenHome)
{
    AppFolder::resetRoot();
    {
        ScopedEnvironment xdg("XDG_DATA_HOME", (scratch / "xdg").c_str());
        EXPECT_EQ(AppFolder::path(), scratch / "xdg" / "poker-client");
    }
    {
        // A relative XDG_DATA_HOME is ignored, as the XDG rules ask.
        ScopedEnvironment xdg("XDG_DATA_HOME", "relative/data");
        ScopedEnvironment home("HOME", (scratch / "home").c_str());
        EXPECT_EQ(AppFolder::path(), scratch / "home" / ".local" / "share" / "poker-client");
    }
}

TEST_F(AppFolderTest, AtomicWriteReplacesContentsAndLeavesNoTemporaryFile)
{
    const std::string binary("line\n\0tail", 10);
    ASSERT_TRUE(AppFolder::writeFileAtomic("data.bin", "old contents that are longer"));
    ASSERT_TRUE(AppFolder::writeFileAtomic("data.bin", binary));
    EXPECT_EQ(AppFolder::readFile("data.bin"), binary);
    EXPECT_EQ(entries(AppFolder::path()), std::vector<std::string>{"data.bin"});

    ASSERT_TRUE(AppFolder::writeFileAtomic("cache/images/notice.png", "png"));
    EXPECT_EQ(AppFolder::readFile("cache/images/notice.png"), "png");
}

TEST_F(AppFolderTest, RefusedNamesWriteNothingAnywhere)
{
    log::LogCapture capture;
    EXPECT_FALSE(AppFolder::writeFileAtomic("../escaped.txt", "x"));
    EXPECT_FALSE(AppFolder::writeFileAtomic("/tmp/escaped.txt", "x"));
    EXPECT_FALSE(AppFolder::readFile("../escaped.txt"));
    EXPECT_FALSE(AppFolder::removeFile("../app"));
    EXPECT_EQ(entries(scratch.path()), std::vector<std::string>{"app"});
    EXPECT_TRUE(entries(AppFolder::path()).empty());
}

TEST_F(AppFolderTest, MissingFilesReadAsNothingAndRemoveCountsAsDone)
{
    EXPECT_FALSE(AppFolder::readFile("downloaded.apk"));
    EXPECT_TRUE(AppFolder::removeFile("downloaded.apk"));
    ASSERT_TRUE(AppFolder::writeFileAtomic("downloaded.apk", "package"));
    EXPECT_TRUE(AppFolder::exists("downloaded.apk"));
    EXPECT_TRUE(AppFolder::removeFile("downloaded.apk"));
    EXPECT_FALSE(AppFolder::exists("downloaded.apk"));
}

} // namespace
} // namespace engine
