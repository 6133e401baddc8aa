// Haptic feedback of phones without a vibrator service: impacts and continuous haptics.
#pragma once

#include <memory>

namespace engine {

enum class ImpactStyle { Light, Medium, Heavy };

class Haptics {
public:
    virtual ~Haptics() = default;

    virtual bool isAvailable() const = 0;
    virtual bool supportsContinuous() const = 0;

    // False when the facility is missing. Continuous haptics take an intensity and a sharpness
    // in 0..1 (values outside are clamped) and a positive duration in seconds.
    bool impact(ImpactStyle style);
    bool selectionChanged();
    bool playContinuous(float intensity, float sharpness, float durationSeconds);

protected:
    virtual void startImpact(ImpactStyle style) = 0;
    virtual void startSelectionChanged() = 0;
    virtual void startContinuous(float intensity, float sharpness, float durationSeconds) = 0;
};

} // namespace engine
