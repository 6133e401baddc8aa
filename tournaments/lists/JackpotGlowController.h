// A glow on the jackpot frame of a table's felt: the picture fades in and out three times.
#pragma once

#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "platform/ui/Color.h"

#include <cstdint>
#include <functional>

namespace engine {
class Image;
}

// A run is three fades in and out of about half a second each way and ends with the picture
// transparent. A stop keeps the run's state (count, direction, alpha), so a start after a stop
// finishes the glows that were left; a start after a finished run begins a new one. A stopped
// glow shows its resting picture: the colour the picture had when the glow was made.
class JackpotGlowController : public engine::Component {
public:
    static constexpr int32_t kGlowsPerRun = 3;

    bool isJackpotGlowAnimationOn = false;
    bool isJackpotGlowing = false;
    int32_t jackpotGlowCount = 0;
    engine::Image* jackpotTableSpriteRenderer = nullptr;
    // The picture's colour; its alpha is the running glow value.
    engine::Color jackpotTableColor;

    void startJackpotGlowAnimation();
    void stopTimersAndAnimations();
    // Calls back (when given) once the glow is off; at once, in the next frame, when it is off now.
    void onCompleteJackpotGlowAnimation(std::function<void()> callback);

protected:
    void awake() override;
    void update(double deltaTime) override;
    bool updateNeedsFrames() const override { return isJackpotGlowAnimationOn; }

private:
    engine::Routine waitForEnd(std::function<void()> callback);

    engine::Color m_restingColor;
};
