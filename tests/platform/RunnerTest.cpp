// The controlled-clock runner, the wall clock that follows engine time, and when the frame loop
// wakes: only for work that is due, at the frame rate only while something animates.
#include "platform/animation/Animator.h"
#include "platform/engine/WakePlan.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

#include "tests/support/EngineFixture.h"

#include <vector>

namespace {

using testsupport::EngineFixture;

class Probe : public engine::Component {
public:
    int updates = 0;
    std::vector<int64_t> resumedAt;

    void updateEveryFrame(bool needsFrames)
    {
        setWantsUpdate(true);
        m_needsFrames = needsFrames;
    }

    engine::Routine waitThenNote(double seconds)
    {
        co_await engine::WaitSeconds(seconds);
        resumedAt.push_back(engine().time().timeMicros());
    }

protected:
    void update(double) override { ++updates; }
    bool updateNeedsFrames() const override { return m_needsFrames; }

private:
    bool m_needsFrames = true;
};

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

TEST(NextWakeTest, ThePlanDecidesWhenTheNextFrameRuns)
{
    constexpr int64_t kNow = 1'000'000;
    constexpr int64_t kFrame = 16'667;
    constexpr int64_t kIdle = 250'000;
    struct Case {
        const char* what;
        void (*fill)(engine::WakePlan&);
        int64_t expected;
    };
    const Case cases[] = {
        {"nothing to do", [](engine::WakePlan&) {}, kNow + kIdle},
        {"a descriptor only", [](engine::WakePlan& plan) { plan.watch(7); }, kNow + kIdle},
        {"an animation", [](engine::WakePlan& plan) { plan.nextFrame(); }, kNow + kFrame},
        {"a timer before the idle limit", [](engine::WakePlan& plan) { plan.at(kNow + 40'000); }, kNow + 40'000},
        {"a timer after it", [](engine::WakePlan& plan) { plan.at(kNow + 900'000); }, kNow + kIdle},
        {"an overdue timer", [](engine::WakePlan& plan) { plan.at(kNow - 5); }, kNow},
        {"an animation and a sooner timer",
            [](engine::WakePlan& plan) {
                plan.nextFrame();
                plan.at(kNow + 2'000);
            },
            kNow + 2'000},
        {"work that can go on now",
            [](engine::WakePlan& plan) {
                plan.at(kNow + 40'000);
                plan.now();
            },
            kNow},
    };
    for (const Case& c : cases) {
        engine::WakePlan plan;
        c.fill(plan);
        EXPECT_EQ(engine::nextWakeMicros(plan, kNow, kFrame, kIdle), c.expected) << c.what;
    }
}

TEST_F(EngineFixture, AnIdleEngineWakesOnlyAtTheIdleLimitAndForWhatIsDue)
{
    // Nothing at all: four wake-ups a second.
    EXPECT_EQ(runner.advanceAsPlanned(10.0), 40);

    // A timer and a routine are met at their exact times, without the frames in between.
    auto* probe = root->addComponent<Probe>();
    std::vector<int64_t> firedAt;
    const int64_t start = engine.time().timeMicros();
    probe->invoke("soon", 0.1, [&] { firedAt.push_back(engine.time().timeMicros()); });
    probe->startRoutine(probe->waitThenNote(0.3));
    EXPECT_LE(runner.advanceAsPlanned(1.0), 8);
    EXPECT_EQ(firedAt, std::vector<int64_t>{start + 100'000});
    ASSERT_EQ(probe->resumedAt.size(), 1U);
    EXPECT_NEAR(static_cast<double>(probe->resumedAt[0] - start), 300'000.0, static_cast<double>(runner.frameMicros()));
}

TEST_F(EngineFixture, AnimationKeepsTheFrameRateUntilItEnds)
{
    // A tween of half a second runs at the frame rate, then the engine is idle again.
    engine::Tween::value(0.0F, 1.0F, 0.5, [](float) {});
    const int whileTweening = runner.advanceAsPlanned(0.5);
    EXPECT_GE(whileTweening, 29);
    EXPECT_LE(runner.advanceAsPlanned(2.0), 10);

    // A component that updates every frame keeps the frame rate; one whose update only reacts to
    // input does not.
    auto* animated = root->addComponent<Probe>();
    animated->updateEveryFrame(true);
    EXPECT_GE(runner.advanceAsPlanned(1.0), 59);
    animated->updateEveryFrame(false);
    const int updatesBefore = animated->updates;
    EXPECT_LE(runner.advanceAsPlanned(1.0), 5);
    // It still runs in the frames that do run.
    EXPECT_GT(animated->updates, updatesBefore);
}

TEST_F(EngineFixture, APlayingAnimatorWakesForItsFramesEventsAndTriggers)
{
    // No idle limit here, so every frame run is one the animator asked for.
    constexpr int64_t kNoIdleLimit = 100 * engine::Time::kMicrosPerSecond;
    auto* animator = root->addComponent<engine::Animator>();
    std::vector<std::pair<int64_t, std::string>> shown;
    std::vector<int64_t> eventsAt;
    animator->setSpriteSetter([&](const std::string& sprite) { shown.emplace_back(engine.time().timeMicros(), sprite); });
    animator->onEvent.connect([&](const engine::AnimationEvent&) { eventsAt.push_back(engine.time().timeMicros()); });
    engine::AnimationClip clip("Deal", 1.0, false);
    clip.addSprite(0, "a").addSprite(0.5, "b").addSprite(0.75, "c").addEvent(0.6, "Landed");
    animator->addClip(clip);
    animator->addClip(engine::AnimationClip("Glow", 0.5, false));
    animator->addTransition(std::string(engine::Animator::kAnyState), "glow", "Glow");
    const int64_t start = engine.time().timeMicros();
    animator->play("Deal");
    // The frame of the play, then one for each key: 0.5, 0.6, 0.75 and the end.
    EXPECT_LE(runner.advanceAsPlanned(2.0, kNoIdleLimit), 6);
    ASSERT_EQ(eventsAt.size(), 1U);
    EXPECT_NEAR(static_cast<double>(eventsAt[0] - start), 600'000.0, static_cast<double>(runner.frameMicros()));
    ASSERT_EQ(shown.size(), 3U);
    EXPECT_NEAR(static_cast<double>(shown[2].first - start), 750'000.0, static_cast<double>(runner.frameMicros()));
    EXPECT_TRUE(animator->hasEnded());
    // Ended, it asks for nothing; a trigger its transition takes wakes the next frame.
    EXPECT_EQ(runner.advanceAsPlanned(2.0, kNoIdleLimit), 1);
    animator->setTrigger("glow");
    runner.advanceAsPlanned(0.1, kNoIdleLimit);
    EXPECT_EQ(animator->currentClip(), "Glow");
    // An unused trigger keeps nothing awake.
    animator->setTrigger("nothing takes this");
    EXPECT_LE(runner.advanceAsPlanned(2.0, kNoIdleLimit), 3);
}

TEST_F(EngineFixture, TheNetworkStageRunsAgainWhileItsHooksMakeProgress)
{
    // A hook that moves something along three times, as an exchange with a peer in this process
    // does, and one that never stops.
    int calls = 0;
    int steps = 3;
    const uint64_t finite = engine.addStageHook(engine::FrameStage::Network, [&](double) {
        ++calls;
        if (steps > 0) {
            --steps;
            engine.reportNetworkProgress();
        }
    });
    runner.frame();
    EXPECT_EQ(calls, 4);
    engine.removeStageHook(finite);

    calls = 0;
    engine.addStageHook(engine::FrameStage::Network, [&](double) {
        ++calls;
        engine.reportNetworkProgress();
    });
    runner.frame();
    EXPECT_EQ(calls, engine::Engine::kMaxNetworkRounds);
}

} // namespace
