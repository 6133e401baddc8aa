// Vibrations after a delay, and the vibration or haptics each table event asks for.
#pragma once

#include "platform/scene/Component.h"

#include <cstdint>
#include <functional>
#include <vector>

// The table events that are felt.
enum class VibrationEvent {
    SmallImpact,       // the small all-in impact animation
    BigImpact,         // the big all-in impact animation
    SliderDragEnd,     // the end of a bet-slider drag
    SliderStep,        // one step of the bet slider
    ActionTimerSecond, // a new whole second of the player's own action timer on the table on screen
};

// A scene component reached through `effectManager`. Each delayed call runs its own routine: wait
// the delay (a delay of 0 waits for the next frame), then vibrate once; several may run at once.
class EffectManager : public engine::Component {
public:
    static EffectManager* effectManager;

    // Android timings of the events.
    static constexpr int64_t kSmallImpactMillis = 100;
    static constexpr int64_t kBigImpactMillis = 200;
    static constexpr int64_t kSliderDragEndMillis = 400;
    static constexpr int32_t kSliderDragEndAmplitude = 50;
    static constexpr int64_t kSliderStepMillis = 50;
    static constexpr int32_t kSliderStepAmplitude = 10;
    static constexpr double kSliderStepGapSeconds = 0.05;
    static constexpr double kSliderStepGapSecondsIOS = 0.2;
    static constexpr int64_t kActionTimerMillis = 50;
    static constexpr int32_t kActionTimerAmplitude = 200;

    void VibrationWithDelay(int64_t milliseconds, float delay);
    void VibrationAmplitudeWithDelay(int64_t milliseconds, float delay, int32_t amplitude);
    void WaveVibrationWithDelay(std::vector<int64_t> timings, int32_t repeat, float delay);
    void WaveVibrationAmplitudeWithDelay(std::vector<int64_t> timings, std::vector<int32_t> amplitudes, int32_t repeat, float delay);
    // Cancels at once, together with the vibrations still waiting for their delay.
    void VibrationCancel();

    // The vibration of an event on Android, the continuous haptics on iOS. A slider step right
    // after another (within 0.05 s, 0.2 s on iOS) is not felt; false when nothing was started.
    bool vibrateFor(VibrationEvent event);

protected:
    void awake() override;
    void start() override;

private:
    engine::Routine vibrateAfter(float delay, std::function<void()> vibrate);
    bool hapticsFor(VibrationEvent event);
    bool sliderStepAllowed(double gapSeconds);

    double m_lastSliderStepAt = -1;
};
