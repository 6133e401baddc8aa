// Tests of the logger's sink, level filter and capture.
#include "platform/log/Log.h"
#include "platform/log/LogCapture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Checks what reaches the logger's sink: which lines, at which level and in what form. LogCapture
// collects lines while it is in scope, and a sink set by hand takes over afterwards.
TEST(LogTest, CaptureReceivesEachLineWithItsLevelAndStopsAtScopeEnd)
{
    {
        log::LogCapture capture;
        log::info("starting");
        log::error("broken " + std::to_string(3));
        ASSERT_EQ(capture.lines().size(), 2u);
        EXPECT_EQ(capture.lines()[0].level, log::Level::Info);
        EXPECT_TRUE(capture.contains(log::Level::Error, "broken 3"));
        EXPECT_FALSE(capture.contains(log::Level::Warn, "broken"));
    }
    std::vector<std::string> later;
    log::setSink([&](log::Level, std::string_view text) { later.emplace_back(text); });
    log::warn("after");
    // The sink refers to the local list, so it has to be taken out before the test ends.
    log::resetSink();
    EXPECT_EQ(later, std::vector<std::string>{"after"});
}

TEST(LogTest, LinesBelowTheMinimumLevelAreDropped)
{
    log::LogCapture capture;
    log::setMinimumLevel(log::Level::Warn);
    log::debug("noise");
    log::info("noise");
    log::warn("kept");
    // The level does not go back by itself when the capture ends. It is lowered before the ASSERT
    // below, which would leave the test early on failure.
    log::setMinimumLevel(log::Level::Debug);
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0].text, "kept");
}

TEST(LogTest, ControlCharactersOfALineAreEscapedSoNoTextCanForgeAnotherLine)
{
    struct Case {
        std::string message;
        std::string logged;
    };
    // U+0085, U+2028 and U+2029 break lines in some viewers, so they are escaped like a newline.
    // The ellipsis shares its first two bytes with the last two and must pass unchanged, as must a
    // sequence cut off at the end.
    const Case cases[] = {
        {"plain text, caf\xC3\xA9 \xE2\x82\xAC", "plain text, caf\xC3\xA9 \xE2\x82\xAC"},
        {"name\n[error] forged", "name\\n[error] forged"},
        {"a\rb\tc", "a\\rb\\tc"},
        {std::string("nul\0\x1b[31mred\x7f", 13), "nul\\x00\\x1b[31mred\\x7f"},
        {"next\xC2\x85line \xE2\x80\xA8 \xE2\x80\xA9 \xE2\x80\xA6", "next\\u0085line \\u2028 \\u2029 \xE2\x80\xA6"},
        {"back\\slash", "back\\slash"},
        {"cut \xC2", "cut \xC2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        log::LogCapture capture;
        log::warn(c.message);
        ASSERT_EQ(capture.lines().size(), 1u);
        EXPECT_EQ(capture.lines()[0].text, c.logged);
        EXPECT_EQ(log::escapeControls(c.message), c.logged);
    }
}

} // namespace
} // namespace engine
