// Tests of the writable per-application folder and its atomic writes.
#include "platform/files/AppFolder.h"
#include "platform/log/LogCapture.h"

#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sys/stat.h>

namespace engine {
namespace {

namespace fs = std::filesystem;
using testsupport::ScopedEnvironment;
using testsupport::ScratchFolder;

// The folder under test lies inside a scratch folder. scratch has to be declared before folder,
// because members are built in that order and folder's path is made from it.
class AppFolderTest : public ::testing::Test {
protected:
    AppFolderTest()
        : folder(scratch / "app")
    {
    }

    // Lists the direct children by name, sorted because a directory is read in no fixed order. The
    // parameter hides the member of the same name, and a path that doesn't exist throws.
    std::vector<std::string> entries(const fs::path& folder) const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    ScratchFolder scratch;
    AppFolder folder;
};

TEST_F(AppFolderTest, FolderIsCreatedOnDemandForTheOwnerOnly)
{
    // Building the object touches nothing on disk; the first call of path() creates the folder.
    ASSERT_FALSE(fs::exists(scratch / "app"));
    const fs::path made = folder.path();
    EXPECT_EQ(made, scratch / "app");
    ASSERT_TRUE(fs::is_directory(made));
    struct stat info {};
    ASSERT_EQ(::stat(made.c_str(), &info), 0);
    // The mask keeps only the permission bits: read, write and enter for the owner, nothing for
    // group and others.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST_F(AppFolderTest, DefaultFolderFollowsXdgDataHomeThenHome)
{
    // Built before the variables are set and used in both blocks, so the environment must be read
    // on each call of path(), not once in the constructor.
    const AppFolder defaultFolder;
    {
        ScopedEnvironment xdg("XDG_DATA_HOME", (scratch / "xdg").c_str());
        EXPECT_EQ(defaultFolder.path(), scratch / "xdg" / "poker-client");
    }
    {
        // A relative XDG_DATA_HOME is ignored, as the XDG rules ask.
        ScopedEnvironment xdg("XDG_DATA_HOME", "relative/data");
        ScopedEnvironment home("HOME", (scratch / "home").c_str());
        EXPECT_EQ(defaultFolder.path(), scratch / "home" / ".local" / "share" / "poker-client");
    }
}

TEST(TestProcessFolderTest, EveryTestProcessWritesBelowTheBuildTreeInAFolderOfItsOwn)
{
    // Tests run side by side; a shared settings store would be locked by another test, and the
    // user's own data folder must never be touched.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A path can't be built from a null pointer, so the test has to stop here if the variable is
    // unset.
    ASSERT_NE(xdg, nullptr);
    const fs::path folder(xdg);
    EXPECT_EQ(folder.parent_path(), fs::path(CLIENT_TEST_DATA_DIR));
    // rfind with position 0 is a prefix test: it gives 0 only when the name starts with "run-".
    EXPECT_EQ(folder.filename().string().rfind("run-", 0), 0U) << folder;
    EXPECT_TRUE(fs::is_directory(folder));
}

TEST_F(AppFolderTest, AtomicWriteReplacesContentsAndLeavesNoTemporaryFile)
{
    // The length is given because the text contains a zero byte: 5 + 1 + 4 = 10. Without it the
    // string would end at that byte.
    const std::string binary("line\n\0tail", 10);
    // The longer contents come first, so a write that failed to cut the old file off would leave
    // some of them behind.
    ASSERT_TRUE(folder.writeFileAtomic("data.bin", "old contents that are longer"));
    ASSERT_TRUE(folder.writeFileAtomic("data.bin", binary));
    EXPECT_EQ(folder.readFile("data.bin"), binary);
    // A temporary file left over from either write would appear as a second entry.
    EXPECT_EQ(entries(folder.path()), std::vector<std::string>{"data.bin"});

    // Folders named in the path are created along the way.
    ASSERT_TRUE(folder.writeFileAtomic("cache/images/notice.png", "png"));
    EXPECT_EQ(folder.readFile("cache/images/notice.png"), "png");
}

TEST_F(AppFolderTest, RefusedNamesWriteNothingAnywhere)
{
    log::LogCapture capture;
    EXPECT_FALSE(folder.writeFileAtomic("../escaped.txt", "x"));
    EXPECT_FALSE(folder.writeFileAtomic("/tmp/escaped.txt", "x"));
    EXPECT_FALSE(folder.readFile("../escaped.txt"));
    // This name leads back to the folder itself, which must survive.
    EXPECT_FALSE(folder.removeFile("../app"));
    // Looks beside the folder as well as inside it: a name that climbed out by one level would
    // have left its file here.
    EXPECT_EQ(entries(scratch.path()), std::vector<std::string>{"app"});
    EXPECT_TRUE(entries(folder.path()).empty());
}

TEST_F(AppFolderTest, MissingFilesReadAsNothingAndRemoveCountsAsDone)
{
    EXPECT_FALSE(folder.readFile("downloaded.apk"));
    // Success means that the file is absent afterwards, so a file that never existed counts as
    // removed.
    EXPECT_TRUE(folder.removeFile("downloaded.apk"));
    ASSERT_TRUE(folder.writeFileAtomic("downloaded.apk", "package"));
    EXPECT_TRUE(folder.exists("downloaded.apk"));
    EXPECT_TRUE(folder.removeFile("downloaded.apk"));
    EXPECT_FALSE(folder.exists("downloaded.apk"));
}

} // namespace
} // namespace engine
