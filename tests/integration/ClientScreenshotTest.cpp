// The running client writes a screenshot: the executable, headless, against its own local network.
#include "platform/render/RenderTarget.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Runs the program with extra environment entries; its exit status, or -1 when it did not start.
int run(const std::vector<std::string>& arguments, const std::vector<std::string>& extraEnvironment)
{
    std::vector<std::string> environment(extraEnvironment);
    for (char** entry = environ; *entry != nullptr; ++entry) {
        environment.emplace_back(*entry);
    }
    std::vector<char*> argv;
    std::vector<char*> envp;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    for (const std::string& entry : environment) {
        envp.push_back(const_cast<char*>(entry.c_str()));
    }
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    pid_t child = -1;
    if (::posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) {
        return -1;
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs the client headless at 270x480 on a scenario with the "demo" account signed in, against the
// local network it starts on a port the system chose free (so runs side by side never meet), and
// reads the screenshot taken at the time.
std::optional<engine::render::PixelBuffer> screenshotOf(
    const std::string& scenario, const std::string& atSeconds, const std::vector<std::string>& presses = {})
{
    const char* source = std::getenv("CLIENT_SOURCE_DIR");
    EXPECT_NE(source, nullptr);
    if (source == nullptr) {
        return std::nullopt;
    }
    testsupport::ScratchFolder scratch;
    const fs::path picture = scratch / "screen.png";

    std::vector<std::string> arguments = {CLIENT_EXECUTABLE, "--local-network", "--scenario", scenario, "--user", "demo",
        "--headless", "--size", "270x480", "--screenshot", picture.string(), "--at", atSeconds};
    for (const std::string& path : presses) {
        arguments.insert(arguments.end(), {"--press", path});
    }
    const int status = run(arguments,
        {"CLIENT_PACKAGE_ROOT=" + std::string(source), "XDG_DATA_HOME=" + (scratch / "data").string()});
    EXPECT_EQ(status, 0);
    std::optional<engine::render::PixelBuffer> pixels = engine::render::PixelBuffer::loadPng(picture);
    EXPECT_TRUE(pixels);
    if (pixels) {
        EXPECT_EQ(pixels->width(), 270);
        EXPECT_EQ(pixels->height(), 480);
        EXPECT_FALSE(pixels->isBlank());
    }
    return pixels;
}

TEST(ClientScreenshotTest, TheRunningClientWritesAPictureOfItsScreen)
{
    const std::optional<engine::render::PixelBuffer> pixels = screenshotOf("localnet/scenarios/session-ended.json", "4");
    ASSERT_TRUE(pixels);
    // The message box about the ended session stands in the middle of the screen.
    EXPECT_EQ(pixels->pixel(40, 240).toHtml(), "#FFFFFFFF");
}

TEST(ClientScreenshotTest, TheCashTableTheLobbyOpensShowsItsBuyInSheet)
{
    const std::optional<engine::render::PixelBuffer> pixels = screenshotOf("localnet/scenarios/buy-in.json", "7");
    ASSERT_TRUE(pixels);
    // The sheet covers the lower half of the table, its red Buy-in button at the bottom.
    EXPECT_EQ(pixels->pixel(135, 300).toHtml(), "#102544FF");
    EXPECT_EQ(pixels->pixel(40, 450).toHtml(), "#FF0000FF");
}

TEST(ClientScreenshotTest, TheSideNavigationsSettingsEntryShowsTheSettingsMainMenu)
{
    const std::optional<engine::render::PixelBuffer> pixels = screenshotOf("localnet/scenarios/default.json", "6",
        {"Header/SideNaviButton", "SideNavigation/Contents/Settings", "Settings/MainSetting/Body/Entries/PlayingTools"});
    ASSERT_TRUE(pixels);
    // The playing-tools menu covers the lobby: its first entry's row beside its caption, and the
    // window's background below the three entries.
    EXPECT_EQ(pixels->pixel(200, 70).toHtml(), "#1D3A33FF");
    EXPECT_EQ(pixels->pixel(135, 400).toHtml(), "#10201CFF");
}

TEST(ClientScreenshotTest, ARegisteredTournamentsRowOpensItsPageWithTheUnregisterButton)
{
    const std::string row = "TournamentGamesView/TableBody/ScrollRect/Contents/Row/Frame";
    const std::optional<engine::render::PixelBuffer> pixels = screenshotOf("localnet/scenarios/default.json", "16",
        {"IntroView/Scroll/Contents/MainIntroCategory2/Tourney", "IntroView/Scroll/Contents/TournamentGamesIntroGroup/Categories/All",
            "TournamentGamesView/FilterBar/StateBar/Contents/Registering", row,
            "CommonUi/ZephraRegisterPopup/Anchor/RegisterPopupBg/TwoBtns/RegisterButton",
            "CommonUi/PopupPanel/OneButtonPanel/OneButton", row});
    ASSERT_TRUE(pixels);
    // The page's background under its rows, and its Unregister button in the skin's button
    // colour across the width.
    EXPECT_EQ(pixels->pixel(135, 300).toHtml(), "#10201CFF");
    EXPECT_EQ(pixels->pixel(20, 367).toHtml(), "#F2C14EFF");
    EXPECT_EQ(pixels->pixel(250, 367).toHtml(), "#F2C14EFF");
}

TEST(ClientScreenshotTest, TheJackpotTileShowsTheJackpotGamesTheLocalNetworkServes)
{
    const std::optional<engine::render::PixelBuffer> pixels
        = screenshotOf("localnet/scenarios/default.json", "8", {"IntroView/Scroll/Contents/MainIntroCategory2/Jackpots"});
    ASSERT_TRUE(pixels);
    // The Register chip checked in the skin's colour beside the unchecked Auto chip, and the first
    // rows' light frames below the caption, one under the other with the background between them.
    EXPECT_EQ(pixels->pixel(8, 72).toHtml(), "#F2C14EFF");
    EXPECT_EQ(pixels->pixel(100, 72).toHtml(), "#1D3A33FF");
    EXPECT_EQ(pixels->pixel(200, 120).toHtml(), "#F4F4F4FF");
    EXPECT_EQ(pixels->pixel(200, 152).toHtml(), "#10201CFF");
    EXPECT_EQ(pixels->pixel(200, 160).toHtml(), "#F4F4F4FF");
}

} // namespace
