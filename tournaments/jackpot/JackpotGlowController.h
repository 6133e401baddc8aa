// The glow about a jackpot table's prize once its multiplier is revealed.
#pragma once

#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"

#include <functional>

// A gold halo that pulses a few times about the prize and then fades. Its end is reported to the
// callbacks waiting for it; a glow that cannot play (its node hidden, the glow stopped) ends at
// once, so a wait for it always ends.
class JackpotGlowController : public engine::Component {
public:
    static constexpr double kGlowSeconds = 2.4;
    static constexpr int kPulses = 3;

    void startJackpotGlowAnimation();
    // Stops the glow and the waits for its end; the waiting callbacks do not run.
    void stopTimersAndAnimations();
    // Runs the callback once the glow has reported its end (at once when none plays).
    void onCompleteJackpotGlowAnimation(std::function<void()> callback);
    bool isGlowing() const { return m_isGlowing; }

private:
    engine::Routine glow();
    engine::Routine waitForGlow(std::function<void()> callback);
    void setStrength(float strength);

    bool m_isGlowing = false;
    engine::RoutineHandle m_glow;
    engine::RoutineHandle m_wait;
};
