// The glow on a table's jackpot frame.
#include "tournaments/lists/JackpotGlowController.h"

#include "platform/scene/Node.h"
#include "platform/ui/Image.h"

// Fades an image's alpha in and out frame by frame while a flag is on. Starting and stopping only
// switch that flag; update() moves the alpha, turns the direction at each end and counts the glows
// down, switching the flag off itself after the last. A waiting routine watches the same flag, so
// a stop releases it just as a finished run does.
void JackpotGlowController::awake()
{
    isJackpotGlowAnimationOn = false;
    isJackpotGlowing = false;
    jackpotGlowCount = 0;
    jackpotTableSpriteRenderer = node()->getComponent<engine::Image>();
    if (jackpotTableSpriteRenderer != nullptr) {
        jackpotTableColor = jackpotTableSpriteRenderer->color();
    }
    m_restingColor = jackpotTableColor;
    setWantsUpdate(true);
}

void JackpotGlowController::startJackpotGlowAnimation()
{
    isJackpotGlowAnimationOn = true;
}

void JackpotGlowController::stopTimersAndAnimations()
{
    isJackpotGlowAnimationOn = false;
    // The frame rests at its own picture, not at a black one.
    if (jackpotTableSpriteRenderer != nullptr) {
        jackpotTableSpriteRenderer->setColor(m_restingColor);
    }
}

void JackpotGlowController::update(double deltaTime)
{
    if (!isJackpotGlowAnimationOn) {
        return;
    }
    // A count of zero means a new run: this frame only sets it up, and the alpha moves from the
    // next one on.
    if (jackpotGlowCount == 0) {
        jackpotTableColor.a = 0;
        jackpotGlowCount = kGlowsPerRun;
        isJackpotGlowing = true;
        return;
    }
    // Two units a second: a frame of 0.1 seconds moves the alpha by 0.2, so a fade one way takes
    // five such frames.
    const float step = static_cast<float>(2.0 * deltaTime);
    if (isJackpotGlowing) {
        jackpotTableColor.a += step;
        if (jackpotTableColor.a >= 1) {
            isJackpotGlowing = false;
        }
    } else {
        jackpotTableColor.a -= step;
        if (jackpotTableColor.a <= 0) {
            // A glow counts as done only at the end of its fade out, so the count goes 3, 2, 1, 0.
            --jackpotGlowCount;
            if (jackpotGlowCount == 0) {
                isJackpotGlowAnimationOn = false;
            } else {
                isJackpotGlowing = true;
            }
        }
    }
    if (jackpotTableSpriteRenderer != nullptr) {
        jackpotTableSpriteRenderer->setColor(jackpotTableColor);
    }
}

void JackpotGlowController::onCompleteJackpotGlowAnimation(std::function<void()> callback)
{
    startRoutine(waitForEnd(std::move(callback)));
}

engine::Routine JackpotGlowController::waitForEnd(std::function<void()> callback)
{
    co_await engine::WaitUntil([this] { return !isJackpotGlowAnimationOn; });
    if (callback) {
        callback();
    }
}
