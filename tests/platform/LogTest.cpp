// Tests of the logger's sink, level filter and capture.
#include "platform/log/Log.h"
#include "platform/log/LogCapture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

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
    log::setMinimumLevel(log::Level::Debug);
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0].text, "kept");
}

} // namespace
} // namespace engine
