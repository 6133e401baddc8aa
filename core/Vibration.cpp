// The vibrator bridge.
#include "core/Vibration.h"

#include "platform/device/DeviceInfo.h"
#include "platform/device/Vibrator.h"
#include "platform/engine/Services.h"
#include "platform/log/Log.h"

#include <string>

namespace {

constexpr int32_t kFirstEffectApiLevel = 26;

// The vibrator of the running engine.
engine::Vibrator& vibratorService()
{
    return engine::Services::current().vibrator();
}

} // namespace

bool Vibration::vibrationEffectClass = false;
int32_t Vibration::defaultAmplitude = engine::Vibrator::kDefaultAmplitude;
bool Vibration::initialized = false;

void Vibration::Initialize()
{
    if (initialized) {
        return;
    }
    if (getSDKInt() >= kFirstEffectApiLevel) {
        vibrationEffectClass = true;
        defaultAmplitude = engine::Vibrator::kDefaultAmplitude;
    }
    initialized = true;
}

void Vibration::reset()
{
    vibrationEffectClass = false;
    defaultAmplitude = engine::Vibrator::kDefaultAmplitude;
    initialized = false;
}

int32_t Vibration::getSDKInt()
{
    return engine::Services::current().device().apiLevel();
}

bool Vibration::usesEffects()
{
    Initialize();
    return getSDKInt() >= kFirstEffectApiLevel && vibrationEffectClass;
}

void Vibration::CreateOneShot(int64_t milliseconds)
{
    if (!usesEffects()) {
        vibratorService().vibrateLegacy(milliseconds);
        return;
    }
    CreateOneShot(milliseconds, defaultAmplitude);
}

void Vibration::CreateOneShot(int64_t milliseconds, int32_t amplitude)
{
    if (!usesEffects()) {
        vibratorService().vibrateLegacy(milliseconds);
        return;
    }
    VibrationEffectArguments arguments;
    arguments.milliseconds = milliseconds;
    arguments.amplitude = amplitude;
    CreateVibrationEffect("createOneShot", arguments);
}

void Vibration::CreateWaveform(const std::vector<int64_t>& timings, int32_t repeat)
{
    CreateWaveform(timings, {}, repeat);
}

void Vibration::CreateWaveform(const std::vector<int64_t>& timings, const std::vector<int32_t>& amplitudes, int32_t repeat)
{
    if (!usesEffects()) {
        vibratorService().vibrateLegacyPattern(timings, repeat);
        return;
    }
    VibrationEffectArguments arguments;
    arguments.timings = timings;
    arguments.amplitudes = amplitudes;
    arguments.repeat = repeat;
    CreateVibrationEffect("createWaveform", arguments);
}

void Vibration::CreateVibrationEffect(std::string_view function, const VibrationEffectArguments& arguments)
{
    Initialize();
    if (!vibrationEffectClass) {
        engine::log::warn("vibration: no vibration effects below API level 26");
        return;
    }
    engine::Vibrator& vibrator = vibratorService();
    if (function == "createOneShot") {
        vibrator.vibrateOneShot(arguments.milliseconds, arguments.amplitude);
    } else if (function == "createWaveform") {
        if (arguments.amplitudes.empty()) {
            vibrator.vibrateWaveform(arguments.timings, arguments.repeat);
        } else {
            vibrator.vibrateWaveform(arguments.timings, arguments.amplitudes, arguments.repeat);
        }
    } else {
        engine::log::warn("vibration: no effect factory \"" + std::string(function) + "\"");
    }
}

bool Vibration::HasVibrator()
{
    return vibratorService().hasVibrator();
}

bool Vibration::HasAmplituideControl()
{
    return usesEffects() && vibratorService().hasAmplitudeControl();
}

void Vibration::Cancel()
{
    vibratorService().cancel();
}

bool Vibration::isAndroid()
{
    return true;
}

void Vibration::VibrateIOS(engine::ImpactStyle /*style*/) {}

void Vibration::VibrateIOS_SelectionChanged() {}
