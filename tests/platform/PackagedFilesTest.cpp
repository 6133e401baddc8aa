// Tests of reading packaged files under the package root.
#include "platform/files/PackagedFiles.h"
#include "platform/log/LogCapture.h"

#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace engine {
namespace {

namespace fs = std::filesystem;
using testplatform::ScopedEnvironment;
using testplatform::ScratchFolder;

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
        PackagedFiles::setRoot(scratch / "package");
    }
    ~PackagedFilesTest() override { PackagedFiles::resetRoot(); }

    ScratchFolder scratch;
};

TEST_F(PackagedFilesTest, ReadsByRelativePathWithOrWithoutLeadingSlash)
{
    EXPECT_EQ(PackagedFiles::readText("/local_www/skin-info/mobile-skin.json"), "{'name':'demo'}");
    EXPECT_EQ(PackagedFiles::readText("local_www/skin-info/mobile-skin.json"), "{'name':'demo'}");
    EXPECT_TRUE(PackagedFiles::exists("local_www/skin-info/mobile-skin.json"));
    EXPECT_FALSE(PackagedFiles::exists("local_www/skin-info"));
}

TEST_F(PackagedFilesTest, MissingAndEscapingPathsAreLoggedAndReadAsNothing)
{
    log::LogCapture capture;
    EXPECT_FALSE(PackagedFiles::readText("local_www/missing.json"));
    EXPECT_TRUE(capture.contains(log::Level::Error, "missing"));
    EXPECT_FALSE(PackagedFiles::readText("local_www"));
    EXPECT_FALSE(PackagedFiles::readText("../outside.txt"));
    EXPECT_FALSE(PackagedFiles::readText("local_www/../../outside.txt"));
    EXPECT_FALSE(PackagedFiles::exists("../outside.txt"));
    EXPECT_TRUE(capture.contains(log::Level::Error, "refused"));
}

TEST_F(PackagedFilesTest, ListsOnlyTheFilesOfAFolderInOrder)
{
    EXPECT_EQ(PackagedFiles::listFiles("Audio/Default"), (std::vector<std::string>{"Bet", "Check"}));
    EXPECT_TRUE(PackagedFiles::listFiles("Audio/Missing").empty());
    EXPECT_TRUE(PackagedFiles::listFiles("..").empty());
}

TEST_F(PackagedFilesTest, DefaultRootComesFromTheEnvironment)
{
    PackagedFiles::resetRoot();
    ScopedEnvironment root("CLIENT_PACKAGE_ROOT", (scratch / "package").c_str());
    EXPECT_EQ(PackagedFiles::root(), scratch / "package");
    EXPECT_TRUE(PackagedFiles::exists("Audio/Default/Check"));
}

} // namespace
} // namespace engine
