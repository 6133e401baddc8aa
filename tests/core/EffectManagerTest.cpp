// Tests of the delayed vibrations and of the vibration or haptics each table event asks for.
#include "core/EffectManager.h"
#include "core/Vibration.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/RecordingHaptics.h"
#include "platform/device/RecordingVibrator.h"
#include "platform/engine/Services.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>


namespace {

using Kind = engine::RecordingVibrator::Kind;

// Drives an EffectManager and reads what it asked for from a recording vibrator and recording
// haptics. A delayed vibration reaches the recorder only when a frame runs after its delay, so the
// tests step the runner between a call and its check. The platform set on the device decides which
// recorder vibrateFor uses. On iOS that is the haptics, otherwise the vibrator.
class EffectManagerTest : public testsupport::EngineFixture {
protected:
    EffectManagerTest()
    {
        // Vibration's state outlives a single fixture, so it is reset before and after each test.
        Vibration::reset();
        effects = root->addComponent<EffectManager>();
        // A component's start-up runs with a frame, not inside addComponent, so one frame passes
        // before a test uses it.
        runner.frame();
    }
    ~EffectManagerTest() override { Vibration::reset(); }

    // Members are built before the constructor body runs, so both recorders exist by the time the
    // EffectManager is added.
    engine::ScopedService<engine::Vibrator, engine::RecordingVibrator> vibrator{engine.services()};
    engine::ScopedService<engine::Haptics, engine::RecordingHaptics> haptics{engine.services()};
    EffectManager* effects = nullptr;
};

TEST_F(EffectManagerTest, AVibrationWaitsItsDelayAndAZeroDelayWaitsForTheNextFrame)
{
    EXPECT_EQ(EffectManager::effectManager, effects);
    effects->VibrationWithDelay(100, 0);
    EXPECT_TRUE(vibrator->requests().empty()) << "never synchronously";
    runner.frame();
    ASSERT_EQ(vibrator->requests().size(), 1U);

    effects->VibrationAmplitudeWithDelay(40, 0.5F, 90);
    effects->WaveVibrationWithDelay({0, 30, 20, 30}, -1, 0.25F);
    // The waits run side by side. The waveform, asked for last, is due at 0.25 s and the one-shot
    // at 0.5 s, so nothing new has arrived at 0.24 s and the waveform is recorded first.
    runner.advance(0.24);
    EXPECT_EQ(vibrator->requests().size(), 1U);
    runner.advance(0.02);
    ASSERT_EQ(vibrator->requests().size(), 2U);
    EXPECT_EQ(vibrator->requests()[1].kind, Kind::Waveform);
    runner.advance(0.25);
    ASSERT_EQ(vibrator->requests().size(), 3U);
    EXPECT_EQ(vibrator->requests()[2].amplitude, 90);
}

TEST_F(EffectManagerTest, ACancelAlsoCancelsTheVibrationsStillWaiting)
{
    effects->VibrationWithDelay(100, 0.5F);
    effects->WaveVibrationWithDelay({0, 30}, -1, 0);
    effects->VibrationCancel();
    runner.advance(1);
    // The cancel is itself recorded. As the only entry after a second, it shows that the delayed
    // and the zero-delay vibration were both dropped.
    ASSERT_EQ(vibrator->requests().size(), 1U);
    EXPECT_EQ(vibrator->requests()[0].kind, Kind::Cancel);
    // Later vibrations are felt again.
    effects->VibrationWithDelay(100, 0);
    runner.frame();
    EXPECT_EQ(vibrator->requests().size(), 2U);
}

TEST_F(EffectManagerTest, EachTableEventHasItsAndroidVibration)
{
    struct Row {
        VibrationEvent event;
        int64_t milliseconds;
        int amplitude;
    };
    const Row rows[] = {
        {VibrationEvent::SmallImpact, 100, engine::Vibrator::kDefaultAmplitude},
        {VibrationEvent::BigImpact, 200, engine::Vibrator::kDefaultAmplitude},
        {VibrationEvent::SliderDragEnd, 400, 50},
        {VibrationEvent::SliderStep, 50, 10},
        {VibrationEvent::ActionTimerSecond, 50, 200},
    };
    for (const Row& row : rows) {
        // Clearing the recorder makes entry 0 belong to the current row.
        vibrator->clear();
        EXPECT_TRUE(effects->vibrateFor(row.event));
        runner.frame();
        ASSERT_EQ(vibrator->requests().size(), 1U);
        EXPECT_EQ(vibrator->requests()[0].kind, Kind::OneShot);
        EXPECT_EQ(vibrator->requests()[0].milliseconds, row.milliseconds);
        EXPECT_EQ(vibrator->requests()[0].amplitude, row.amplitude);
    }
    EXPECT_TRUE(haptics->requests().empty());
}

TEST_F(EffectManagerTest, SliderStepsCloserThanTheGapAreNotFelt)
{
    EXPECT_TRUE(effects->vibrateFor(VibrationEvent::SliderStep));
    runner.advance(0.03);
    EXPECT_FALSE(effects->vibrateFor(VibrationEvent::SliderStep));
    runner.advance(0.03);
    // A refused step does not restart the gap. This one comes 0.03 s after the refused step but
    // 0.06 s after the last one felt, and is accepted.
    EXPECT_TRUE(effects->vibrateFor(VibrationEvent::SliderStep));
    runner.frame();
    EXPECT_EQ(vibrator->requests().size(), 2U);
}

TEST_F(EffectManagerTest, OnIOSTheEventsUseContinuousHapticsAndTheImpactsNone)
{
    engine.services().device().setPlatformKind(engine::PlatformKind::IOS);
    EXPECT_FALSE(effects->vibrateFor(VibrationEvent::SmallImpact));
    EXPECT_TRUE(effects->vibrateFor(VibrationEvent::SliderDragEnd));
    EXPECT_TRUE(effects->vibrateFor(VibrationEvent::ActionTimerSecond));
    EXPECT_TRUE(effects->vibrateFor(VibrationEvent::SliderStep));
    runner.advance(0.1);
    EXPECT_FALSE(effects->vibrateFor(VibrationEvent::SliderStep)) << "0.2 s between steps on iOS";
    ASSERT_EQ(haptics->requests().size(), 3U);
    // Entries follow the accepted calls: drag end, timer second, slider step. The impact and the
    // refused step leave none.
    EXPECT_FLOAT_EQ(haptics->requests()[0].intensity, 0.4F);
    EXPECT_FLOAT_EQ(haptics->requests()[1].intensity, 0.8F);
    EXPECT_FLOAT_EQ(haptics->requests()[2].durationSeconds, 0.2F);

    // Without continuous haptics the slider step is not felt.
    haptics->setSupportsContinuous(false);
    // 0.3 s is past the iOS gap of 0.2 s, so the refusal that follows comes from the missing
    // support and not from the timing.
    runner.advance(0.3);
    EXPECT_FALSE(effects->vibrateFor(VibrationEvent::SliderStep));
    runner.frame();
    EXPECT_TRUE(vibrator->requests().empty());
}

} // namespace
