// A haptics facility for tests: it records every request that passed the checks.
#pragma once

#include "platform/device/Haptics.h"

#include <vector>

namespace engine {

class RecordingHaptics final : public Haptics {
public:
    enum class Kind { Impact, SelectionChanged, Continuous };

    struct Request {
        Kind kind = Kind::Impact;
        ImpactStyle style = ImpactStyle::Medium;
        float intensity = 0;
        float sharpness = 0;
        float durationSeconds = 0;
    };

    bool isAvailable() const override { return m_available; }
    bool supportsContinuous() const override { return m_supportsContinuous; }
    void setAvailable(bool available) { m_available = available; }
    void setSupportsContinuous(bool supports) { m_supportsContinuous = supports; }

    const std::vector<Request>& requests() const { return m_requests; }
    void clear() { m_requests.clear(); }

protected:
    void startImpact(ImpactStyle style) override;
    void startSelectionChanged() override;
    void startContinuous(float intensity, float sharpness, float durationSeconds) override;

private:
    bool m_available = true;
    bool m_supportsContinuous = true;
    std::vector<Request> m_requests;
};

} // namespace engine
