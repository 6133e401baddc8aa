// The login view's keyboard adjustment.
#include "lobby/LoginKeyboardAdjuster.h"

#include "lobby/LobbyController.h"
#include "lobby/LoginButton.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Services.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/Keyboard.h"
#include "platform/scene/Node.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"

// Raises the login view when the keyboard would cover the password input and lowers it again
// afterwards. The keyboard is polled in update(), which starts a delayed routine when it shows or
// goes away; the routine then measures and moves the view. isAdjusting is true while a change is
// under way and holds update() back, and isAdjusted is true from the adjustment until the way back
// has finished. Heights and edges are measured in screen pixels, while the view's position is in
// canvas units.
engine::Vec2 LoginKeyboardAdjuster::screenSize() const
{
    const engine::ScreenSize screen = engine().services().device().screenSize();
    return {static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

// Keyboard changes are found by polling, so nothing here would run without the update calls.
void LoginKeyboardAdjuster::awake()
{
    setWantsUpdate(true);
}

float LoginKeyboardAdjuster::getKeyboardHeight() const
{
    // The keyboard's own report: a safe-area inset says nothing about a keyboard.
    const float height = engine().services().keyboard().height();
    // A reported height at or below the threshold is not believed, and a fixed share of the screen
    // height is used instead.
    if (height > kSmallestKeyboardHeight) {
        return height;
    }
    return screenSize().y * kFallbackKeyboardShare;
}

void LoginKeyboardAdjuster::update(double /*deltaTime*/)
{
    // Returning here also leaves wasKeyboardVisible untouched. If the keyboard closes during the
    // adjustment, the change is therefore still noticed once isAdjusting is false, and the reset
    // follows.
    if (isAdjusting) {
        return;
    }
    const bool isVisible = engine().services().keyboard().isVisible();
    if (isVisible) {
        resetCoroutine.stop();
        if (!isAdjusted) {
            // Set before the routine starts, or the next frame would start a second one during the
            // delay.
            isAdjusting = true;
            startRoutine(delayedAdjustment());
        }
    } else if (wasKeyboardVisible && isAdjusted) {
        resetCoroutine.stop();
        isAdjusting = true;
        resetCoroutine = startRoutine(delayedReset());
    }
    wasKeyboardVisible = isVisible;
}

engine::Routine LoginKeyboardAdjuster::delayedAdjustment()
{
    co_await engine::WaitSeconds(adjustDelay);
    adjustCanvasForKeyboard();
    isAdjusting = false;
}

engine::Routine LoginKeyboardAdjuster::delayedReset()
{
    co_await engine::WaitSeconds(adjustDelay);
    // The keyboard may have come back during the delay, for example on a move from one input to
    // the other; the view then stays raised.
    if (engine().services().keyboard().isVisible()) {
        isAdjusting = false;
        co_return;
    }
    resetCanvasPosition();
}

void LoginKeyboardAdjuster::adjustCanvasForKeyboard()
{
    if (isAdjusted) {
        return;
    }
    auto* lobby = node()->getComponent<LobbyController>();
    if (lobby == nullptr || lobby->loginView == nullptr) {
        return;
    }
    targetRectTransform = lobby->loginView;
    // Taken while the view is not adjusted, so it is the resting place that the reset and
    // onDestroy return to.
    originalPosition = targetRectTransform->transform().localPosition;
    auto* form = node()->getComponent<LoginButton>();
    if (form == nullptr || form->inputPassword == nullptr) {
        return;
    }
    const engine::Node* password = form->inputPassword->node();
    const engine::RectTransform& rect = password->transform();
    // The corner is relative to the input's pivot: a size of 600 by 80 with a centred pivot gives
    // (-300, -40).
    const engine::Vec2 lowerLeft{-rect.size.x * rect.pivot.x, -rect.size.y * rect.pivot.y};
    const float bottomEdge = engine::Canvas::screenPointOf(password, lowerLeft, screenSize()).y;
    const float limit = getKeyboardHeight() + SAFE_MARGIN;
    if (bottomEdge < limit) {
        moveTween.kill();
        // The gap is in screen pixels; the view moves in canvas units.
        const float scale = engine::Canvas::scaleFactorOf(targetRectTransform, screenSize());
        // With a limit of 950, a bottom edge at 700 and a scale of 2.5, the view rises by 250 /
        // 2.5 = 100 canvas units.
        const engine::Vec2 raised{originalPosition.x, originalPosition.y + (limit - bottomEdge) / scale};
        moveTween = engine::Tween::moveTo(targetRectTransform, raised, animationDuration)
                        .setEase(engine::Ease::CubicOut)
                        .onComplete([self = weakRef(this)] {
                            if (LoginKeyboardAdjuster* adjuster = self.get()) {
                                adjuster->moveTween = {};
                            }
                        });
    }
    // Also set when the input was already clear of the keyboard, so the measurement is not
    // repeated while the keyboard stays open.
    isAdjusted = true;
}

void LoginKeyboardAdjuster::resetCanvasPosition()
{
    if (targetRectTransform == nullptr || !isAdjusted) {
        isAdjusting = false;
        return;
    }
    moveTween.kill();
    moveTween = engine::Tween::moveTo(targetRectTransform, originalPosition, animationDuration)
                    .setEase(engine::Ease::CubicOut)
                    .onComplete([self = weakRef(this)] {
                        if (LoginKeyboardAdjuster* adjuster = self.get()) {
                            adjuster->moveTween = {};
                            // The flags are cleared when the move ends, not when it starts, so no
                            // new adjustment can take a half-way position as the original one.
                            adjuster->isAdjusted = false;
                            adjuster->isAdjusting = false;
                            adjuster->targetRectTransform = nullptr;
                        }
                    });
}

void LoginKeyboardAdjuster::onDestroy()
{
    resetCoroutine.stop();
    moveTween.kill();
    // The tween is stopped, so the view is put back at once instead of being left raised.
    if (isAdjusted && targetRectTransform != nullptr) {
        targetRectTransform->transform().localPosition = originalPosition;
    }
}
