// The desktop's haptics: there are none, so every request reports false.
#pragma once

#include "platform/device/Haptics.h"

namespace engine {

class UnavailableHaptics final : public Haptics {
public:
    bool isAvailable() const override { return false; }
    bool supportsContinuous() const override { return false; }

protected:
    void startImpact(ImpactStyle) override {}
    void startSelectionChanged() override {}
    void startContinuous(float, float, float) override {}
};

} // namespace engine
