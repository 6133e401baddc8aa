// The desktop's vibrator: there is none, so every request reports false.
#pragma once

#include "platform/device/Vibrator.h"

namespace engine {

class UnavailableVibrator final : public Vibrator {
public:
    bool hasVibrator() const override { return false; }
    bool hasAmplitudeControl() const override { return false; }

protected:
    void startOneShot(std::int64_t, int) override {}
    void startWaveform(const std::vector<std::int64_t>&, const std::vector<int>&, int) override {}
    void startLegacy(std::int64_t) override {}
    void startLegacyPattern(const std::vector<std::int64_t>&, int) override {}
    void stop() override {}
};

} // namespace engine
