// Tests of the vibrator bridge's choice between the effect calls and the legacy calls.
#include "core/Vibration.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/RecordingVibrator.h"
#include "platform/engine/Services.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>


namespace {

using Kind = engine::RecordingVibrator::Kind;

// Runs the Vibration calls against a recording vibrator and checks which requests arrive. A test
// first picks the device's API level through onApiLevel, then calls Vibration and reads the
// requests in call order. Vibration is reset before and after each test, so one test's level does
// not leak into the next.
class VibrationTest : public testsupport::EngineFixture {
protected:
    VibrationTest() { Vibration::reset(); }
    ~VibrationTest() override { Vibration::reset(); }

    void onApiLevel(int level)
    {
        engine.services().device().setApiLevel(level);
        // The reset must follow the new level, so that nothing kept from the earlier one decides
        // the next call.
        Vibration::reset();
        // Emptying the list lets each test, and each pass of a loop over levels, count its
        // requests from zero.
        vibrator->clear();
    }

    // As a member it is built before the constructor body and destroyed after the destructor body,
    // so it exists during both resets.
    engine::ScopedService<engine::Vibrator, engine::RecordingVibrator> vibrator{engine.services()};
};

TEST_F(VibrationTest, FromApiLevel26TheEffectCallsCarryTheAmplitude)
{
    onApiLevel(26);
    Vibration::CreateOneShot(50, 200);
    Vibration::CreateOneShot(100);
    Vibration::CreateWaveform({0, 50, 30, 50}, {0, 120, 0, 255}, -1);
    // Without amplitudes the second argument is the repeat index, here 1.
    Vibration::CreateWaveform({0, 40}, 1);
    ASSERT_EQ(vibrator->requests().size(), 4U);
    EXPECT_EQ(vibrator->requests()[0].kind, Kind::OneShot);
    EXPECT_EQ(vibrator->requests()[0].amplitude, 200);
    EXPECT_EQ(vibrator->requests()[1].amplitude, Vibration::defaultAmplitude);
    EXPECT_EQ(vibrator->requests()[2].kind, Kind::Waveform);
    EXPECT_EQ(vibrator->requests()[2].amplitudes, (std::vector<int>{0, 120, 0, 255}));
    EXPECT_EQ(vibrator->requests()[3].kind, Kind::Waveform);
    EXPECT_EQ(vibrator->requests()[3].repeat, 1);
    EXPECT_TRUE(Vibration::HasAmplituideControl());
}

TEST_F(VibrationTest, BelowApiLevel26AndWhenTheLevelCannotBeReadTheLegacyCallsDropTheAmplitude)
{
    // 25 is the last level below the switch; -1 means an unreadable level and also takes the
    // legacy path.
    for (int level : {25, -1}) {
        SCOPED_TRACE(level);
        onApiLevel(level);
        EXPECT_EQ(Vibration::getSDKInt(), level);
        Vibration::CreateOneShot(50, 200);
        Vibration::CreateWaveform({0, 50, 30, 50}, {0, 120, 0, 255}, 2);
        ASSERT_EQ(vibrator->requests().size(), 2U);
        EXPECT_EQ(vibrator->requests()[0].kind, Kind::Legacy);
        EXPECT_EQ(vibrator->requests()[0].milliseconds, 50);
        EXPECT_EQ(vibrator->requests()[1].kind, Kind::LegacyPattern);
        EXPECT_EQ(vibrator->requests()[1].timings, (std::vector<int64_t>{0, 50, 30, 50}));
        EXPECT_EQ(vibrator->requests()[1].repeat, 2);
        EXPECT_FALSE(Vibration::HasAmplituideControl());
        // The effect factories are not there to call.
        Vibration::CreateVibrationEffect("createOneShot", VibrationEffectArguments{30, 90, {}, {}, -1});
        // The count stays at two: the call by factory name does not fall back to a legacy request.
        EXPECT_EQ(vibrator->requests().size(), 2U);
    }
}

TEST_F(VibrationTest, AnUnknownFactoryVibratesNothingAndCancelReachesTheDevice)
{
    onApiLevel(33);
    // Level 33 has the effect calls, so it is the factory name alone that stops this one.
    Vibration::CreateVibrationEffect("createPredefined", VibrationEffectArguments{30, 90, {}, {}, -1});
    EXPECT_TRUE(vibrator->requests().empty());
    Vibration::Cancel();
    ASSERT_EQ(vibrator->requests().size(), 1U);
    EXPECT_EQ(vibrator->requests()[0].kind, Kind::Cancel);
}

} // namespace
