// The bridge to the device's vibrator: effect calls from API level 26, the legacy calls below.
#pragma once

#include "platform/device/Haptics.h"

#include <cstdint>
#include <string_view>
#include <vector>

// Arguments of a vibration-effect factory ("createOneShot" or "createWaveform").
struct VibrationEffectArguments {
    int64_t milliseconds = 0;
    int32_t amplitude = -1;
    std::vector<int64_t> timings;
    // Empty: the waveform uses the default amplitude throughout.
    std::vector<int32_t> amplitudes;
    int32_t repeat = -1;
};

// Static: the state is set up once, when the class is first used. Amplitudes are 1 to 255 (or
// `defaultAmplitude`), durations milliseconds; repeat -1 plays a pattern once, an index repeats
// from that element. The iOS entry points do nothing: iOS callers use continuous haptics.
class Vibration {
public:
    // The vibration-effect factories are there (API level 26 and above).
    static bool vibrationEffectClass;
    // The device's own amplitude, read with the effect factories.
    static int32_t defaultAmplitude;
    static bool initialized;

    static void Initialize();
    // The device's API level; -1 when it cannot be read, which selects the legacy calls.
    static int32_t getSDKInt();

    static void CreateOneShot(int64_t milliseconds);
    // Below API level 26 the amplitude is dropped.
    static void CreateOneShot(int64_t milliseconds, int32_t amplitude);
    static void CreateWaveform(const std::vector<int64_t>& timings, int32_t repeat);
    // Below API level 26 the amplitudes are dropped.
    static void CreateWaveform(const std::vector<int64_t>& timings, const std::vector<int32_t>& amplitudes, int32_t repeat);
    // Calls the named factory of the effect class and vibrates with the effect.
    static void CreateVibrationEffect(std::string_view function, const VibrationEffectArguments& arguments);

    static bool HasVibrator();
    static bool HasAmplituideControl();
    static void Cancel();
    static bool isAndroid();
    static void VibrateIOS(engine::ImpactStyle style);
    static void VibrateIOS_SelectionChanged();

    // Forgets the set-up, so the next use reads the device again (tests change the device).
    static void reset();

private:
    static bool usesEffects();
};
