// The controlled-clock runner and the wall clock that follows engine time.
#include "tests/support/EngineFixture.h"

namespace {

using testsupport::EngineFixture;

TEST_F(EngineFixture, AdvanceLandsExactlyOnTheRequestedTime)
{
    runner.advance(1.0 / 3.0);
    EXPECT_EQ(engine.time().timeMicros(), 333333);
    runner.advance(10);
    EXPECT_EQ(engine.time().timeMicros(), 10333333);
    EXPECT_GT(engine.time().frameCount(), 600U);
}

TEST_F(EngineFixture, ManualWallClockFollowsEngineTime)
{
    int64_t start = wallClock->nowUtcMillis();
    runner.advance(2.5);
    EXPECT_EQ(wallClock->nowUtcMillis() - start, 2500);
    wallClock->setFollowsEngine(false);
    runner.advance(1);
    EXPECT_EQ(wallClock->nowUtcMillis() - start, 2500);
    wallClock->setTimeZoneOffsetMinutes(540);
    EXPECT_EQ(engine.wallClock().timeZoneOffsetMinutes(), 540);
}

TEST_F(EngineFixture, StageHooksRunInFrameOrder)
{
    std::vector<std::string> order;
    engine.addStageHook(engine::FrameStage::Animation, [&](double) { order.push_back("animation"); });
    engine.addStageHook(engine::FrameStage::Network, [&](double) { order.push_back("network"); });
    uint64_t input = engine.addStageHook(engine::FrameStage::Input, [&](double) { order.push_back("input"); });
    runner.frame();
    EXPECT_EQ(order, (std::vector<std::string>{"input", "network", "animation"}));
    engine.removeStageHook(input);
    order.clear();
    runner.frame();
    EXPECT_EQ(order, (std::vector<std::string>{"network", "animation"}));
}

} // namespace
