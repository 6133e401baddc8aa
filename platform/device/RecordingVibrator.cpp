// The recording vibrator.
#include "platform/device/RecordingVibrator.h"

namespace engine {

void RecordingVibrator::startOneShot(std::int64_t milliseconds, int amplitude)
{
    Request request;
    request.kind = Kind::OneShot;
    request.milliseconds = milliseconds;
    request.amplitude = amplitude;
    m_requests.push_back(std::move(request));
}

void RecordingVibrator::startWaveform(const std::vector<std::int64_t>& timings, const std::vector<int>& amplitudes, int repeat)
{
    Request request;
    request.kind = Kind::Waveform;
    request.timings = timings;
    request.amplitudes = amplitudes;
    request.repeat = repeat;
    m_requests.push_back(std::move(request));
}

void RecordingVibrator::startLegacy(std::int64_t milliseconds)
{
    Request request;
    request.kind = Kind::Legacy;
    request.milliseconds = milliseconds;
    m_requests.push_back(std::move(request));
}

void RecordingVibrator::startLegacyPattern(const std::vector<std::int64_t>& pattern, int repeat)
{
    Request request;
    request.kind = Kind::LegacyPattern;
    request.timings = pattern;
    request.repeat = repeat;
    m_requests.push_back(std::move(request));
}

void RecordingVibrator::stop()
{
    Request request;
    request.kind = Kind::Cancel;
    m_requests.push_back(std::move(request));
}

} // namespace engine
