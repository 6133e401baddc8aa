// Delayed vibrations and the table events' vibrations.
#include "core/EffectManager.h"

#include "core/Vibration.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/Haptics.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Services.h"

#include <functional>
#include <utility>

// Runs vibrations after a delay and picks the feedback for table events. The four delayed calls
// wrap one Vibration call in a callback and hand it to a routine of their own, which waits and
// then runs it. vibrateFor sends iOS devices to the haptics facility and turns events on other
// devices into those delayed calls with a delay of 0. Both paths share one timestamp that thins
// out slider steps.
EffectManager* EffectManager::effectManager = nullptr;

void EffectManager::awake()
{
    keepInstanceIn(effectManager);
}

void EffectManager::start()
{
    Vibration::Initialize();
    // The haptics facility of iOS devices is made ready with the component.
    engine().services().haptics();
}

// The routine outlives the call that started it, so delay and callback are taken by value, and the
// callbacks passed in own their timings and amplitudes instead of referring to the caller's.
engine::Routine EffectManager::vibrateAfter(float delay, std::function<void()> vibrate)
{
    // A delay of 0 still waits for the next frame.
    const double seconds = delay > 0 ? delay : 0;
    // A negative delay has become 0 by now, so exactly one of the two waits runs.
    if (seconds > 0) {
        co_await engine::WaitSeconds(seconds);
    }
    if (seconds <= 0) {
        co_await engine::NextFrame();
    }
    vibrate();
}

void EffectManager::VibrationWithDelay(int64_t milliseconds, float delay)
{
    startRoutine(vibrateAfter(delay, [milliseconds] { Vibration::CreateOneShot(milliseconds); }));
}

void EffectManager::VibrationAmplitudeWithDelay(int64_t milliseconds, float delay, int32_t amplitude)
{
    startRoutine(vibrateAfter(delay, [milliseconds, amplitude] { Vibration::CreateOneShot(milliseconds, amplitude); }));
}

void EffectManager::WaveVibrationWithDelay(std::vector<int64_t> timings, int32_t repeat, float delay)
{
    startRoutine(vibrateAfter(delay, [timings = std::move(timings), repeat] { Vibration::CreateWaveform(timings, repeat); }));
}

void EffectManager::WaveVibrationAmplitudeWithDelay(
    std::vector<int64_t> timings, std::vector<int32_t> amplitudes, int32_t repeat, float delay)
{
    startRoutine(vibrateAfter(delay, [timings = std::move(timings), amplitudes = std::move(amplitudes), repeat] {
        Vibration::CreateWaveform(timings, amplitudes, repeat);
    }));
}

void EffectManager::VibrationCancel()
{
    // The component's routines are all vibrations still waiting for their delay.
    stopAllRoutines();
    // A vibration that has already been started no longer has a waiting routine, so stopping the
    // routines would not end it; it needs this separate call.
    Vibration::Cancel();
}

bool EffectManager::sliderStepAllowed(double gapSeconds)
{
    const double now = engine().time().time();
    // The initial -1 means no step was felt yet, so the first one passes.
    if (m_lastSliderStepAt >= 0 && now - m_lastSliderStepAt < gapSeconds) {
        return false;
    }
    // Only a felt step moves the timestamp, so a steady drag keeps vibrating at intervals. With a
    // gap of 0.05, steps at 1.00, 1.03 and 1.06 s are felt, dropped and felt.
    m_lastSliderStepAt = now;
    return true;
}

// True on the non-iOS path means a routine was started; the vibration itself follows on the next
// frame, and VibrationCancel can still stop it before then.
bool EffectManager::vibrateFor(VibrationEvent event)
{
    if (engine().services().device().isIOS()) {
        return hapticsFor(event);
    }
    switch (event) {
    case VibrationEvent::SmallImpact:
        VibrationWithDelay(kSmallImpactMillis, 0);
        return true;
    case VibrationEvent::BigImpact:
        VibrationWithDelay(kBigImpactMillis, 0);
        return true;
    case VibrationEvent::SliderDragEnd:
        VibrationAmplitudeWithDelay(kSliderDragEndMillis, 0, kSliderDragEndAmplitude);
        return true;
    case VibrationEvent::SliderStep:
        if (!sliderStepAllowed(kSliderStepGapSeconds)) {
            return false;
        }
        VibrationAmplitudeWithDelay(kSliderStepMillis, 0, kSliderStepAmplitude);
        return true;
    case VibrationEvent::ActionTimerSecond:
        VibrationAmplitudeWithDelay(kActionTimerMillis, 0, kActionTimerAmplitude);
        return true;
    }
    return false;
}

bool EffectManager::hapticsFor(VibrationEvent event)
{
    engine::Haptics& haptics = engine().services().haptics();
    switch (event) {
    case VibrationEvent::SmallImpact:
    case VibrationEvent::BigImpact:
        return false;
    case VibrationEvent::SliderDragEnd:
        return haptics.playContinuous(0.4F, 0.3F, 0.4F);
    case VibrationEvent::SliderStep:
        // Support is tested first, so a device without continuous haptics never records a step
        // time.
        if (!haptics.supportsContinuous() || !sliderStepAllowed(kSliderStepGapSecondsIOS)) {
            return false;
        }
        return haptics.playContinuous(0.3F, 0.3F, 0.2F);
    case VibrationEvent::ActionTimerSecond:
        return haptics.playContinuous(0.8F, 0.5F, 0.05F);
    }
    return false;
}
