// Checks shared by every haptics facility.
#include "platform/device/Haptics.h"

#include "platform/log/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool Haptics::impact(ImpactStyle style)
{
    if (!isAvailable())
        return false;
    startImpact(style);
    return true;
}

bool Haptics::selectionChanged()
{
    if (!isAvailable())
        return false;
    startSelectionChanged();
    return true;
}

bool Haptics::playContinuous(float intensity, float sharpness, float durationSeconds)
{
    if (!isAvailable() || !supportsContinuous())
        return false;
    if (!std::isfinite(intensity) || !std::isfinite(sharpness) || !std::isfinite(durationSeconds) || durationSeconds <= 0) {
        log::warn("haptics refused: intensity, sharpness and a positive duration are needed");
        return false;
    }
    startContinuous(std::clamp(intensity, 0.0f, 1.0f), std::clamp(sharpness, 0.0f, 1.0f), durationSeconds);
    return true;
}

} // namespace engine
