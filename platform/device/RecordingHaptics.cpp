// The recording haptics facility.
#include "platform/device/RecordingHaptics.h"

namespace engine {

void RecordingHaptics::startImpact(ImpactStyle style)
{
    Request request;
    request.kind = Kind::Impact;
    request.style = style;
    m_requests.push_back(request);
}

void RecordingHaptics::startSelectionChanged()
{
    Request request;
    request.kind = Kind::SelectionChanged;
    m_requests.push_back(request);
}

void RecordingHaptics::startContinuous(float intensity, float sharpness, float durationSeconds)
{
    Request request;
    request.kind = Kind::Continuous;
    request.intensity = intensity;
    request.sharpness = sharpness;
    request.durationSeconds = durationSeconds;
    m_requests.push_back(request);
}

} // namespace engine
