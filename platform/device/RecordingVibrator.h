// A vibrator for tests: it records every request that passed the checks.
#pragma once

#include "platform/device/Vibrator.h"

namespace engine {

class RecordingVibrator final : public Vibrator {
public:
    enum class Kind { OneShot, Waveform, Legacy, LegacyPattern, Cancel };

    struct Request {
        Kind kind = Kind::OneShot;
        std::int64_t milliseconds = 0;
        int amplitude = kDefaultAmplitude;
        std::vector<std::int64_t> timings;
        std::vector<int> amplitudes;
        int repeat = kNoRepeat;
    };

    bool hasVibrator() const override { return m_hasVibrator; }
    bool hasAmplitudeControl() const override { return m_hasAmplitudeControl; }
    void setHasVibrator(bool has) { m_hasVibrator = has; }
    void setHasAmplitudeControl(bool has) { m_hasAmplitudeControl = has; }

    const std::vector<Request>& requests() const { return m_requests; }
    void clear() { m_requests.clear(); }

protected:
    void startOneShot(std::int64_t milliseconds, int amplitude) override;
    void startWaveform(const std::vector<std::int64_t>& timings, const std::vector<int>& amplitudes, int repeat) override;
    void startLegacy(std::int64_t milliseconds) override;
    void startLegacyPattern(const std::vector<std::int64_t>& pattern, int repeat) override;
    void stop() override;

private:
    bool m_hasVibrator = true;
    bool m_hasAmplitudeControl = true;
    std::vector<Request> m_requests;
};

} // namespace engine
