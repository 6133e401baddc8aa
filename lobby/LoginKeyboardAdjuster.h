// Slides the login view up while the on-screen keyboard would cover the password input, and
// back down when the keyboard closes.
#pragma once

#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Vec2.h"
#include "platform/tween/TweenHandle.h"

namespace engine {
class Node;
}

// Added to the lobby root at start-up; it works from its per-frame check of the keyboard.
// idle → (keyboard opens) adjusting 0.15 s → adjusted (moved or not) → (keyboard closes)
// resetting 0.15 s → sliding back 0.3 s → idle. A keyboard that reopens within the 0.15 s of a
// reset keeps the view where it is.
class LoginKeyboardAdjuster : public engine::Component {
public:
    static constexpr double adjustDelay = 0.15;
    static constexpr double animationDuration = 0.3;
    // The gap kept between the keyboard and the password input, in screen pixels.
    static constexpr float SAFE_MARGIN = 100;
    // A keyboard height at or below this is not believed; 40 % of the screen stands in for it.
    static constexpr float kSmallestKeyboardHeight = 100;
    static constexpr float kFallbackKeyboardShare = 0.4F;

    // The moved view (the lobby root's login view), none while not adjusted.
    engine::Node* targetRectTransform = nullptr;
    engine::Vec2 originalPosition;
    bool isAdjusted = false;
    bool isAdjusting = false;
    engine::TweenHandle moveTween;
    engine::RoutineHandle resetCoroutine;
    bool wasKeyboardVisible = false;

    // Moves the login view so the password input stays SAFE_MARGIN above the keyboard.
    void adjustCanvasForKeyboard();
    // Slides the view back to where it was.
    void resetCanvasPosition();
    // The platform keyboard's height in screen pixels.
    float getKeyboardHeight() const;

protected:
    void awake() override;
    void update(double deltaTime) override;
    // The keyboard shows and hides with input, which wakes the frame loop itself.
    bool updateNeedsFrames() const override { return false; }
    void onDestroy() override;

private:
    engine::Vec2 screenSize() const;
    engine::Routine delayedAdjustment();
    engine::Routine delayedReset();
};
