// Tests of reading packaged files under the package root.
#include "platform/files/PackagedFiles.h"
#include "platform/log/LogCapture.h"

#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace engine {
namespace {

namespace fs = std::filesystem;
using testsupport::ScopedEnvironment;
using testsupport::ScratchFolder;

void writeFile(const fs::path& file, const std::string& contents)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << contents;
}

class PackagedFilesTest : public ::testing::Test {
protected:
    PackagedFilesTest()
    {
        writeFile(scratch / "package/local_www/skin-info/mobile-skin.json", "{'name':'demo'}");
        writeFile(scratch / "package/Audio/Default/Check", "a");
        writeFile(scratch / "package/Audio/Default/Bet", "b");
        fs::create_directories(scratch / "package/Audio/Default/Nested");
        writeFile(scratch / "outside.txt", "secret");
        files.setRoot(scratch / "package");
    }

    ScratchFolder scratch;
    PackagedFiles files;
};

TEST_F(PackagedFilesTest, ReadsByRelativePathWithOrWithoutLeadingSlash)
{
    EXPECT_EQ(files.readText("/local_www/skin-info/mobile-skin.json"), "{'name':'demo'}");
    EXPECT_EQ(files.readText("local_www/skin-info/mobile-skin.json"), "{'name':'demo'}");
    EXPECT_TRUE(files.exists("local_www/skin-info/mobile-skin.json"));
    EXPECT_FALSE(files.exists("local_www/skin-info"));
}

TEST_F(PackagedFilesTest, MissingAndEscapingPathsAreLoggedAndReadAsNothing)
{
    log::LogCapture capture;
    EXPECT_FALSE(files.readText("local_www/missing.json"));
    EXPECT_TRUE(capture.contains(log::Level::Error, "missing"));
    EXPECT_FALSE(files.readText("local_www"));
    EXPECT_FALSE(files.readText("../outside.txt"));
    EXPECT_FALSE(files.readText("local_www/../../outside.txt"));
    EXPECT_FALSE(files.exists("../outside.txt"));
    EXPECT_TRUE(capture.contains(log::Level::Error, "refused"));
}

TEST_F(PackagedFilesTest, AReplacedTextIsReadInPlaceOfTheFileUnderEverySpellingOfItsPath)
{
    ASSERT_TRUE(files.replaceText("local_www/skin-info/mobile-skin.json", "{'name':'moved'}"));
    EXPECT_EQ(files.readText("/local_www/skin-info/mobile-skin.json"), "{'name':'moved'}");
    EXPECT_EQ(files.readText("local_www/./skin-info/mobile-skin.json"), "{'name':'moved'}");
    // The file itself is left as it was, and other files read as before.
    std::ifstream stream(scratch / "package/local_www/skin-info/mobile-skin.json");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(stream), {}), "{'name':'demo'}");
    EXPECT_EQ(files.readText("Audio/Default/Bet"), "b");

    log::LogCapture capture;
    EXPECT_FALSE(files.replaceText("../outside.txt", "x"));
    EXPECT_TRUE(capture.contains(log::Level::Error, "refused"));
    std::ifstream outside(scratch / "outside.txt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(outside), {}), "secret");
}

TEST_F(PackagedFilesTest, ListsOnlyTheFilesOfAFolderInOrder)
{
    EXPECT_EQ(files.listFiles("Audio/Default"), (std::vector<std::string>{"Bet", "Check"}));
    EXPECT_TRUE(files.listFiles("Audio/Missing").empty());
    EXPECT_TRUE(files.listFiles("..").empty());
}

TEST_F(PackagedFilesTest, DefaultRootComesFromTheEnvironment)
{
    const PackagedFiles defaultFiles;
    ScopedEnvironment root("CLIENT_PACKAGE_ROOT", (scratch / "package").c_str());
    EXPECT_EQ(defaultFiles.root(), scratch / "package");
    EXPECT_TRUE(defaultFiles.exists("Audio/Default/Check"));
}

} // namespace
} // namespace engine
