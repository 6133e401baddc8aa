// The glow about a jackpot table's prize.
#include "tournaments/jackpot/JackpotGlowController.h"

#include "platform/scene/Node.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"

#include <cmath>
#include <numbers>
#include <utility>

// Plays one run of soft pulses on the alpha of the node's image and reports its end to a waiting
// callback. A start raises m_isGlowing and hands the run to the glow() routine, whose End object
// lowers the flag and the strength again. waitForGlow() watches both the flag and the routine's
// handle.
void JackpotGlowController::startJackpotGlowAnimation()
{
    // The old run goes first: its End clears m_isGlowing, which would undo the flag raised below.
    m_glow.stop();
    if (node() == nullptr) {
        return;
    }
    node()->setActive(true);
    m_isGlowing = true;
    m_glow = startRoutine(glow());
    if (!m_glow.isRunning()) {
        m_isGlowing = false;
    }
}

void JackpotGlowController::stopTimersAndAnimations()
{
    m_glow.stop();
    m_wait.stop();
    m_isGlowing = false;
    setStrength(0);
}

void JackpotGlowController::onCompleteJackpotGlowAnimation(std::function<void()> callback)
{
    // A new wait replaces the pending one, whose callback is dropped.
    m_wait.stop();
    if (!m_isGlowing) {
        callback();
        return;
    }
    m_wait = startRoutine(waitForGlow(std::move(callback)));
}

engine::Routine JackpotGlowController::waitForGlow(std::function<void()> callback)
{
    co_await engine::WaitUntil([this] { return !m_isGlowing || !m_glow.isRunning(); });
    // Cleared before the callback, so a glow started inside it keeps its own flag.
    m_isGlowing = false;
    callback();
}

engine::Routine JackpotGlowController::glow()
{
    // The glow ends when its routine does, also when it is stopped with its node.
    struct End {
        JackpotGlowController& glow;
        ~End()
        {
            glow.m_isGlowing = false;
            glow.setStrength(0);
        }
    } end{*this};
    // Picture by picture: the halo's strength follows a few soft pulses.
    constexpr int kSteps = 24;
    for (int step = 0; step < kSteps; ++step) {
        // Eight steps of 0.1 seconds make a pulse: step 0 gives strength 0, step 2 gives 0.5, step
        // 4 gives 1 and step 8 is back at 0.
        const double phase = static_cast<double>(step) / kSteps * kPulses;
        setStrength(static_cast<float>(0.5 - 0.5 * std::cos(2 * std::numbers::pi * phase)));
        co_await engine::WaitSeconds(kGlowSeconds / kSteps);
    }
}

void JackpotGlowController::setStrength(float strength)
{
    if (node() == nullptr) {
        return;
    }
    if (auto* image = node()->getComponent<engine::Image>()) {
        engine::Color colour = image->color();
        colour.a = strength;
        image->setColor(colour);
    }
}
