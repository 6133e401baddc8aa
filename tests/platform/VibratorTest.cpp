// Tests of the vibrator's request checks, seen through the recording vibrator.
#include "platform/device/RecordingVibrator.h"
#include "platform/device/Vibrator.h"
#include "platform/engine/Engine.h"
#include "platform/log/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>

namespace engine {
namespace {

using Kind = RecordingVibrator::Kind;

// Each row makes one request on a recorder of its own and checks the returned flag, the recorded
// count and, for refusals, the log. The row name is streamed into each expectation, since a
// failure inside the loop would otherwise not tell which request it came from.
TEST(VibratorTest, WellFormedRequestsReachTheDeviceAndMalformedOnesDoNot)
{
    // The request is held as a callable on the Vibrator interface, so calls with different methods
    // and argument lists fit in one table.
    struct Row {
        const char* name;
        std::function<bool(Vibrator&)> request;
        bool accepted;
    };
    // The rows sit on both sides of each limit. A repeat value is an index into the timings: for
    // {0, 100}, 1 names the last entry and passes, 2 is past the end, -1 plays once and -2 is
    // refused. Amplitude 0 is refused for a one-shot but accepted beside a non-zero one in a
    // waveform, where it makes a pause.
    const Row rows[] = {
        {"one-shot default amplitude", [](Vibrator& v) { return v.vibrateOneShot(100); }, true},
        {"one-shot amplitude 255", [](Vibrator& v) { return v.vibrateOneShot(400, 255); }, true},
        {"one-shot zero duration", [](Vibrator& v) { return v.vibrateOneShot(0); }, false},
        {"one-shot amplitude 0", [](Vibrator& v) { return v.vibrateOneShot(50, 0); }, false},
        {"one-shot amplitude 256", [](Vibrator& v) { return v.vibrateOneShot(50, 256); }, false},
        {"waveform once", [](Vibrator& v) { return v.vibrateWaveform({0, 100, 50, 100}, -1); }, true},
        {"waveform repeat last", [](Vibrator& v) { return v.vibrateWaveform({0, 100}, 1); }, true},
        {"waveform repeat past end", [](Vibrator& v) { return v.vibrateWaveform({0, 100}, 2); }, false},
        {"waveform repeat -2", [](Vibrator& v) { return v.vibrateWaveform({0, 100}, -2); }, false},
        {"waveform empty", [](Vibrator& v) { return v.vibrateWaveform({}, -1); }, false},
        {"waveform all zero", [](Vibrator& v) { return v.vibrateWaveform({0, 0}, -1); }, false},
        {"waveform negative", [](Vibrator& v) { return v.vibrateWaveform({100, -1}, -1); }, false},
        {"amplitudes with pause", [](Vibrator& v) { return v.vibrateWaveform({100, 50}, {200, 0}, -1); }, true},
        {"amplitudes length differs", [](Vibrator& v) { return v.vibrateWaveform({100, 50}, {200}, -1); }, false},
        {"amplitudes out of range", [](Vibrator& v) { return v.vibrateWaveform({100}, {300}, -1); }, false},
        {"legacy", [](Vibrator& v) { return v.vibrateLegacy(200); }, true},
        {"legacy zero", [](Vibrator& v) { return v.vibrateLegacy(0); }, false},
        {"legacy pattern", [](Vibrator& v) { return v.vibrateLegacyPattern({0, 50}, 0); }, true},
        {"legacy pattern bad repeat", [](Vibrator& v) { return v.vibrateLegacyPattern({0, 50}, 5); }, false},
    };
    for (const Row& row : rows) {
        // The capture must exist before the request is made, and a new one per row keeps an
        // earlier row's warning from satisfying a later check.
        log::LogCapture capture;
        RecordingVibrator vibrator;
        EXPECT_EQ(row.request(vibrator), row.accepted) << row.name;
        // The return value alone is not enough: a refused request must also leave no record
        // behind, and an accepted one exactly one.
        EXPECT_EQ(vibrator.requests().size(), row.accepted ? 1u : 0u) << row.name;
        if (!row.accepted) {
            EXPECT_TRUE(capture.contains(log::Level::Warn, "vibration refused")) << row.name;
        }
    }
}

TEST(VibratorTest, RequestsAreRecordedWithTheirArguments)
{
    RecordingVibrator vibrator;
    vibrator.vibrateOneShot(50, 200);
    vibrator.vibrateWaveform({0, 100}, {0, 128}, 0);
    vibrator.vibrateLegacy(400);
    vibrator.cancel();
    // This is an ASSERT because the lines below index up to entry 3. The count is four because
    // cancel is recorded like a request.
    ASSERT_EQ(vibrator.requests().size(), 4u);
    EXPECT_EQ(vibrator.requests()[0].kind, Kind::OneShot);
    EXPECT_EQ(vibrator.requests()[0].amplitude, 200);
    // The extra parentheses keep the comma inside the braces from being read as a macro argument
    // separator.
    EXPECT_EQ(vibrator.requests()[1].amplitudes, (std::vector<int>{0, 128}));
    EXPECT_EQ(vibrator.requests()[1].repeat, 0);
    EXPECT_EQ(vibrator.requests()[2].kind, Kind::Legacy);
    EXPECT_EQ(vibrator.requests()[3].kind, Kind::Cancel);
}

// These requests are well formed and pass when a vibrator is present, so the missing device is the
// sole reason for the refusal. Even cancel leaves no record then.
TEST(VibratorTest, WithoutAVibratorNothingIsStarted)
{
    RecordingVibrator vibrator;
    vibrator.setHasVibrator(false);
    EXPECT_FALSE(vibrator.vibrateOneShot(100));
    EXPECT_FALSE(vibrator.vibrateWaveform({0, 100}, -1));
    vibrator.cancel();
    EXPECT_TRUE(vibrator.requests().empty());

    // The desktop has no vibrator at all.
    Engine engine;
    EXPECT_FALSE(engine.services().vibrator().hasVibrator());
    EXPECT_FALSE(engine.services().vibrator().vibrateOneShot(100));
}

} // namespace
} // namespace engine
